#include "app/widgets/date_filter_drop_down.h"

#include "app/utils/formatting.h"
#include "app/widgets/date_mask_validator.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DateFilterDropDown::DateFilterDropDown(const QString &hintText, OnChanged onChanged,
                                       const QList<int> &excludedPeriods,
                                       FinancialYear financialYear, Clock clock, QWidget *parent)
    : QComboBox(parent)
    , m_onChanged(std::move(onChanged))
    , m_financialYear(std::move(financialYear))
    , m_clock(std::move(clock))
{
    if (!m_clock)
        m_clock = [] { return QDateTime::currentDateTime(); };
    for (const DatePeriod::Entry &entry : DatePeriod::entries(excludedPeriods))
        addItem(entry.label, entry.key);
    setPlaceholderText(hintText);
    setCurrentIndex(-1);
    connect(this, &QComboBox::activated, this, &DateFilterDropDown::onActivated);
}

bool DateFilterDropDown::choose(int key)
{
    const int index = findData(key);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    onActivated(index);
    return true;
}

void DateFilterDropDown::onActivated(int index)
{
    const int key = itemData(index).toInt();
    if (key == DatePeriod::custom) {
        auto *dialog = new DateRangeDialog(m_clock().date(), window());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QDialog::accepted, this, [this, dialog] {
            if (const auto range = dialog->range(); range && m_onChanged)
                m_onChanged(DatePeriod::text(range->start), DatePeriod::text(range->end));
        });
        dialog->open();
        return;
    }
    const auto year = key == DatePeriod::currentFinancialYear && m_financialYear ? m_financialYear()
                                                                                 : std::nullopt;
    if (const auto range = DatePeriod::range(key, m_clock(), year); range && m_onChanged)
        m_onChanged(DatePeriod::text(range->start), DatePeriod::text(range->end));
}

DateRangeDialog::DateRangeDialog(QDate today, QWidget *parent)
    : QDialog(parent)
    , m_from(new QLineEdit(this))
    , m_to(new QLineEdit(this))
    , m_calendar(new QCalendarWidget(this))
    , m_ok(new QPushButton(u"Ok"_s, this))
{
    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->addWidget(new QLabel(u"From"_s, this), 0, 0);
    fields->addWidget(new QLabel(u"To"_s, this), 0, 1);
    fields->addWidget(m_from, 1, 0);
    fields->addWidget(m_to, 1, 1);
    for (QLineEdit *field : {m_from, m_to}) {
        DateMaskValidator::attach(field, DateMaskValidator::Kind::date);
        connect(field, &QLineEdit::textChanged, this, &DateRangeDialog::updateOk);
    }
    m_calendar->setSelectedDate(today);
    m_calendar->setGridVisible(false);
    connect(m_calendar, &QCalendarWidget::clicked, this, &DateRangeDialog::dayClicked);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addLayout(fields);
    layout->addWidget(m_calendar, 1);
    layout->addWidget(m_ok);
    updateOk();
}

std::optional<DatePeriod::Range> DateRangeDialog::range() const
{
    const auto from = formatting::parseDate(m_from->text());
    const auto to = formatting::parseDate(m_to->text());
    if (!from || !to || from->date() > to->date())
        return std::nullopt;
    return DatePeriod::Range{from->date(), to->date()};
}

void DateRangeDialog::dayClicked(QDate day)
{
    // The calendar's own range: a day not before a start that has no end yet ends it; any
    // other day starts a new one, and "To" keeps its text until an end is picked.
    if (m_pickedStart.isValid() && !m_pickedEnd.isValid() && day >= m_pickedStart) {
        m_pickedEnd = day;
        m_to->setText(DatePeriod::text(day));
        return;
    }
    m_pickedStart = day;
    m_pickedEnd = QDate();
    m_from->setText(DatePeriod::text(day));
}

void DateRangeDialog::updateOk()
{
    m_ok->setEnabled(range().has_value());
}

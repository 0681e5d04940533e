#include "app/widgets/date_filter_drop_down.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/icon_button_to.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/date_mask_validator.h"
#include "app/widgets/date_time_pickers.h"
#include "app/widgets/form_child_with_title.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace {

// The range dialog's own fields: the sheet tone of the mode behind the typed dates.
CustomInputFormField *rangeField()
{
    CustomInputFormField::Options o;
    o.maxLine = 1;
    o.fillColor =
        QColor::fromRgba(ThemeHelper::isDark() ? ThemeTone::sheetDark : ThemeTone::sheetLight);
    o.required = false;
    auto *field = new CustomInputFormField(std::move(o));
    DateMaskValidator::attach(field->lineEdit(), DateMaskValidator::Kind::date);
    field->lineEdit()->setInputMethodHints(Qt::ImhPreferNumbers);
    return field;
}

} // namespace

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
    // The field's outline, the calendar glyph for the arrow and the rounded list come from the
    // style sheet; the hint is the text colour washed out.
    setThemeRole(this, u"periodFilter"_s);
    QPalette p = palette();
    p.setColor(QPalette::PlaceholderText, hintColor());
    setPalette(p);
    connect(this, &QComboBox::activated, this, &DateFilterDropDown::onActivated);
}

QColor DateFilterDropDown::hintColor()
{
    return ThemeHelper::withOpacity(ThemeHelper::roles().text, ThemeHelper::isDark() ? 0.7 : 0.5);
}

void DateFilterDropDown::paintEvent(QPaintEvent *event)
{
    if (currentIndex() >= 0 || placeholderText().isEmpty()) {
        QComboBox::paintEvent(event);
        return;
    }
    // The style sheet's text colour would draw the hint as if it were a choice.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect text =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    QFont hint = font();
    hint.setPixelSize(13);
    painter.setFont(hint);
    painter.setPen(hintColor());
    painter.drawText(text, int(Qt::AlignVCenter | Qt::AlignLeft), placeholderText());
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
    // Without a year source of its own the chooser takes the session's year.
    std::optional<DatePeriod::Range> year;
    if (key == DatePeriod::currentFinancialYear)
        year = m_financialYear ? m_financialYear() : DatePeriod::sessionFinancialYear();
    if (const auto range = DatePeriod::range(key, m_clock(), year); range && m_onChanged)
        m_onChanged(DatePeriod::text(range->start), DatePeriod::text(range->end));
}

DateRangeDialog::DateRangeDialog(QDate today, QWidget *parent)
    : QDialog(parent)
    , m_from(rangeField())
    , m_to(rangeField())
    , m_calendar(new QCalendarWidget(this))
{
    auto *fields = new QHBoxLayout;
    fields->setSpacing(10);
    fields->addWidget(new FormChildWithTitle(m_from, u"From"_s, false, this), 1);
    fields->addWidget(new FormChildWithTitle(m_to, u"To"_s, false, this), 1);
    for (CustomInputFormField *field : {m_from, m_to})
        connect(field, &CustomInputFormField::textChanged, this, &DateRangeDialog::updateOk);
    themeCalendar(m_calendar);
    m_calendar->setSelectedDate(today);
    m_calendar->setGridVisible(false);
    connect(m_calendar, &QCalendarWidget::clicked, this, &DateRangeDialog::dayClicked);
    const ThemeRoles roles = ThemeHelper::roles();
    IconButtonV2::Options ok;
    ok.title = u"Ok"_s;
    ok.verticalPadding = 10;
    m_ok = new IconButtonTo(
        roles.primary, roles.onPrimary, roles.onPrimary, [this] { accept(); }, std::move(ok), this);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addLayout(fields);
    layout->addWidget(m_calendar, 1);
    layout->addWidget(m_ok);
    updateOk();
}

QLineEdit *DateRangeDialog::fromField() const
{
    return m_from->lineEdit();
}

QLineEdit *DateRangeDialog::toField() const
{
    return m_to->lineEdit();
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
    } else {
        m_pickedStart = day;
        m_pickedEnd = QDate();
        m_from->setText(DatePeriod::text(day));
    }
    markRange();
}

void DateRangeDialog::markRange()
{
    // The picked days carry the primary tint; the calendar keeps the marks of earlier picks
    // until they are cleared here.
    m_calendar->setDateTextFormat(QDate(), QTextCharFormat());
    if (!m_pickedStart.isValid())
        return;
    QTextCharFormat picked;
    picked.setBackground(ThemeHelper::roles().primaryTint20);
    const QDate last = m_pickedEnd.isValid() ? m_pickedEnd : m_pickedStart;
    for (QDate d = m_pickedStart; d <= last; d = d.addDays(1))
        m_calendar->setDateTextFormat(d, picked);
}

void DateRangeDialog::updateOk()
{
    m_ok->setEnabled(range().has_value());
}

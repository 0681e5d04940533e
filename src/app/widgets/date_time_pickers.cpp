#include "app/widgets/date_time_pickers.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/awaited_dialog.h"
#include "app/widgets/date_mask_validator.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTextCharFormat>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QDialogButtonBox *okCancel(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QWidget *windowOf(const QPointer<QWidget> &parent)
{
    return parent ? parent->window() : nullptr;
}

} // namespace

void themeCalendar(QCalendarWidget *calendar)
{
    setThemeRole(calendar, u"calendar"_s);
    const ThemeRoles roles = ThemeHelper::roles();
    QTextCharFormat weekend;
    weekend.setForeground(roles.danger);
    calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
    QTextCharFormat header;
    header.setForeground(roles.muted);
    header.setBackground(roles.surface);
    calendar->setHeaderTextFormat(header);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
}

DatePickerDialog::DatePickerDialog(QDate initial, QDate first, QDate last, QWidget *parent)
    : QDialog(parent)
    , m_calendar(new QCalendarWidget(this))
{
    themeCalendar(m_calendar);
    m_calendar->setDateRange(first, last);
    m_calendar->setSelectedDate(std::clamp(initial, first, last));
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_calendar);
    layout->addWidget(okCancel(this));
}

QDate DatePickerDialog::selectedDate() const
{
    return m_calendar->selectedDate();
}

TimePickerDialog::TimePickerDialog(QTime initial, QWidget *parent)
    : QDialog(parent)
    , m_time(new QTimeEdit(QTime(initial.hour(), initial.minute()), this))
{
    // The clock keeps its light scheme whatever the mode, in the theme's primary colour.
    setThemeRole(this, u"timePicker"_s);
    m_time->setDisplayFormat(u"HH:mm"_s);
    // Typed or stepped with the arrow keys and the wheel; the step buttons draw badly in the
    // light scheme.
    m_time->setButtonSymbols(QAbstractSpinBox::NoButtons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_time);
    layout->addWidget(okCancel(this));
}

QTime TimePickerDialog::selectedTime() const
{
    const QTime time = m_time->time();
    return {time.hour(), time.minute()};
}

namespace {

QCoro::Task<std::optional<QDate>> openCalendar(QPointer<QWidget> parent, QDate today, QDate first,
                                               QDate last)
{
    QPointer<DatePickerDialog> dialog = new DatePickerDialog(today, first, last, windowOf(parent));
    dialog->open();
    const std::optional<int> result = co_await awaitDialog(dialog.data());
    // Read before it goes: a dialog deleted on close could be gone when this resumes.
    std::optional<QDate> day;
    if (dialog && result == QDialog::Accepted)
        day = dialog->selectedDate();
    if (dialog)
        dialog->deleteLater();
    co_return day;
}

} // namespace

QCoro::Task<std::optional<QDate>> pickDate(QPointer<QWidget> parent, QDate today)
{
    return openCalendar(std::move(parent), today, pickDateFirst, pickDateLast);
}

QCoro::Task<std::optional<QDate>> pickDate(QPointer<QWidget> parent, QDate today, QDate first,
                                           QDate last)
{
    return openCalendar(std::move(parent), today, first, last);
}

QCoro::Task<std::optional<QDate>> selectDateHandler(QPointer<QWidget> parent, QDate today)
{
    return openCalendar(std::move(parent), today, selectDateFirst, selectDateLast);
}

QCoro::Task<std::optional<QTime>> selectTimeHandler(QPointer<QWidget> parent, QTime now)
{
    return pickTime(std::move(parent), now);
}

QCoro::Task<std::optional<QDateTime>> selectDateTime(QPointer<QWidget> parent, QDateTime now)
{
    // A chooser over no widget is over the program's window; one over a widget closes with it.
    const bool over = !parent.isNull();
    const std::optional<QDate> day = co_await selectDateHandler(parent, now.date());
    if (!day || (over && !parent))
        co_return std::nullopt;
    const std::optional<QTime> time = co_await selectTimeHandler(parent, now.time());
    if (!time || (over && !parent))
        co_return std::nullopt;
    co_return QDateTime(*day, QTime(time->hour(), time->minute()));
}

QCoro::Task<std::optional<QTime>> pickTime(QPointer<QWidget> parent, QTime now)
{
    QPointer<TimePickerDialog> dialog = new TimePickerDialog(now, windowOf(parent));
    dialog->open();
    const std::optional<int> result = co_await awaitDialog(dialog.data());
    std::optional<QTime> time;
    if (dialog && result == QDialog::Accepted)
        time = dialog->selectedTime();
    if (dialog)
        dialog->deleteLater();
    co_return time;
}

QCoro::Task<void> pickDateTime(QPointer<QLineEdit> field, QDateTime now)
{
    const std::optional<QDate> day = co_await pickDate(field.data(), now.date());
    if (!day || !field)
        co_return;
    const std::optional<QTime> time = co_await pickTime(field.data(), now.time());
    if (!time || !field)
        co_return;
    field->setText(dateTimeFieldText(*day, *time));
}

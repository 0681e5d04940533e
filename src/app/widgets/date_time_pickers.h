#pragma once

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QTime>

#include <QCoroTask>

#include <optional>

class QCalendarWidget;
class QLineEdit;
class QTimeEdit;

// The calendar chooser: Ok gives the selected day, Cancel or closing gives none.
class DatePickerDialog : public QDialog
{
    Q_OBJECT
public:
    DatePickerDialog(QDate initial, QDate first, QDate last, QWidget *parent = nullptr);
    QCalendarWidget *calendar() const { return m_calendar; }
    QDate selectedDate() const;

private:
    QCalendarWidget *m_calendar;
};

// The clock chooser, hour and minute.
class TimePickerDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TimePickerDialog(QTime initial, QWidget *parent = nullptr);
    QTimeEdit *timeEdit() const { return m_time; }
    QTime selectedTime() const;

private:
    QTimeEdit *m_time;
};

// The month calendar of the choosers and the range dialog in the theme's colours: the month bar
// in the primary colour, weekends in the danger colour instead of the toolkit's red.
void themeCalendar(QCalendarWidget *calendar);

// The days the entry screens' calendar offers, whatever today is.
inline const QDate pickDateFirst{2023, 1, 1};
inline const QDate pickDateLast{2030, 12, 31};

// The calendar over `parent`'s window, at `today` (kept within the offered days). None when
// cancelled.
QCoro::Task<std::optional<QDate>> pickDate(QPointer<QWidget> parent, QDate today);
// The calendar offering the days from `first` to `last`.
QCoro::Task<std::optional<QDate>> pickDate(QPointer<QWidget> parent, QDate today, QDate first,
                                           QDate last);
// The clock at `now`. None when cancelled.
QCoro::Task<std::optional<QTime>> pickTime(QPointer<QWidget> parent, QTime now);
// The calendar of the screens that take any day (first 1 January 1900, last 1 January 2101), at
// `today`. None when cancelled.
QCoro::Task<std::optional<QDate>> selectDateHandler(QPointer<QWidget> parent, QDate today);
// The clock, as the time field opens it.
QCoro::Task<std::optional<QTime>> selectTimeHandler(QPointer<QWidget> parent, QTime now);
inline const QDate selectDateFirst{1900, 1, 1};
inline const QDate selectDateLast{2101, 1, 1};
// That calendar and then that clock, both at `now`: the moment chosen, to the minute. None when
// either is cancelled, or when `parent` (if any) went meanwhile.
QCoro::Task<std::optional<QDateTime>> selectDateTime(QPointer<QWidget> parent, QDateTime now);
// A day and then a time; both chosen, `field` gets "dd-MM-yyyy HH:mm". Cancelling either
// leaves it as it was.
QCoro::Task<void> pickDateTime(QPointer<QLineEdit> field, QDateTime now);

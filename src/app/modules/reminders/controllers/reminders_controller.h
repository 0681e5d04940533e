#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/reminder_model.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>

#include <QCoroTask>

class QWidget;

// "/reminders" and the CRM landing's Reminders tab: the business's reminders a server page at
// a time (the page and its size go with every request); a burst of changes within reloadPause
// is one request and only the latest reply is shown.
class RemindersController : public QObject
{
    Q_OBJECT
public:
    static constexpr int reloadPause = 500; // ms

    explicit RemindersController(QObject *parent = nullptr);

    api::PagedList<ReminderModel> reminders;
    // "S/n", "Title", "Type", "Date", "Time", "Notify Before", "Notes", "Assigned To", and the
    // row's edit and delete.
    static grid::RecordColumns<ReminderModel> columns();

    // "Meeting" for "MEETING" or "meeting"; empty for none.
    static QString typeText(const std::optional<QString> &type);
    // "dd MMM, yyyy" and "hh:mm a" in local time; "N/A" for a reminder without a date.
    static QString dateText(const ReminderModel &reminder);
    static QString timeText(const ReminderModel &reminder);
    // "30.0 min", "2.5 min"; "0.0 min" when unset.
    static QString notifyBeforeText(const std::optional<double> &minutes);
    static QString assignedText(const ReminderModel &reminder);

    void getData();
    // The pager's callback: page `page` (from 0) of `size`.
    void getDataPagination(int page, int size);
    // The reminder dialog on a new reminder or on `reminder`; the page loads again after a save.
    void openDialog(bool isEdit, std::optional<ReminderModel> reminder, QWidget *context);
    // Asked first ("Are you sure you want to remove?", which stays open while the server is
    // asked and after a refusal); the page loads again once the server removed it.
    QCoro::Task<bool> deleteHandler(ReminderModel reminder, QWidget *context = nullptr);
};

#include "app/modules/reminders/controllers/reminders_controller.h"

#include "app/data/api/services/crm_services.h"
#include "app/helpers/guarded_action.h"
#include "app/modules/lead_detail/views/reminder_dialog.h"
#include "app/utils/formatting.h"

#include <QPointer>

using namespace Qt::StringLiterals;

RemindersController::RemindersController(QObject *parent)
    : QObject(parent)
    , reminders([](api::Query query) { return CrmServices::getAllReminders(std::move(query)); },
                {.delayMs = reloadPause})
{
    // A failed page keeps the one shown.
    reminders.failure = crm_failures::told(crm_failures::reminders);
    getData();
}

QString RemindersController::typeText(const std::optional<QString> &type)
{
    const QString text = type.value_or(QString());
    if (text.isEmpty())
        return {};
    return text.left(1).toUpper() + text.mid(1).toLower();
}

QString RemindersController::dateText(const ReminderModel &reminder)
{
    if (!reminder.date || !reminder.date->isValid())
        return u"N/A"_s;
    return formatting::date(reminder.date->dateTime().toLocalTime(), u"dd MMM, yyyy");
}

QString RemindersController::timeText(const ReminderModel &reminder)
{
    if (!reminder.date || !reminder.date->isValid())
        return u"N/A"_s;
    return formatting::date(reminder.date->dateTime().toLocalTime(), u"hh:mm a");
}

QString RemindersController::notifyBeforeText(const std::optional<double> &minutes)
{
    const double value = minutes.value_or(0.0);
    // A whole number keeps its ".0", as minutes are counted in fractions too.
    const QString number =
        value == std::trunc(value) ? QString::number(value, 'f', 1) : QString::number(value);
    return number + u" min"_s;
}

QString RemindersController::assignedText(const ReminderModel &reminder)
{
    QStringList names;
    for (const UserModel &user : reminder.toUsers)
        names.append(user.name.value_or(QString()));
    return names.join(u", "_s);
}

grid::RecordColumns<ReminderModel> RemindersController::columns()
{
    using namespace grid::look;
    using M = ReminderModel;
    grid::RecordColumns<M> c;
    c.id(0).serial(10).numberEachPage();
    c.add(u"Title"_s, &M::title, 18, frozen);
    c.add(u"Type"_s, u"type"_s, 12, [](const M &r) { return typeText(r.refType); });
    // Both read from the one moment, which the server sorts by.
    c.add(u"Date"_s, u"date"_s, 12, &dateText, noFilter);
    c.add(u"Time"_s, u"time"_s, 10, &timeText, noMenu);
    c.add(
        u"Notify Before"_s, u"notifyBefore"_s, 12,
        [](const M &r) { return notifyBeforeText(r.notifyBefore); }, noFilter);
    c.add(u"Notes"_s, u"comments"_s, 16,
          [](const M &r) { return r.description ? *r.description : u"N/A"_s; });
    c.add(u"Assigned To"_s, u"toUsers"_s, 14, &assignedText, noMenu);
    c.actions(12, {grid::RowAction::edit(), grid::RowAction::remove()});
    return c;
}

void RemindersController::getData()
{
    reminders.reload();
}

void RemindersController::getDataPagination(int page, int size)
{
    reminders.goTo(page, size);
}

void RemindersController::openDialog(bool isEdit, std::optional<ReminderModel> reminder,
                                     QWidget *context)
{
    const QPointer self(this);
    showAddReminderDialog(
        isEdit, std::move(reminder),
        [self] {
            if (self)
                self->getData();
        },
        context);
}

QCoro::Task<bool> RemindersController::deleteHandler(ReminderModel reminder, QWidget *context)
{
    const QString id = reminder.id.value_or(QString());
    const auto remove = [id] { return CrmServices::deleteReminder(id); };
    QPointer self(this);
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.confirm = u"Are you sure you want to remove?"_s,
                       .context = context,
                       .questionStays = true},
                      remove, QString());
    const std::optional<bool> removed = co_await std::move(removing);
    if (!self || !removed)
        co_return false;
    getData();
    co_return true;
}

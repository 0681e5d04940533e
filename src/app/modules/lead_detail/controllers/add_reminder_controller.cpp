#include "app/modules/lead_detail/controllers/add_reminder_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/services/crm_services.h"
#include "app/data/json/record_text.h"

#include <QPointer>

using namespace Qt::StringLiterals;

AddReminderController::AddReminderController(bool edit, std::optional<ReminderModel> editData,
                                             QObject *parent)
    : QObject(parent)
    , isEdit(edit)
    , m_reminder(editData.value_or(ReminderModel{}))
{
    ChoiceField::Choices choices;
    for (const QString &kind : reminderTypes())
        choices.append({kind, kind});
    type.setChoices(choices);
    title.load(m_reminder.title.value_or(QString()));
    note.load(m_reminder.description.value_or(QString()));
    type.load(m_reminder.refType.value_or(QString()));
    if (m_reminder.date && m_reminder.date->isValid()) {
        const QDateTime at = m_reminder.date->dateTime().toLocalTime();
        date.load(at.date());
        time.load(at.time());
    }
    notifyBefore.load(m_reminder.notifyBefore);
    toUsers.assign(m_reminder.toUsers);
}

QStringList AddReminderController::reminderTypes()
{
    return {u"Lead"_s, u"Contact"_s, u"Task"_s, u"Project"_s, u"Meeting"_s};
}

QString AddReminderController::dialogTitle() const
{
    return isEdit ? u"Edit Reminder"_s : u"Add Reminder"_s;
}

ReminderModel AddReminderController::reminderToSend() const
{
    ReminderModel out;
    out.id = m_reminder.id;
    out.toUsers = toUsers();
    out.title = title.value();
    out.description = note.value();
    out.refId = m_reminder.refId;
    out.refType = type.value();
    if (date.value().isValid() && time.value().isValid())
        out.date = DateTimeValue::local(QDateTime(date.value(), time.value()));
    out.notifyBefore = notifyBefore.value().value_or(0.0);
    return out;
}

QByteArray AddReminderController::body() const
{
    return QByteArray::fromStdString(codec::encodeRecord(reminderToSend()));
}

QCoro::Task<bool> AddReminderController::saveHandler()
{
    if (isSaving()) {
        snackbarV2(AlertType::error, u"Please wait while we save data"_s);
        co_return false;
    }
    // An unreadable date or time is not an empty one: it is told under its field below.
    const auto missing = [](const FieldBase &field, bool empty) {
        return empty && !field.isEntryInvalid();
    };
    if (title.value().isEmpty() || missing(date, !date.value().isValid()) ||
        missing(time, !time.value().isValid())) {
        snackbarV2(AlertType::error, u"Please Enter Required Fields"_s);
        co_return false;
    }
    if (type.value().isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Reminder Type"_s);
        co_return false;
    }
    if (!form.validate())
        co_return false;
    const QPointer self(this);
    BusyGuard saving(isSaving);
    const QByteArray sent = body();
    const QString id = m_reminder.id.value_or(QString());
    std::optional<api::Result<bool>> kept;
    if (isEdit)
        kept.emplace(co_await CrmServices::updateReminder(id, sent));
    else
        kept.emplace(co_await CrmServices::addReminder(sent));
    if (!self) {
        saving.keep();
        co_return false;
    }
    if (!*kept)
        api::failureToast(kept->error());
    // Only a reply that says it succeeded is a save.
    if (!*kept || !**kept)
        co_return false;
    snackbarV2(AlertType::success, isEdit ? u"Reminder Updated"_s : u"Reminder Added"_s);
    co_return true;
}

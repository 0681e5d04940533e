#pragma once

#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/paged.h"
#include "app/data/models/crm_dashboard_model.h"
#include "app/data/models/lead_source_model.h"
#include "app/data/models/reminder_model.h"
#include "app/data/models/stage_item_model.h"
#include "app/data/models/user_role_model.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Every call of the CRM: pipelines and their stages, leads, their notes, follow-up logs,
// meetings and reminders, contacts, the dashboard, the CRM settings and the business's user
// roles. A call counts only when the server says "success": true, for reads as for writes; any
// other reply is its refusal (api::isAnsweredRefusal), a write's with the server's "response".
// Nothing is told here: the screen tells a failed call by the client's text and then what failed
// where crm_failures names it, a refusal by that name alone (crm_failures::told); a read that
// names nothing tells a failed call alone (crm_failures::read), a write that names nothing tells
// a refusal in the server's words (api::FailureToast::on()).
// Every id and query value is encoded on the way, so "&" or "=" in a value stays one value.
namespace crm_failures {
inline const QString pipelines = QStringLiteral("PipeLine Fetching Failed");
inline const QString pipelineAdded = QStringLiteral("PipeLine Adding Failed");
inline const QString pipelineUpdated = QStringLiteral("PipeLine Update Failed");
inline const QString pipelineFields = QStringLiteral("PipeLine Field Update Failed");
inline const QString stages = QStringLiteral("Stages Fetching Failed");
inline const QString stagesAdded = QStringLiteral("STAGES Adding Failed");
inline const QString leadAdded = QStringLiteral("Lead Adding Failed");
inline const QString leadUpdated = QStringLiteral("Lead Update Failed");
inline const QString reminders = QStringLiteral("Reminders Fetching Failed");
inline const QString contact = QStringLiteral("Contacts Fetching Failed");
inline const QString contactCreated = QStringLiteral("Contact Create Failed");
inline const QString contactUpdated = QStringLiteral("Contact Update Failed");
inline const QString settingsFields = QStringLiteral("Settings Field Update Failed");
inline const QString roles = QStringLiteral("User Role Get Failed");

// How a screen tells a failure of the call `what` names.
inline api::FailureToast told(const QString &what)
{
    return api::FailureToast::followedBy(what).refusalAs(what);
}
// A read that names nothing (the leads, a lead, the contacts, the dashboard, the lead sources):
// a failed call in the client's text, a refusal silent.
inline api::FailureToast read()
{
    return api::FailureToast::on().refusalAs(QString());
}
} // namespace crm_failures

class CrmServices
{
public:
    // Pipelines: `query` is empty for all of them, {"isActive", "true"} for the board's.
    static QCoro::Task<api::Result<QList<PipeLineModel>>> getAllPipelines(api::Query query = {});
    static QCoro::Task<api::Result<bool>> addPipeLine(QByteArray body);
    static QCoro::Task<api::Result<bool>> updatePipeLine(QByteArray body);
    // {"parentId", "generalFormLines", "additionalFormLines"}: a pipeline's lead form.
    static QCoro::Task<api::Result<bool>> updateFormField(QByteArray body);

    // Stages of the pipeline `parentId`; a save replaces all of them with the list sent.
    static QCoro::Task<api::Result<QList<StageModel>>> getStages(QString parentId);
    static QCoro::Task<api::Result<bool>> addStages(QByteArray body);

    // Leads. `query` is the board's.
    static QCoro::Task<api::Result<api::Page<StageItemModel>>> getStageItems(api::Query query);
    static QCoro::Task<api::Result<StageItemModel>> getStageItemData(QString leadId);
    static QCoro::Task<api::Result<bool>> addLEAD(QByteArray body, bool createContact);
    static QCoro::Task<api::Result<bool>> updateLEAD(QByteArray body, bool createContact);
    // Body {"parent": the target stage's id}.
    static QCoro::Task<api::Result<bool>> changeLeadStage(QString leadId, QByteArray body);

    // A lead's notes, follow-up logs (also the job sheets' calls) and meetings.
    static QCoro::Task<api::Result<bool>> createCrmLeadNote(QByteArray body);
    static QCoro::Task<api::Result<bool>> upateCrmLeadNote(QByteArray body, QString noteId);
    static QCoro::Task<api::Result<bool>> createFollowUpLog(QByteArray body);
    static QCoro::Task<api::Result<bool>> updateFollowUpLog(QByteArray body, QString logId);
    static QCoro::Task<api::Result<bool>> addMeeting(QByteArray body);
    static QCoro::Task<api::Result<bool>> updateMeeting(QString meetingId, QByteArray body);

    // Reminders.
    static QCoro::Task<api::Result<api::Page<ReminderModel>>> getAllReminders();
    // One page of them: "pageNo", "limit" and the list's own keys.
    static QCoro::Task<api::Result<api::Page<ReminderModel>>> getAllReminders(api::Query query);
    static QCoro::Task<api::Result<bool>> addReminder(QByteArray body);
    static QCoro::Task<api::Result<bool>> updateReminder(QString reminderId, QByteArray body);
    static QCoro::Task<api::Result<bool>> deleteReminder(QString reminderId);

    // Contacts. GET "crm/contact/search?<query>": one page of contacts.
    static QCoro::Task<api::Result<api::Page<CrmContactModel>>> searchContacts(api::Query query);
    // None, no failure, when the server holds no such contact ("data" null).
    static QCoro::Task<api::Result<std::optional<CrmContactModel>>>
    getCrmContactDetails(QString contactId);
    // POST "crm/contact/create": the id the server gave the contact when its reply carries the
    // stored contact in "data"; none when it answers only that it stored it.
    static QCoro::Task<api::Result<std::optional<QString>>> createContact(QByteArray body);
    static QCoro::Task<api::Result<bool>> updateContact(QByteArray body);

    static QCoro::Task<api::Result<CrmDashboardModel>> getCrmDashboardData();

    // The catalogue of lead sources; the business's choice is in its CRM settings.
    static QCoro::Task<api::Result<QList<LeadSourceModel>>> getAllCrmLeadSources();
    // {"type": "crmContact", "generalFormLines", "additionalFormLines"} (the contact form) or
    // {"type": "leadSources", "leadSources": [...]} (the business's lead sources).
    static QCoro::Task<api::Result<bool>> updateSettingsFormField(QByteArray body);

    static QCoro::Task<api::Result<QList<UserRoleModel>>> getAllUserRoles();
};

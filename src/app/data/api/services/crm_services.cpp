#include "app/data/api/services/crm_services.h"

#include "app/data/api/services/success_reads.h"
#include "app/data/api/url_encode.h"

using namespace Qt::StringLiterals;

namespace {

using api::detail::readData;
using api::detail::readDataList;
using api::detail::readDataPage;

QString crmPath(const QString &path, const QString &id)
{
    return path + UrlEncode::component(id);
}

template<typename R>
QCoro::Task<api::Result<QList<R>>> crmList(QString path)
{
    return success_reads::untold<QList<R>>(u"GET"_s, std::move(path), QByteArray(),
                                           &readDataList<R>);
}

template<typename R>
QCoro::Task<api::Result<R>> crmRecord(QString path)
{
    return success_reads::untold<R>(u"GET"_s, std::move(path), QByteArray(), &readData<R>);
}

template<typename R>
QCoro::Task<api::Result<api::Page<R>>> crmPage(QString path)
{
    return success_reads::untold<api::Page<R>>(u"GET"_s, std::move(path), QByteArray(),
                                               &readDataPage<R>);
}

// A write, done only when granted; a refusal carries the server's "response", so that the
// screen can say why a save was refused.
QCoro::Task<api::Result<bool>> crmWrite(QString method, QString path, QByteArray body)
{
    const QString verb = method;
    const auto granted = [](const boost::json::object &reply) {
        return service_reply::isSuccess(reply) ? std::optional<boost::json::object>()
                                               : std::optional<boost::json::object>(reply);
    };
    QCoro::Task<api::Result<std::optional<boost::json::object>>> calling =
        api::call<std::optional<boost::json::object>>(std::move(method), std::move(path),
                                                      std::move(body), granted);
    api::Result<std::optional<boost::json::object>> answer = co_await std::move(calling);
    if (!answer)
        co_return answer.error();
    if (const std::optional<boost::json::object> &refusal = *answer)
        co_return service_reply::refusal(verb, *refusal);
    co_return true;
}

// A contact's write, done only when granted, with the id of the contact the granted reply
// carries in "data" (none when it carries none: a server that answers only that it stored it).
QCoro::Task<api::Result<std::optional<QString>>> crmContactWrite(QString method, QString path,
                                                                 QByteArray body)
{
    const QString verb = method;
    struct Answer
    {
        std::optional<boost::json::object> refusal;
        std::optional<QString> storedId;
    };
    const auto read = [](const boost::json::object &reply) {
        if (!service_reply::isSuccess(reply))
            return Answer{reply, std::nullopt};
        const boost::json::value *data = reply.if_contains("data");
        const boost::json::value *id =
            data && data->is_object() ? data->as_object().if_contains("_id") : nullptr;
        if (!id || !id->is_string() || id->as_string().empty())
            return Answer{};
        const boost::json::string &text = id->as_string();
        return Answer{std::nullopt, QString::fromUtf8(text.data(), qsizetype(text.size()))};
    };
    QCoro::Task<api::Result<Answer>> calling =
        api::call<Answer>(std::move(method), std::move(path), std::move(body), read);
    api::Result<Answer> answer = co_await std::move(calling);
    if (!answer)
        co_return answer.error();
    if (answer->refusal)
        co_return service_reply::refusal(verb, *answer->refusal);
    co_return answer->storedId;
}

// "data" null is no contact, which is no failure.
std::optional<CrmContactModel> crmContactOf(const boost::json::object &reply)
{
    const boost::json::value *data = reply.if_contains("data");
    if (!data || data->is_null())
        return std::nullopt;
    return readData<CrmContactModel>(reply);
}

} // namespace

QCoro::Task<api::Result<QList<PipeLineModel>>> CrmServices::getAllPipelines(api::Query query)
{
    return crmList<PipeLineModel>(UrlEncode::withQuery(u"crm/pipeline/get"_s, query));
}

QCoro::Task<api::Result<bool>> CrmServices::addPipeLine(QByteArray body)
{
    return crmWrite(u"POST"_s, u"crm/pipeline/create"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> CrmServices::updatePipeLine(QByteArray body)
{
    return crmWrite(u"PATCH"_s, u"crm/pipeline/update"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> CrmServices::updateFormField(QByteArray body)
{
    return crmWrite(u"PATCH"_s, u"crm/pipeline/field/update"_s, std::move(body));
}

QCoro::Task<api::Result<QList<StageModel>>> CrmServices::getStages(QString parentId)
{
    return crmList<StageModel>(
        UrlEncode::withQuery(u"crm/pipeline/stages/get"_s, u"parent"_s, parentId));
}

QCoro::Task<api::Result<bool>> CrmServices::addStages(QByteArray body)
{
    return crmWrite(u"POST"_s, u"crm/pipeline/stages/create"_s, std::move(body));
}

QCoro::Task<api::Result<api::Page<StageItemModel>>> CrmServices::getStageItems(api::Query query)
{
    return crmPage<StageItemModel>(UrlEncode::withQuery(u"crm/lead/search"_s, query));
}

QCoro::Task<api::Result<StageItemModel>> CrmServices::getStageItemData(QString leadId)
{
    return crmRecord<StageItemModel>(crmPath(u"crm/lead/details/"_s, leadId));
}

QCoro::Task<api::Result<bool>> CrmServices::addLEAD(QByteArray body, bool createContact)
{
    return crmWrite(u"POST"_s,
                    UrlEncode::withQuery(u"crm/lead/create"_s, u"createContact"_s,
                                         createContact ? u"true"_s : u"false"_s),
                    std::move(body));
}

QCoro::Task<api::Result<bool>> CrmServices::updateLEAD(QByteArray body, bool createContact)
{
    return crmWrite(u"PATCH"_s,
                    UrlEncode::withQuery(u"crm/lead/update"_s, u"createContact"_s,
                                         createContact ? u"true"_s : u"false"_s),
                    std::move(body));
}

QCoro::Task<api::Result<bool>> CrmServices::changeLeadStage(QString leadId, QByteArray body)
{
    return crmWrite(u"PATCH"_s, crmPath(u"crm/lead/stage/update/"_s, leadId), std::move(body));
}

QCoro::Task<api::Result<bool>> CrmServices::createCrmLeadNote(QByteArray body)
{
    return crmWrite(u"POST"_s, u"crm/lead/notes/create"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> CrmServices::upateCrmLeadNote(QByteArray body, QString noteId)
{
    return crmWrite(u"PATCH"_s, crmPath(u"crm/lead/notes/update/"_s, noteId), std::move(body));
}

QCoro::Task<api::Result<bool>> CrmServices::createFollowUpLog(QByteArray body)
{
    return crmWrite(u"POST"_s, u"crm/followups/logs/create"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> CrmServices::updateFollowUpLog(QByteArray body, QString logId)
{
    return crmWrite(u"PATCH"_s, crmPath(u"crm/followups/logs/update/"_s, logId), std::move(body));
}

QCoro::Task<api::Result<bool>> CrmServices::addMeeting(QByteArray body)
{
    return crmWrite(u"POST"_s, u"crm/meeting/create"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> CrmServices::updateMeeting(QString meetingId, QByteArray body)
{
    return crmWrite(u"PATCH"_s, crmPath(u"crm/meeting/update/"_s, meetingId), std::move(body));
}

QCoro::Task<api::Result<api::Page<ReminderModel>>> CrmServices::getAllReminders()
{
    return crmPage<ReminderModel>(u"crm/reminder/get/all"_s);
}

QCoro::Task<api::Result<api::Page<ReminderModel>>> CrmServices::getAllReminders(api::Query query)
{
    return crmPage<ReminderModel>(UrlEncode::withQuery(u"crm/reminder/get/all"_s, query));
}

QCoro::Task<api::Result<bool>> CrmServices::addReminder(QByteArray body)
{
    return crmWrite(u"POST"_s, u"crm/reminder/create"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> CrmServices::updateReminder(QString reminderId, QByteArray body)
{
    return crmWrite(u"PATCH"_s, crmPath(u"crm/reminder/update/"_s, reminderId), std::move(body));
}

QCoro::Task<api::Result<bool>> CrmServices::deleteReminder(QString reminderId)
{
    return crmWrite(u"DELETE"_s, crmPath(u"crm/reminder/delete/"_s, reminderId), QByteArray());
}

QCoro::Task<api::Result<api::Page<CrmContactModel>>> CrmServices::searchContacts(api::Query query)
{
    return crmPage<CrmContactModel>(UrlEncode::withQuery(u"crm/contact/search"_s, query));
}

QCoro::Task<api::Result<std::optional<CrmContactModel>>>
CrmServices::getCrmContactDetails(QString contactId)
{
    return success_reads::untold<std::optional<CrmContactModel>>(
        u"GET"_s, crmPath(u"crm/contact/get/"_s, contactId), QByteArray(), &crmContactOf);
}

QCoro::Task<api::Result<std::optional<QString>>> CrmServices::createContact(QByteArray body)
{
    return crmContactWrite(u"POST"_s, u"crm/contact/create"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> CrmServices::updateContact(QByteArray body)
{
    return crmWrite(u"PATCH"_s, u"crm/contact/update"_s, std::move(body));
}

QCoro::Task<api::Result<CrmDashboardModel>> CrmServices::getCrmDashboardData()
{
    return crmRecord<CrmDashboardModel>(u"crm/dashboard/get"_s);
}

QCoro::Task<api::Result<QList<LeadSourceModel>>> CrmServices::getAllCrmLeadSources()
{
    return crmList<LeadSourceModel>(u"crm/settings/lead-sources"_s);
}

QCoro::Task<api::Result<bool>> CrmServices::updateSettingsFormField(QByteArray body)
{
    return crmWrite(u"PATCH"_s, u"crm/settings/update"_s, std::move(body));
}

QCoro::Task<api::Result<QList<UserRoleModel>>> CrmServices::getAllUserRoles()
{
    return crmList<UserRoleModel>(u"user-role/all"_s);
}

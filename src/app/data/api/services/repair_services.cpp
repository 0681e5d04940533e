#include "app/data/api/services/repair_services.h"

#include "app/data/api/services/service_reply.h"
#include "app/data/api/url_encode.h"

using namespace Qt::StringLiterals;

namespace {

// A record's id as one path piece: "a/b" must not reach another resource.
QString at(const QString &path, const QString &id)
{
    return path + UrlEncode::component(id);
}

// The reply of a write, granted only by "success": true. A reply of status 200 that says
// anything else is the server's refusal, carrying its "response" like a refused status, so a
// dialog never closes on a save the server did not keep.
QCoro::Task<api::Result<boost::json::object>> granted(QString method, QString path, QByteArray body)
{
    api::Result<boost::json::object> answer =
        co_await api::send(method, std::move(path), std::move(body));
    if (answer && !service_reply::isSuccess(*answer))
        answer = service_reply::refusal(method, *answer);
    co_return answer;
}

// A granted write, its failure handed on for the screen over it to tell.
QCoro::Task<api::Result<bool>> write(QString method, QString path, QByteArray body)
{
    const api::Result<boost::json::object> answer =
        co_await granted(std::move(method), std::move(path), std::move(body));
    if (!answer)
        co_return answer.error();
    co_return true;
}

// A granted write whose "data" is the stored record.
template<typename R>
QCoro::Task<api::Result<R>> storedRecord(QString method, QString path, QByteArray body)
{
    const api::Result<boost::json::object> answer = co_await granted(method, path, std::move(body));
    if (!answer)
        co_return answer.error();
    std::optional<R> record = service_reply::readRecord<R>(*answer, path);
    if (!record)
        co_return api::Error{api::ErrorKind::unreadable, 200, method, std::nullopt,
                             path + u": no record in \"data\""_s};
    co_return std::move(*record);
}

} // namespace

QCoro::Task<api::Result<api::Page<JobSheetModel>>>
RepairServices::getJobSheets(api::Query query, QString locationId, qint64 pageNo, qint64 limit)
{
    query.append({u"location"_s, locationId});
    query.append({u"pageNo"_s, QString::number(pageNo)});
    query.append({u"limit"_s, QString::number(limit)});
    return api::page<JobSheetModel>(u"repair/jobsheet"_s, std::move(query));
}

QCoro::Task<api::Result<JobSheetModel>> RepairServices::getJobSheet(QString id, QString locationId)
{
    api::Query query;
    query.append({u"_id"_s, id});
    query.append({u"location"_s, locationId});
    return api::get<JobSheetModel>(u"repair/jobsheet/detail"_s, std::move(query));
}

QCoro::Task<api::Result<JobSheetModel>> RepairServices::addJobSheet(QByteArray body)
{
    return storedRecord<JobSheetModel>(u"POST"_s, u"repair/jobsheet"_s, std::move(body));
}

QCoro::Task<api::Result<JobSheetModel>> RepairServices::editJobSheet(QByteArray body)
{
    return storedRecord<JobSheetModel>(u"PATCH"_s, u"repair/jobsheet"_s, std::move(body));
}

QCoro::Task<api::Result<MediaModel>> RepairServices::repairImageUpload(QString data,
                                                                       QString filePath)
{
    api::Result<boost::json::object> answer = co_await ApiReq::postFormData(
        u"files"_s, u"theFile"_s, std::move(filePath), std::move(data), u"POST"_s);
    if (answer && !service_reply::isSuccess(*answer))
        answer = service_reply::refusal(u"POST"_s, *answer);
    if (!answer)
        co_return answer.error();
    std::optional<MediaModel> media = service_reply::readRecord<MediaModel>(*answer, u"files"_s);
    if (!media)
        co_return api::Error{api::ErrorKind::unreadable, 200, u"POST"_s, std::nullopt,
                             u"files: no media in \"data\""_s};
    co_return std::move(*media);
}

QCoro::Task<api::Result<boost::json::object>> RepairServices::getDashboardData(QString locationId,
                                                                               api::Query query)
{
    api::Query all;
    all.append({u"location"_s, locationId});
    all.append(query);
    api::Result<boost::json::object> answer =
        co_await api::send(u"GET"_s, UrlEncode::withQuery(u"repair/dashboard"_s, all), {});
    if (answer) {
        std::optional<boost::json::object> data = service_reply::dataObject(*answer);
        if (data)
            co_return std::move(*data);
        answer = api::Error{api::ErrorKind::unreadable, 200, u"GET"_s, std::nullopt,
                            u"repair/dashboard: no \"data\" object"_s};
    }
    co_return answer.error();
}

QCoro::Task<api::Result<bool>> RepairServices::deletJobSheet(QString id)
{
    return write(u"DELETE"_s, at(u"repair/jobsheet/delete/"_s, id), {});
}

QCoro::Task<api::Result<bool>> RepairServices::requestSparesParts(QString jobSheetId,
                                                                  QByteArray body)
{
    return write(u"POST"_s, at(u"repair/jobsheet/spares/request/"_s, jobSheetId), std::move(body));
}

QCoro::Task<api::Result<bool>> RepairServices::sparesPartsApprove(QString jobSheetId,
                                                                  QByteArray body)
{
    return write(u"POST"_s, at(u"repair/jobsheet/spares/approve/"_s, jobSheetId), std::move(body));
}

QCoro::Task<api::Result<bool>> RepairServices::sparesPartsVerify(QString jobSheetId,
                                                                 QByteArray body)
{
    return write(u"POST"_s, at(u"repair/jobsheet/spares/og-verify/"_s, jobSheetId),
                 std::move(body));
}

QCoro::Task<api::Result<QList<SpareRequestModel>>> RepairServices::getSpareOrders(api::Query query)
{
    return api::list<SpareRequestModel>(u"repair/jobsheet/spares/requests/get/all"_s,
                                        std::move(query));
}

QCoro::Task<api::Result<bool>> RepairServices::createJobSheetNote(QByteArray body)
{
    return write(u"POST"_s, u"repair/jobsheet/notes/create"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> RepairServices::updateJobSheetNote(QByteArray body, QString noteId)
{
    return write(u"PATCH"_s, at(u"repair/jobsheet/notes/update/"_s, noteId), std::move(body));
}

QCoro::Task<api::Result<bool>> RepairServices::changeStatus(QString jobSheetId, QByteArray body)
{
    return write(u"PATCH"_s, at(u"repair/jobsheet/status/update/"_s, jobSheetId), std::move(body));
}

QCoro::Task<api::Result<bool>> RepairServices::technicianAssign(QString jobSheetId, QByteArray body)
{
    return write(u"PATCH"_s, at(u"repair/jobsheet/technician/"_s, jobSheetId), std::move(body));
}

QCoro::Task<api::Result<bool>> RepairServices::updateQualityCheckList(QString jobSheetId,
                                                                      QByteArray body)
{
    return write(u"POST"_s, at(u"repair/jobsheet/quality-check/"_s, jobSheetId), std::move(body));
}

QCoro::Task<api::Result<QList<RepairStatusModel>>> RepairServices::getRepairStatus()
{
    return api::list<RepairStatusModel>(u"repair/status/get/all"_s, {});
}

QCoro::Task<api::Result<bool>> RepairServices::addRepairStatus(QByteArray body)
{
    return write(u"POST"_s, u"repair/status/create"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> RepairServices::updateRepairStatus(QString id, QByteArray body)
{
    return write(u"PATCH"_s, at(u"repair/status/update/"_s, id), std::move(body));
}

QCoro::Task<api::Result<bool>> RepairServices::deleteRepairStatus(QString id)
{
    return write(u"DELETE"_s, at(u"repair/status/delete/"_s, id), {});
}

QCoro::Task<api::Result<QList<RepairCheckListModel>>> RepairServices::getCheckList()
{
    return api::list<RepairCheckListModel>(u"repair/checklist/get/all"_s, {});
}

QCoro::Task<api::Result<bool>> RepairServices::addCheckList(QByteArray body)
{
    return write(u"POST"_s, u"repair/checklist/create"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> RepairServices::updateCheckList(QString id, QByteArray body)
{
    return write(u"PATCH"_s, at(u"repair/checklist/update/"_s, id), std::move(body));
}

QCoro::Task<api::Result<bool>> RepairServices::deleteCheckList(QString id)
{
    return write(u"DELETE"_s, at(u"repair/checklist/delete/"_s, id), {});
}

QCoro::Task<api::Result<QList<RepairAccessoriesModel>>>
RepairServices::getAllAccessories(api::Query query)
{
    return api::list<RepairAccessoriesModel>(u"repair/accessories/get/all"_s, std::move(query));
}

QCoro::Task<api::Result<bool>> RepairServices::addAccessories(QByteArray body)
{
    return write(u"POST"_s, u"repair/accessories/create"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> RepairServices::updateAccessories(QString id, QByteArray body)
{
    return write(u"PATCH"_s, at(u"repair/accessories/update/"_s, id), std::move(body));
}

QCoro::Task<api::Result<bool>> RepairServices::deleteAccessories(QString id)
{
    return write(u"DELETE"_s, at(u"repair/accessories/delete/"_s, id), {});
}

QCoro::Task<api::Result<QList<RepairSuggestionModel>>>
RepairServices::getRepairSuggestion(QString type)
{
    api::Query query;
    query.append({u"type"_s, type});
    return api::list<RepairSuggestionModel>(u"repair/suggestion/get/all"_s, std::move(query));
}

QCoro::Task<api::Result<bool>> RepairServices::addRepairSuggestion(QByteArray body)
{
    return write(u"POST"_s, u"repair/suggestion/create"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> RepairServices::updateRepairSuggestion(QString id, QByteArray body)
{
    return write(u"PATCH"_s, at(u"repair/suggestion/update/"_s, id), std::move(body));
}

QCoro::Task<api::Result<bool>> RepairServices::deleteRepairSuggestion(QString id)
{
    return write(u"DELETE"_s, at(u"repair/suggestion/delete/"_s, id), {});
}

QCoro::Task<api::Result<QList<RepairDeviceModel>>> RepairServices::getDevices()
{
    return api::list<RepairDeviceModel>(u"repair/device"_s, {});
}

QCoro::Task<api::Result<QList<RepairDeviceModel>>> RepairServices::getDevicesSearch(QString text)
{
    api::Query query;
    query.append({u"search"_s, text});
    return api::list<RepairDeviceModel>(u"repair/device/search"_s, std::move(query));
}

QCoro::Task<api::Result<RepairDeviceModel>> RepairServices::addDevice(QByteArray body)
{
    return storedRecord<RepairDeviceModel>(u"POST"_s, u"repair/device"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> RepairServices::editDevice(QByteArray body)
{
    return write(u"PATCH"_s, u"repair/device"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> RepairServices::deleteDevice(QString id)
{
    return write(u"DELETE"_s, at(u"repair/device/"_s, id), {});
}

QCoro::Task<api::Result<QList<RepairDeviceModelModel>>>
RepairServices::getModels(api::Query query, api::AfterRead<RepairDeviceModelModel> after)
{
    return api::list<RepairDeviceModelModel>(u"repair/model"_s, std::move(query), std::move(after));
}

QCoro::Task<api::Result<QList<RepairDeviceModelModel>>>
RepairServices::getModelsSearch(QString text, api::Query filter)
{
    api::Query query;
    query.append({u"search"_s, text});
    query.append(filter);
    return api::list<RepairDeviceModelModel>(u"repair/model/search"_s, std::move(query));
}

QCoro::Task<api::Result<bool>> RepairServices::addModel(QByteArray body)
{
    return write(u"POST"_s, u"repair/model"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> RepairServices::editModel(QByteArray body)
{
    return write(u"PATCH"_s, u"repair/model"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> RepairServices::modelBatchUpdate(QByteArray body)
{
    return write(u"PATCH"_s, u"repair/model/batch"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> RepairServices::bulkImportDeviceModel(QByteArray body)
{
    return write(u"POST"_s, u"repair/model/import"_s, std::move(body));
}

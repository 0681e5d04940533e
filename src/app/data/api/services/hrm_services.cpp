#include "app/data/api/services/hrm_services.h"

#include "app/data/api/services/service_reply.h"
#include "app/data/api/url_encode.h"
#include "app/data/json/record_text.h"

using namespace Qt::StringLiterals;

namespace {

// The server's paths end in "?" before their query, and a call without keys keeps it.
QString withQueryText(const QString &path, const api::Query &query)
{
    return path + u'?' + hrm_query::text(query);
}

template<typename R>
QCoro::Task<api::Result<api::Page<R>>> pageAt(QString path, api::Query query)
{
    return api::call<api::Page<R>>(u"GET"_s, withQueryText(path, query), QByteArray(),
                                   &api::detail::readDataPage<R>);
}

bool saidSuccess(const boost::json::object &reply)
{
    return service_reply::isSuccess(reply);
}

QCoro::Task<api::Result<bool>> write(QString method, QString path, QByteArray body)
{
    co_return co_await api::call<bool>(std::move(method), std::move(path), std::move(body),
                                       &saidSuccess);
}

template<typename R>
QByteArray recordBody(const R &record)
{
    return QByteArray::fromStdString(codec::encodeRecord(record));
}

QString qrText(const boost::json::object &reply)
{
    if (!service_reply::isSuccess(reply))
        return {};
    const boost::json::value *data = reply.if_contains("data");
    if (!data || !data->is_string())
        return {};
    const boost::json::string &text = data->get_string();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

PunchAnswer punchAnswer(const boost::json::object &reply)
{
    return PunchAnswer{.success = service_reply::isSuccess(reply),
                       .response = service_reply::response(reply)};
}

} // namespace

QString hrm_query::text(const api::Query &query)
{
    QStringList parts;
    parts.reserve(query.size());
    for (const auto &[key, value] : query)
        parts.append(UrlEncode::component(key) + u'=' + UrlEncode::component(value));
    return parts.join(u'&');
}

QCoro::Task<api::Result<api::Page<HrmUserModel>>> HrmServices::getStaffs(api::Query query)
{
    co_return co_await pageAt<HrmUserModel>(u"hrm/user/get/all"_s, std::move(query));
}

QCoro::Task<api::Result<HrmUserModel>> HrmServices::getStaffData(QString id)
{
    co_return co_await api::get<HrmUserModel>(u"hrm/user/get/single/"_s + UrlEncode::component(id));
}

QCoro::Task<api::Result<api::Page<HrmAttendanceModel>>>
HrmServices::getAllAttendance(api::Query query)
{
    co_return co_await pageAt<HrmAttendanceModel>(u"hrm/attendance/get/all"_s, std::move(query));
}

QCoro::Task<api::Result<bool>> HrmServices::deleteAttendence(QString id)
{
    co_return co_await api::call<bool>(u"DELETE"_s,
                                       u"hrm/attendance/delete/"_s + UrlEncode::component(id),
                                       QByteArray(), &saidSuccess);
}

QCoro::Task<api::Result<QString>> HrmServices::getAttendanceQr(QString locationId)
{
    co_return co_await api::call<QString>(
        u"GET"_s, u"hrm/attendance/create/qrcode?location="_s + UrlEncode::component(locationId),
        QByteArray(), &qrText);
}

QCoro::Task<api::Result<QList<HrmDepartmentModel>>> HrmServices::getDepartrments()
{
    co_return co_await api::list<HrmDepartmentModel>(u"hrm/department/get/all"_s);
}

QCoro::Task<api::Result<QList<HrmShiftModel>>> HrmServices::getShifts()
{
    co_return co_await api::list<HrmShiftModel>(u"hrm/shift/get/all"_s);
}

QCoro::Task<api::Result<api::Page<HrmAttendancePunchModel>>>
HrmServices::getAllPunchings(api::Query query)
{
    co_return co_await pageAt<HrmAttendancePunchModel>(u"hrm/punchings/get/all"_s,
                                                       std::move(query));
}

QCoro::Task<api::Result<bool>> HrmServices::createDepartrment(QByteArray body)
{
    return write(u"POST"_s, u"hrm/department/create"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> HrmServices::updateDepartrment(QByteArray body, QString id)
{
    return write(u"PATCH"_s, u"hrm/department/update/"_s + UrlEncode::component(id),
                 std::move(body));
}

QCoro::Task<api::Result<bool>> HrmServices::createUser(HrmUserModel user)
{
    return write(u"POST"_s, u"hrm/user/create"_s, recordBody(user));
}

QCoro::Task<api::Result<bool>> HrmServices::updateUser(HrmUserModel user)
{
    return write(u"PATCH"_s,
                 u"hrm/user/update/"_s + UrlEncode::component(user.id.value_or(QString())),
                 recordBody(user));
}

QCoro::Task<api::Result<bool>> HrmServices::addMannualAttendence(HrmAttendanceModel attendance)
{
    return write(u"POST"_s, u"hrm/attendance/create/mannual"_s, recordBody(attendance));
}

QCoro::Task<api::Result<bool>> HrmServices::updateAttendence(HrmAttendanceModel attendance)
{
    return write(u"PATCH"_s,
                 u"hrm/attendance/update/"_s +
                     UrlEncode::component(attendance.id.value_or(QString())),
                 recordBody(attendance));
}

QCoro::Task<api::Result<bool>> HrmServices::createShift(QByteArray body)
{
    return write(u"POST"_s, u"hrm/shift/create"_s, std::move(body));
}

QCoro::Task<api::Result<bool>> HrmServices::upateShift(QByteArray body, QString id)
{
    return write(u"PATCH"_s, u"hrm/shift/update/"_s + UrlEncode::component(id), std::move(body));
}

QCoro::Task<api::Result<MyPortalDashboardDataModel>> MyPortalServices::getDashboardData()
{
    co_return co_await api::get<MyPortalDashboardDataModel>(u"hrm/app/dashboard/report"_s);
}

QCoro::Task<api::Result<PunchAnswer>> MyPortalServices::postPunchTransaction(QByteArray body)
{
    co_return co_await api::call<PunchAnswer>(u"POST"_s, u"hrm/attendance/verify/qrcode"_s,
                                              std::move(body), &punchAnswer);
}

QCoro::Task<api::Result<api::Page<HrmAttendanceModel>>>
MyPortalServices::getAllAttendance(api::Query query)
{
    co_return co_await pageAt<HrmAttendanceModel>(u"hrm/app/attendance/get/all"_s,
                                                  std::move(query));
}

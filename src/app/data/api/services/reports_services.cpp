#include "app/data/api/services/reports_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"

using namespace Qt::StringLiterals;

namespace {

DashboardReport readReport(const boost::json::object &reply)
{
    const boost::json::value *data = reply.if_contains("data");
    if (!data || !data->is_object())
        throw codec::ReadError(u"data"_s, u"expected an object"_s);
    return dashboardReportFromJson(data->get_object());
}

} // namespace

QCoro::Task<api::Result<DashboardReport>>
ReportsServices::getDashboardSummary(QString from, QString to, QString location)
{
    api::Query query;
    query.append({u"from"_s, from});
    query.append({u"to"_s, to});
    query.append({u"location"_s, location});
    co_return api::failureToast(co_await api::call<DashboardReport>(
        u"GET"_s, api::detail::withQuery(u"app/dashboard/report"_s, query), QByteArray(),
        &readReport));
}

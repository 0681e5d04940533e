#include "app/data/api/services/financial_year_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/service_reply.h"

using namespace Qt::StringLiterals;

// The reply's "success" is not consulted: a "data" list is the answer.
QCoro::Task<api::Result<QList<FinancialYearModel>>> FinancialYearServices::getFinantialYears()
{
    co_return co_await api::list<FinancialYearModel>(u"financialYear/all"_s);
}

QCoro::Task<ApiReq::Result> FinancialYearServices::switchFinantialYear(QByteArray body)
{
    ApiReq::Result reply = co_await ApiReq::post(
        u"settings/business-settings/switch-financial-year"_s, std::move(body));
    if (!reply)
        co_return reply;
    if (!service_reply::isSuccess(*reply))
        co_return service_reply::refusal(u"POST"_s, *reply);
    co_return reply;
}

#include "app/data/api/services/financial_year_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/service_reply.h"
#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;

// The reply's "success" is not consulted: a "data" list is the answer.
QCoro::Task<std::optional<QList<FinancialYearModel>>> FinancialYearServices::getFinantialYears()
{
    const ApiReq::Result reply = co_await ApiReq::get(u"financialYear/all"_s);
    const boost::json::value *data = reply ? reply->if_contains("data") : nullptr;
    if (!data || !data->is_array()) {
        snackbarV2(AlertType::error, u"Financial Year Fetching Failed"_s);
        co_return std::nullopt;
    }
    std::optional<QList<FinancialYearModel>> years =
        service_reply::readList(reply, &financialYearsModelFromJson, u"Financial years"_s);
    if (!years)
        snackbarV2(AlertType::error, u"Financial Year Fetching Failed"_s);
    co_return years;
}

QCoro::Task<bool> FinancialYearServices::switchFinantialYear(QByteArray body)
{
    const ApiReq::Result reply = co_await ApiReq::post(
        u"settings/business-settings/switch-financial-year"_s, std::move(body));
    if (!reply) {
        snackbarV2(AlertType::error, u"Financial Year Switch Failed"_s);
        co_return false;
    }
    co_return service_reply::isSuccess(*reply);
}

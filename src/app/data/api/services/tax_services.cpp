#include "app/data/api/services/tax_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"

using namespace Qt::StringLiterals;
using api::failureToast;
using api::FailureToast;

// A business without a country asks with an empty value.
QCoro::Task<api::Result<QList<TaxSchemeModel>>> TaxServices::getTaxSchemes(QString country)
{
    api::Query query;
    query.append({u"country"_s, std::move(country)});
    api::Result<QList<TaxSchemeModel>> schemes =
        failureToast(co_await api::list<TaxSchemeModel>(u"tax"_s, query));
    co_return failureToast(std::move(schemes),
                           FailureToast::text(u"Tax Schemes Fetching Failed"_s));
}

#include "app/data/api/services/tax_services.h"

#include "app/data/api/base_api.h"

using namespace Qt::StringLiterals;

// A business without a country asks with an empty value.
QCoro::Task<api::Result<QList<TaxSchemeModel>>> TaxServices::getTaxSchemes(QString country)
{
    api::Query query;
    query.append({u"country"_s, std::move(country)});
    co_return co_await api::list<TaxSchemeModel>(u"tax"_s, query);
}

#include "app/data/api/services/product_services.h"

#include "app/data/api/failure_toast.h"
#include "app/data/api/session_location.h"

using namespace Qt::StringLiterals;

QCoro::Task<api::Result<QList<ProductModel>>>
ProductServices::searchProducts(QString text, QString sku, QString category)
{
    api::Query query{{u"search"_s, text.trimmed()}};
    if (!sku.isEmpty())
        query.append({u"sku"_s, sku});
    if (!category.isEmpty())
        query.append({u"category"_s, category});
    query.append({u"location"_s, api::selectedLocationId()});
    co_return api::failureToast(
        co_await api::list<ProductModel>(u"product/search"_s, std::move(query)));
}

QCoro::Task<api::Result<QList<UnitModel>>> ProductServices::getUnits(QString text)
{
    api::Query query;
    query.append({u"search"_s, text.trimmed()});
    co_return api::failureToast(co_await api::list<UnitModel>(u"unit"_s, std::move(query)));
}

#include "app/data/api/services/purchase_services.h"

#include "app/data/api/services/service_reply.h"
#include "app/data/api/session_location.h"
#include "app/data/api/url_encode.h"

#include <boost/json/serialize.hpp>

using namespace Qt::StringLiterals;

namespace {

QByteArray purchaseBody(const PurchaseModel &purchase)
{
    return QByteArray::fromStdString(purchaseModelToJson(purchase));
}

QByteArray idBody(const char *key, const QString &id)
{
    const QByteArray utf8 = id.toUtf8();
    boost::json::object body;
    body[key] = boost::json::string(utf8.constData(), std::size_t(utf8.size()));
    return QByteArray::fromStdString(boost::json::serialize(body));
}

// A reply of status 200 that does not say "success": true is the server refusing the call.
api::Result<bool> granted(const QString &method, const boost::json::object &reply)
{
    if (service_reply::isSuccess(reply))
        return true;
    return service_reply::refusal(method, reply);
}

QCoro::Task<api::Result<bool>> grantedWrite(QString method, QString path, QByteArray body)
{
    const QString verb = method;
    return api::call<bool>(
        std::move(method), std::move(path), std::move(body),
        [verb](const boost::json::object &reply) { return granted(verb, reply); });
}

} // namespace

template<typename Kind>
QCoro::Task<api::Result<api::Page<PurchaseModel>>>
PurchaseServicesOn<Kind>::getPurchases(QString supplierId)
{
    // The server reads the six keys in this order; "from" and "to" go empty.
    api::Query query{{u"from"_s, QString()},     {u"to"_s, QString()},
                     {u"type"_s, u"Purchase"_s}, {u"supplier"_s, std::move(supplierId)},
                     {u"due"_s, u"1"_s},         {u"location"_s, api::selectedLocationId()}};
    return api::page<PurchaseModel>(Kind::path.toString(), std::move(query));
}

template<typename Kind>
QCoro::Task<api::Result<api::Page<PurchaseModel>>>
PurchaseServicesOn<Kind>::getPurchasesV2(api::Query query)
{
    query.append({u"location"_s, api::selectedLocationId()});
    return api::page<PurchaseModel>(Kind::path.toString() + u"/search"_s, std::move(query));
}

template<typename Kind>
QCoro::Task<api::Result<PurchaseModel>> PurchaseServicesOn<Kind>::getPurchaseData(api::Query query)
{
    return api::get<PurchaseModel>(Kind::path.toString() + u"/single"_s, std::move(query));
}

template<typename Kind>
QCoro::Task<api::Result<QList<PurchaseModel>>> PurchaseServicesOn<Kind>::latest(QString type,
                                                                                QString supplierId)
{
    api::Query query{{u"type"_s, std::move(type)},
                     {u"supplier"_s, std::move(supplierId)},
                     {u"pageNo"_s, u"0"_s},
                     {u"limit"_s, u"25"_s},
                     {u"location"_s, api::selectedLocationId()}};
    api::Result<api::Page<PurchaseModel>> page =
        co_await api::page<PurchaseModel>(Kind::path.toString() + u"/search"_s, std::move(query));
    if (!page)
        co_return page.error();
    co_return std::move(page->records);
}

template<typename Kind>
QCoro::Task<api::Result<bool>> PurchaseServicesOn<Kind>::postPurchase(PurchaseModel purchase)
{
    return grantedWrite(u"POST"_s, Kind::path.toString(), purchaseBody(purchase));
}

template<typename Kind>
QCoro::Task<api::Result<bool>> PurchaseServicesOn<Kind>::editPurchase(PurchaseModel purchase)
{
    return grantedWrite(u"PATCH"_s, Kind::path.toString(), purchaseBody(purchase));
}

template<typename Kind>
QCoro::Task<api::Result<bool>> PurchaseServicesOn<Kind>::deletePurchase(QString id)
{
    if (!api::sessionPermits({u"Delete "_s + Kind::document.toString()}))
        co_return purchase_failures::accessDenied();
    const QString path = Kind::path.toString() + u"/"_s + UrlEncode::component(id);
    // A local of its own: GCC 12 frees a temporary of a conditional inside a co_await too early.
    QByteArray body;
    if (Kind::deleteBodyHoldsId)
        body = idBody("id", id);
    co_return co_await grantedWrite(u"DELETE"_s, path, std::move(body));
}

template<typename Kind>
QCoro::Task<api::Result<bool>>
PurchaseServicesOn<Kind>::postPurchaseReturn(PurchaseModel purchaseReturn)
{
    return grantedWrite(u"POST"_s, Kind::path.toString() + u"/return"_s,
                        purchaseBody(purchaseReturn));
}

template<typename Kind>
QCoro::Task<api::Result<bool>>
PurchaseServicesOn<Kind>::editPurchaseReturn(PurchaseModel purchaseReturn)
{
    return grantedWrite(u"PATCH"_s, Kind::path.toString() + u"/return"_s,
                        purchaseBody(purchaseReturn));
}

template<typename Kind>
QCoro::Task<api::Result<bool>> PurchaseServicesOn<Kind>::deletePurchaseReturn(QString id)
{
    return grantedWrite(u"DELETE"_s, Kind::path.toString() + u"/return"_s, idBody("_id", id));
}

api::Error purchase_failures::accessDenied()
{
    return api::Error{api::ErrorKind::forbidden, 0, u"DELETE"_s, u"Access Denied"_s,
                      u"the user may not delete purchases"_s};
}

bool purchase_failures::isAccessDenied(const api::Error &error)
{
    return error.kind == api::ErrorKind::forbidden && error.status == 0;
}

template class PurchaseServicesOn<PurchaseKind>;
template class PurchaseServicesOn<ExpensePurchaseKind>;

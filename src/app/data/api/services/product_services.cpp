#include "app/data/api/services/product_services.h"

#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/catalogue_calls.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/session_location.h"
#include "app/data/api/url_encode.h"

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
    return catalogue_calls::list<ProductModel>(u"product/search"_s, std::move(query));
}

QCoro::Task<api::Result<api::Page<ProductModel>>>
ProductServices::searchProductsV2(api::Query query)
{
    co_return api::failureToast(
        co_await api::page<ProductModel>(u"product/search/v2"_s, std::move(query)));
}

QCoro::Task<api::Result<QList<ProductModel>>> ProductServices::getProducts()
{
    return catalogue_calls::list<ProductModel>(u"product"_s);
}

namespace {

// A "data" of null is no product, not a failure.
std::optional<ProductModel> productOrNone(const boost::json::object &reply)
{
    const boost::json::value *data = reply.if_contains("data");
    if (!data || data->is_null())
        return std::nullopt;
    return api::detail::readData<ProductModel>(reply);
}

qint64 wholeData(const boost::json::object &reply)
{
    const boost::json::value *data = reply.if_contains("data");
    if (!data || !data->is_int64())
        throw codec::ReadError(u"data"_s, u"expected a whole number"_s);
    return data->as_int64();
}

// The lines of a product; the server may leave a line as its bare id, which is skipped.
QList<ProductVariationModel> linesOf(const boost::json::object &reply)
{
    const boost::json::value *data = reply.if_contains("data");
    if (!data || !data->is_array())
        throw codec::ReadError(u"data"_s, u"expected a JSON list"_s);
    QList<ProductVariationModel> lines;
    const boost::json::array &items = data->get_array();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].is_string())
            continue;
        const QString at = u"data["_s + QString::number(i) + u']';
        if (!items[i].is_object())
            throw codec::ReadError(at, u"expected an object"_s);
        try {
            lines.append(codec::read<ProductVariationModel>(items[i].get_object()));
        } catch (const codec::ReadError &e) {
            throw e.nestedIn(at);
        }
    }
    return lines;
}

} // namespace

QCoro::Task<api::Result<std::optional<ProductModel>>>
ProductServices::getProductData(QString id, api::Query query)
{
    co_return api::failureToast(co_await api::call<std::optional<ProductModel>>(
        u"GET"_s, api::detail::withQuery(u"product/info/"_s + catalogue_calls::segment(id), query),
        {}, &productOrNone));
}

QCoro::Task<api::Result<qint64>> ProductServices::getSku(QString locationId)
{
    co_return api::failureToast(
        co_await api::call<qint64>(
            u"GET"_s, UrlEncode::withQuery(u"product/sku"_s, u"id"_s, locationId), {}, &wholeData),
        catalogue_calls::told(u"Sku Fetching Failed"_s));
}

QCoro::Task<api::Result<bool>> ProductServices::postNewProduct(QByteArray product)
{
    return catalogue_calls::answered(u"POST"_s, u"product"_s, std::move(product));
}

QCoro::Task<api::Result<bool>> ProductServices::patchProduct(QByteArray product, QString id)
{
    return catalogue_calls::answered(u"PATCH"_s, u"product/"_s + catalogue_calls::segment(id),
                                     std::move(product));
}

QCoro::Task<api::Result<bool>> ProductServices::deleteProduct(QString id)
{
    boost::json::object body;
    body["id"] = id.toStdString();
    return catalogue_calls::succeeded(u"DELETE"_s, u"product/"_s + catalogue_calls::segment(id),
                                      QByteArray::fromStdString(codec::encode(body)),
                                      u"Product Delete Failed"_s);
}

QCoro::Task<api::Result<std::optional<MediaModel>>>
ProductServices::productImageUpload(QString data, QString filePath)
{
    // Without an answer the client's text is all: the call has none of its own.
    const api::Result<boost::json::object> reply = co_await catalogue_calls::upload(
        u"files"_s, u"theFile"_s, std::move(filePath), std::move(data));
    if (!reply)
        co_return reply.error();
    if (!service_reply::isNotFalse(*reply)) {
        snackbarV2(AlertType::error, u"Update Failed"_s);
        co_return catalogue_calls::refusedBy(u"POST"_s, u"files"_s);
    }
    co_return api::failureToast(
        catalogue_calls::dataOrNone<MediaModel>(u"POST"_s, u"files"_s, *reply));
}

QCoro::Task<api::Result<QList<BrandModel>>> ProductServices::getBrands()
{
    return catalogue_calls::list<BrandModel>(u"brand"_s);
}

QCoro::Task<api::Result<BrandModel>> ProductServices::postBrand(QByteArray brand)
{
    return api::sendFor<BrandModel>(u"POST"_s, u"brand"_s, std::move(brand));
}

QCoro::Task<api::Result<BrandModel>> ProductServices::editBrand(QByteArray brand)
{
    return api::sendFor<BrandModel>(u"PATCH"_s, u"brand"_s, std::move(brand));
}

QCoro::Task<api::Result<QList<UnitModel>>> ProductServices::getUnits(QString text)
{
    return catalogue_calls::list<UnitModel>(u"unit"_s, {{u"search"_s, text.trimmed()}});
}

QCoro::Task<api::Result<QList<VariationModel>>> ProductServices::getVariation()
{
    return api::list<VariationModel>(u"variation"_s);
}

namespace {

// The server's "success" as the answer (a reply without it is false), a failure untold.
QCoro::Task<api::Result<bool>> granted(QString method, QString path, QByteArray body)
{
    const api::Result<boost::json::object> reply =
        co_await api::send(std::move(method), std::move(path), std::move(body));
    if (!reply)
        co_return reply.error();
    co_return service_reply::isSuccess(*reply);
}

} // namespace

QCoro::Task<api::Result<bool>> ProductServices::postVariation(QByteArray variation)
{
    return granted(u"POST"_s, u"variation"_s, std::move(variation));
}

QCoro::Task<api::Result<bool>> ProductServices::updateVariation(QByteArray variation)
{
    return granted(u"PATCH"_s, u"variation"_s, std::move(variation));
}

QCoro::Task<api::Result<bool>> ProductServices::createVariationItem(QByteArray line)
{
    return catalogue_calls::answered(u"PATCH"_s, u"product/variation/create"_s, std::move(line));
}

QCoro::Task<api::Result<bool>> ProductServices::updateVariationItem(QString lineId, QByteArray line)
{
    return catalogue_calls::answered(
        u"PATCH"_s, u"product/variation/update/"_s + catalogue_calls::segment(lineId),
        std::move(line));
}

QCoro::Task<api::Result<QList<ProductVariationModel>>>
ProductServices::searchProductVariations(QString productId)
{
    return searchProductVariationsAt(std::move(productId), api::selectedLocationId());
}

QCoro::Task<api::Result<QList<ProductVariationModel>>>
ProductServices::searchProductVariationsAt(QString productId, QString locationId)
{
    const api::Query query{{u"search"_s, QString()},
                           {u"availablity"_s, u"inStock"_s},
                           {u"location"_s, locationId},
                           {u"productId"_s, productId}};
    co_return api::failureToast(co_await api::call<QList<ProductVariationModel>>(
        u"GET"_s, api::detail::withQuery(u"product/variation/search"_s, query), {}, &linesOf));
}

QCoro::Task<api::Result<bool>> ProductServices::importProducts(QString filePath, QString data)
{
    const api::Result<boost::json::object> reply = co_await catalogue_calls::upload(
        u"product/import"_s, u"theCsv"_s, std::move(filePath), std::move(data));
    if (!reply)
        co_return reply.error();
    // A 200 that does not grant the import says why in its "response"; kept silent, the user
    // would take the products for imported.
    if (!service_reply::isSuccess(*reply))
        co_return api::failureToast(api::Result<bool>(service_reply::refusal(u"POST"_s, *reply)));
    co_return true;
}

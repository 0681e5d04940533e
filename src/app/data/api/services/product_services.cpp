#include "app/data/api/services/product_services.h"

#include "app/data/api/failure_toast.h"
#include "app/data/api/services/catalogue_calls.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/session_location.h"
#include "app/data/api/url_encode.h"

using namespace Qt::StringLiterals;

api::FailureToast product_failures::deleteTold()
{
    return api::FailureToast::followedBy(deleted).refusalAs(QString());
}

api::FailureToast product_failures::pictureTold()
{
    return api::FailureToast::on().refusalAs(pictureRefused);
}

QCoro::Task<api::Result<QList<ProductModel>>>
ProductServices::searchProducts(QString text, QString sku, QString category)
{
    api::Query query{{u"search"_s, text.trimmed()}};
    if (!sku.isEmpty())
        query.append({u"sku"_s, sku});
    if (!category.isEmpty())
        query.append({u"category"_s, category});
    query.append({u"location"_s, api::selectedLocationId()});
    return api::list<ProductModel>(u"product/search"_s, std::move(query));
}

QCoro::Task<api::Result<api::Page<ProductModel>>>
ProductServices::searchProductsV2(api::Query query)
{
    return api::page<ProductModel>(u"product/search/v2"_s, std::move(query));
}

QCoro::Task<api::Result<QList<ProductModel>>> ProductServices::getProducts()
{
    return api::list<ProductModel>(u"product"_s);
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
    return api::call<std::optional<ProductModel>>(
        u"GET"_s, api::detail::withQuery(u"product/info/"_s + catalogue_calls::segment(id), query),
        {}, &productOrNone);
}

QCoro::Task<api::Result<qint64>> ProductServices::getSku(QString locationId)
{
    return api::call<qint64>(u"GET"_s, UrlEncode::withQuery(u"product/sku"_s, u"id"_s, locationId),
                             {}, &wholeData);
}

QCoro::Task<api::Result<bool>> ProductServices::postNewProduct(QByteArray product)
{
    return catalogue_calls::acknowledged(u"POST"_s, u"product"_s, std::move(product));
}

QCoro::Task<api::Result<bool>> ProductServices::patchProduct(QByteArray product, QString id)
{
    return catalogue_calls::acknowledged(u"PATCH"_s, u"product/"_s + catalogue_calls::segment(id),
                                         std::move(product));
}

QCoro::Task<api::Result<bool>> ProductServices::deleteProduct(QString id)
{
    boost::json::object body;
    body["id"] = id.toStdString();
    const QString path = u"product/"_s + catalogue_calls::segment(id);
    const api::Result<boost::json::object> reply =
        co_await api::send(u"DELETE"_s, path, QByteArray::fromStdString(codec::encode(body)));
    if (!reply)
        co_return reply.error();
    if (!service_reply::isSuccess(*reply))
        co_return catalogue_calls::refusedBy(u"DELETE"_s, path);
    co_return true;
}

QCoro::Task<api::Result<std::optional<MediaModel>>>
ProductServices::productImageUpload(QString data, QString filePath)
{
    const api::Result<boost::json::object> reply = co_await ApiReq::postFormData(
        u"files"_s, u"theFile"_s, std::move(filePath), std::move(data), u"POST"_s);
    if (!reply)
        co_return reply.error();
    if (!service_reply::isNotFalse(*reply))
        co_return catalogue_calls::refusedBy(u"POST"_s, u"files"_s);
    co_return catalogue_calls::dataOrNone<MediaModel>(u"POST"_s, u"files"_s, *reply);
}

QCoro::Task<api::Result<QList<BrandModel>>> ProductServices::getBrands()
{
    return api::list<BrandModel>(u"brand"_s);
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
    return api::list<UnitModel>(u"unit"_s, {{u"search"_s, text.trimmed()}});
}

QCoro::Task<api::Result<QList<VariationModel>>> ProductServices::getVariation()
{
    return api::list<VariationModel>(u"variation"_s);
}

QCoro::Task<api::Result<bool>> ProductServices::postVariation(QByteArray variation)
{
    return catalogue_calls::granted(u"POST"_s, u"variation"_s, std::move(variation));
}

QCoro::Task<api::Result<bool>> ProductServices::updateVariation(QByteArray variation)
{
    return catalogue_calls::granted(u"PATCH"_s, u"variation"_s, std::move(variation));
}

QCoro::Task<api::Result<bool>> ProductServices::createVariationItem(QByteArray line)
{
    return catalogue_calls::acknowledged(u"PATCH"_s, u"product/variation/create"_s,
                                         std::move(line));
}

QCoro::Task<api::Result<bool>> ProductServices::updateVariationItem(QString lineId, QByteArray line)
{
    return catalogue_calls::acknowledged(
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
    return api::call<QList<ProductVariationModel>>(
        u"GET"_s, api::detail::withQuery(u"product/variation/search"_s, query), {}, &linesOf);
}

QCoro::Task<api::Result<bool>> ProductServices::importProducts(QString filePath, QString data)
{
    const api::Result<boost::json::object> reply = co_await ApiReq::postFormData(
        u"product/import"_s, u"theCsv"_s, std::move(filePath), std::move(data), u"POST"_s);
    if (!reply)
        co_return reply.error();
    // A 200 that does not grant the import says why in its "response": a refusal, not an
    // import, or the user would take the products for imported.
    if (!service_reply::isSuccess(*reply))
        co_return service_reply::refusal(u"POST"_s, *reply);
    co_return true;
}

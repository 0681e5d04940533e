#pragma once

#include "app/data/api/base_api.h"
#include "app/data/api/paged.h"
#include "app/data/models/brand_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/unit_model.h"

#include <optional>

// The products of the catalogue, their brands, units, variation masters and variation lines.
// Every failure comes back untold, for the screen, list or picker over the call to tell once:
// the client's text, then product_failures' name of what failed where the call has one. Bodies
// are the caller's JSON texts, sent as they are; `location` is the session's selected location
// at the moment of the call.
namespace api {
class FailureToast;
}

namespace product_failures {
inline const QString sku = QStringLiteral("Sku Fetching Failed");
inline const QString deleted = QStringLiteral("Product Delete Failed");
inline const QString pictureRefused = QStringLiteral("Update Failed");
inline const QString variationCreated = QStringLiteral("Variation Creating Failed");
inline const QString variationUpdated = QStringLiteral("Variation Update Failed");
inline const QString brandCreated = QStringLiteral("Brand Creating Failed");
inline const QString brandUpdated = QStringLiteral("Brand Update Failed");

// A failed delete: the client's text, then "Product Delete Failed"; the server's refusal
// ("success" not true) by nothing, the product kept.
api::FailureToast deleteTold();
// A failed picture upload: the client's text; the server's refusal by "Update Failed" alone.
api::FailureToast pictureTold();
} // namespace product_failures

class ProductServices
{
public:
    // GET "product/search?search=<text trimmed>[&sku=<sku>][&category=<category>]&location=":
    // the matching products.
    static QCoro::Task<api::Result<QList<ProductModel>>>
    searchProducts(QString text, QString sku = {}, QString category = {});
    // GET "product/search/v2?<query>" with the caller's query in its order: one page of products,
    // read off the UI thread.
    static QCoro::Task<api::Result<api::Page<ProductModel>>> searchProductsV2(api::Query query);
    // GET "product".
    static QCoro::Task<api::Result<QList<ProductModel>>> getProducts();
    // GET "product/info/<id>?<query>": the product; nothing when its "data" is null.
    static QCoro::Task<api::Result<std::optional<ProductModel>>> getProductData(QString id,
                                                                                api::Query query);
    // GET "product/sku?id=<location>": the next free SKU number of the location (a failure
    // named product_failures::sku).
    static QCoro::Task<api::Result<qint64>> getSku(QString locationId);
    // POST "product"; true once the server answered.
    static QCoro::Task<api::Result<bool>> postNewProduct(QByteArray product);
    // PATCH "product/<id>"; true once the server answered.
    static QCoro::Task<api::Result<bool>> patchProduct(QByteArray product, QString id);
    // DELETE "product/<id>" {"id"}: true when the server says "success": true; any other reply
    // is a refusal (catalogue_calls::refusedBy), told as product_failures::deleteTold says.
    static QCoro::Task<api::Result<bool>> deleteProduct(QString id);
    // Multipart POST "files": the file under "theFile", `data` ({"folder": "products"}) in
    // "data". The stored file; nothing when its "data" is null; a refusal when the server says
    // "success": false (told as product_failures::pictureTold says).
    static QCoro::Task<api::Result<std::optional<MediaModel>>> productImageUpload(QString data,
                                                                                  QString filePath);
    // GET "brand".
    static QCoro::Task<api::Result<QList<BrandModel>>> getBrands();
    // POST "brand" {"name"}: the brand made (a failure untold: product_failures::brandCreated).
    static QCoro::Task<api::Result<BrandModel>> postBrand(QByteArray brand);
    // PATCH "brand" {"name", "id"}: the brand as changed (a failure untold: brandUpdated).
    static QCoro::Task<api::Result<BrandModel>> editBrand(QByteArray brand);
    // GET "unit?search=<text trimmed>".
    static QCoro::Task<api::Result<QList<UnitModel>>> getUnits(QString text);
    // GET "variation": the variation masters; a failure untold (the list tells it).
    static QCoro::Task<api::Result<QList<VariationModel>>> getVariation();
    // POST and PATCH "variation": true only for "success": true; a failure untold (its page tells
    // product_failures::variationCreated or variationUpdated after the client's text).
    static QCoro::Task<api::Result<bool>> postVariation(QByteArray variation);
    static QCoro::Task<api::Result<bool>> updateVariation(QByteArray variation);
    // PATCH "product/variation/create" and "product/variation/update/<line id>"; true once the
    // server answered.
    static QCoro::Task<api::Result<bool>> createVariationItem(QByteArray line);
    static QCoro::Task<api::Result<bool>> updateVariationItem(QString lineId, QByteArray line);
    // GET "product/variation/search?search=&availablity=inStock&location=&productId=": the
    // product's lines in stock here; entries that are bare ids are left out.
    static QCoro::Task<api::Result<QList<ProductVariationModel>>>
    searchProductVariations(QString productId);
    // The same at `locationId` (a production voucher's source, not the location selected).
    static QCoro::Task<api::Result<QList<ProductVariationModel>>>
    searchProductVariationsAt(QString productId, QString locationId);
    // Multipart POST "product/import": the file under "theCsv", `data` in "data"; true only for
    // "success": true. A reply that does not say so is the server's refusal, with its
    // "response".
    static QCoro::Task<api::Result<bool>> importProducts(QString filePath, QString data);
};

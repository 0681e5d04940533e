#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/brand_model.h"
#include "app/data/models/category_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/tax_scheme_model.h"
#include "app/data/models/unit_model.h"
#include "app/data/models/warranty_model.h"

// Other record files have a `Location` and a `ComboLine` of their own.
namespace product_model {
struct ComboLine;

// The product at one business location. Its stock is a whole number, unlike the product's.
struct Location
{
    std::optional<QString> location; // the business location's id
    std::optional<qint64> inStock;
    std::optional<QString> id;

    template<typename M = Location>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("location", &M::location), field("inStock", &M::inStock),
                             field("_id", &M::id));
    }
    CODEC_RECORD(Location);
};

} // namespace product_model

// One item of the catalogue, a good or a service. `type` is "Product" or "Service",
// `stockManagementMethod` "Normal" or "Batch", `salePriceTaxType` "Inclusive" or "Exclusive".
// The four flags without which the server's product is unusable are required: a product
// missing one fails its read and every record and list that nests it.
struct ProductModel
{
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location; // a business location's id
    std::optional<QList<product_model::Location>> locations;
    std::optional<QString> sku;
    std::optional<QString> name;
    std::optional<QString> name2; // the second name labels print
    std::optional<QString> description;
    bool isStockManaged = false;
    std::optional<double> openingStock;
    std::optional<double> inStock;
    std::optional<qint64> alertQuantity;
    bool isEnabled = false;
    std::optional<bool> isFeatured;
    std::optional<CategoryModel> category;
    bool isVariable = false;
    bool isPriceFixed = false;
    std::optional<WarrantyModel> warranty;
    std::optional<QList<VariationModel>> variations;
    std::optional<QList<ProductVariationModel>> variationLines;
    std::optional<BrandModel> brand;
    std::optional<UnitModel> unit;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;
    std::optional<bool> isCombo;
    std::optional<bool> isDigitalMenu;
    QList<product_model::ComboLine> comboLines;
    QList<QString> images;
    QList<QString> badges;
    QList<QString> tags;
    std::optional<bool> isForExpenseOnly;
    std::optional<bool> isPosHidden;
    std::optional<QString> type;
    std::optional<QString> taxId; // HSN/SAC code
    std::optional<TaxSchemeModel> taxScheme;
    std::optional<bool> isNegativeQuantityAllowed;
    std::optional<QString> stockManagementMethod;
    std::optional<QString> salePriceTaxType;
    std::optional<bool> isExpiryDateMandatory;
    std::optional<bool> isExpiryDateEnabled;

    template<typename M = ProductModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("business", &M::business), field("location", &M::location),
            field("locations", &M::locations), field("sku", &M::sku), field("name", &M::name),
            field("name2", &M::name2), field("description", &M::description),
            field("isStockManaged", &M::isStockManaged), field("inStock", &M::inStock),
            field("openingStock", &M::openingStock), field("alertQuantity", &M::alertQuantity),
            field("isEnabled", &M::isEnabled), field("isFeatured", &M::isFeatured),
            field("category", &M::category), field("isVariable", &M::isVariable),
            field("isPriceFixed", &M::isPriceFixed), field("warranty", &M::warranty),
            field("variations", &M::variations),
            field("variationLines", &M::variationLines, codec::skipIds), field("brand", &M::brand),
            field("unit", &M::unit), field("createdAt", &M::createdAt),
            field("updatedAt", &M::updatedAt), field("isCombo", &M::isCombo),
            field("isDigitalMenu", &M::isDigitalMenu),
            field("comboLines", &M::comboLines, codec::emptyWhenAbsent),
            field("images", &M::images, codec::emptyWhenAbsent),
            field("badges", &M::badges, codec::emptyWhenAbsent),
            field("tags", &M::tags, codec::emptyWhenAbsent),
            field("isForExpenseOnly", &M::isForExpenseOnly), field("isPosHidden", &M::isPosHidden),
            field("type", &M::type), field("taxId", &M::taxId), field("taxScheme", &M::taxScheme),
            field("isNegativeQuantityAllowed", &M::isNegativeQuantityAllowed),
            field("stockManagementMethod", &M::stockManagementMethod, codec::byDefault(u"Normal")),
            field("salePriceTaxType", &M::salePriceTaxType, codec::byDefault(u"Inclusive"),
                  codec::nullWrittenAs(u"Inclusive")),
            field("isExpiryDateMandatory", &M::isExpiryDateMandatory),
            field("isExpiryDateEnabled", &M::isExpiryDateEnabled));
    }
    CODEC_RECORD(ProductModel);
};

namespace product_model {

// One component of a combo product.
struct ComboLine
{
    std::optional<ProductModel> product;
    std::optional<ProductVariationModel> variation_id;
    std::optional<double> quantity;
    std::optional<double> unitMrp;
    std::optional<double> unit_price;
    std::optional<double> item_tax;
    std::optional<double> purchasePriceExc;
    std::optional<QString> productName;

    template<typename M = ComboLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("product", &M::product), field("variation_id", &M::variation_id),
                             field("quantity", &M::quantity), field("unitMrp", &M::unitMrp),
                             field("unit_price", &M::unit_price), field("item_tax", &M::item_tax),
                             field("purchasePriceExc", &M::purchasePriceExc),
                             field("productName", &M::productName));
    }
    CODEC_RECORD(ComboLine);
};

} // namespace product_model

QList<ProductModel> productModelsFromJson(std::string_view text);

ProductModel productModelFromJson(std::string_view text);

std::string productModelToJson(const ProductModel &product);

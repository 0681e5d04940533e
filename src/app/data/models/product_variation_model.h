#pragma once

#include "app/data/json/codec.h"

// A variation type master: a name and its allowed values.
struct VariationModel
{
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> name;
    QList<QString> itemLines; // the allowed values
    std::optional<bool> isFixed;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;
    std::optional<QString> uId;

    template<typename M = VariationModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("uId", &M::uId),
                             field("business", &M::business), field("name", &M::name),
                             field("itemLines", &M::itemLines, codec::emptyWhenAbsent),
                             field("isFixed", &M::isFixed), field("createdAt", &M::createdAt),
                             field("updatedAt", &M::updatedAt));
    }
    CODEC_RECORD(VariationModel);
};

// The production voucher file has a `Variation` of its own.
namespace product_variation_model {

// One of a variation line's three values: the variation type (under the key "id") and the value
// chosen.
struct Variation
{
    std::optional<VariationModel> id;
    std::optional<QString> value;

    template<typename M = Variation>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("id", &M::id), field("value", &M::value));
    }
    CODEC_RECORD(Variation);
};

// The line's price in one price group.
struct PriceGroupLines
{
    std::optional<QString> group; // the price group's id
    std::optional<double> price;

    template<typename M = PriceGroupLines>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("group", &M::group), field("price", &M::price));
    }
    CODEC_RECORD(PriceGroupLines);
};

} // namespace product_variation_model

// One variation line of a product: up to three variation values at one location, optionally one
// batch, with its stock and prices. The four prices may arrive as texts ("120.50"); they are
// written back as numbers.
struct ProductVariationModel
{
    std::optional<product_variation_model::Variation> variation1;
    std::optional<product_variation_model::Variation> variation2;
    std::optional<product_variation_model::Variation> variation3;
    std::optional<QString> location;
    std::optional<QString> id;
    std::optional<QString> batchId;
    std::optional<QString> business;
    std::optional<QString> financialYear;
    std::optional<double> inStock;
    std::optional<double> openingStock;
    std::optional<QString> subSku;
    std::optional<double> purchasePriceExc; // before tax
    std::optional<double> purchasePriceTax; // the tax on it
    std::optional<double> mrpInc;           // maximum retail price with tax
    std::optional<double> purchaseQty;
    std::optional<double> landedCost;
    std::optional<double> addCharges;
    std::optional<DateTimeValue> expiresOn;
    std::optional<double> salePriceInc; // with tax
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;
    std::optional<QString> product; // the owning product's id
    std::optional<QList<product_variation_model::PriceGroupLines>> priceGroupLines;

    template<typename M = ProductVariationModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("variation1", &M::variation1), field("location", &M::location),
            field("variation2", &M::variation2), field("variation3", &M::variation3),
            field("_id", &M::id), field("batchId", &M::batchId), field("business", &M::business),
            field("financialYear", &M::financialYear), field("inStock", &M::inStock),
            field("purchaseQty", &M::purchaseQty), field("openingStock", &M::openingStock),
            field("subSku", &M::subSku),
            field("purchasePriceExc", &M::purchasePriceExc, codec::numericText),
            field("purchasePriceTax", &M::purchasePriceTax, codec::numericText),
            field("mrpInc", &M::mrpInc, codec::numericText),
            field("salePriceInc", &M::salePriceInc, codec::numericText),
            field("createdAt", &M::createdAt), field("updatedAt", &M::updatedAt),
            field("product", &M::product),
            field("priceGroupLines", &M::priceGroupLines, codec::emptyListWhenNull),
            field("landedCost", &M::landedCost), field("addCharges", &M::addCharges),
            field("expiresOn", &M::expiresOn, codec::localDate));
    }
    CODEC_RECORD(ProductVariationModel);
};

// Text elements of the list are ids of lines the server did not expand; they are left out.
// Any other element must be an object.
QList<ProductVariationModel> productVariationModelsFromJson(std::string_view text);

// Reads a list, although the name is singular.
QList<VariationModel> variationModelFromJson(std::string_view text);

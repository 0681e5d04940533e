#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/product_model.h"
#include "app/data/models/unit_model.h"

// One raw material or by-product, with its quantity per the bill's output quantity.
struct BomProductLine
{
    std::optional<ProductModel> item;
    std::optional<double> quantity;
    std::optional<double> rate;

    template<typename M = BomProductLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("item", &M::item), field("quantity", &M::quantity),
                             field("rate", &M::rate));
    }
    CODEC_RECORD(BomProductLine);
};

// What it takes to make `outQty` of a product in `outUnit`. A bill without its unit cannot be
// read.
struct BillOfMaterialModel
{
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> name;
    std::optional<QString> uId;
    std::optional<ProductModel> outProduct;
    std::optional<double> outQty;
    std::optional<UnitModel> outUnit;
    std::optional<QString> narration;
    std::optional<double> totalCost;
    std::optional<double> expensesPerUnit;
    QList<BomProductLine> rawMaterials;
    QList<BomProductLine> byproducts;

    template<typename M = BillOfMaterialModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("business", &M::business), field("name", &M::name),
            field("uId", &M::uId), field("outProduct", &M::outProduct), field("outQty", &M::outQty),
            field("outUnit", &M::outUnit, codec::required), field("narration", &M::narration),
            field("totalCost", &M::totalCost), field("expensesPerUnit", &M::expensesPerUnit),
            field("rawMaterials", &M::rawMaterials, codec::emptyWhenAbsent),
            field("byproducts", &M::byproducts, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(BillOfMaterialModel);
};

// A list, although the name is singular.
QList<BillOfMaterialModel> billOfMaterialModelFromJson(std::string_view text);

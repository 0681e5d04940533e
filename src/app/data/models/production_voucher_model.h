#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/bill_of_material_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/user_model.h"

namespace production_voucher_model {

// One batch a consumed line draws on. `availableStock` is the picker's own note of the
// batch's stock in hand: never read, never sent.
struct Variation
{
    std::optional<ProductVariationModel> variation;
    std::optional<double> quantity;
    std::optional<double> availableStock;

    template<typename M = Variation>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("variation", &M::variation), field("quantity", &M::quantity));
    }
    CODEC_RECORD(Variation);
};

// One consumed or generated line. `variationsPending` marks a consumed line whose batches do
// not yet cover its used and wasted quantity; it stays on the screen.
struct EdLine
{
    std::optional<ProductModel> item;
    QList<Variation> variations;
    std::optional<double> quantity;
    std::optional<double> wastage;
    std::optional<double> rate;
    std::optional<ProductVariationModel> variation;
    bool variationsPending = false;

    template<typename M = EdLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("item", &M::item),
                             field("variations", &M::variations, codec::emptyWhenAbsent),
                             field("quantity", &M::quantity), field("wastage", &M::wastage),
                             field("rate", &M::rate), field("variation", &M::variation));
    }
    CODEC_RECORD(EdLine);
};

} // namespace production_voucher_model

// One production run of a bill of material: materials consumed at the source location,
// products made at the target location. The two locations, the bill and both days are
// required.
struct ProductionVoucherModel
{
    std::optional<QString> business;
    std::optional<QString> id;
    std::optional<LocationModel> sourceLocation;
    std::optional<LocationModel> targetLocation;
    std::optional<QString> voucherNo;
    std::optional<DateTimeValue> startDate;
    std::optional<DateTimeValue> endDate;
    std::optional<QString> status; // such as "Completed"
    std::optional<bool> isCompleted;
    std::optional<QString> narration;
    std::optional<UserModel> staff;
    std::optional<BillOfMaterialModel> bom;
    std::optional<double> addExpenses;
    std::optional<double> totalQuantityProduced;
    std::optional<double> totalQuantityConsumed;
    std::optional<double> expensesPerUnit;
    std::optional<double> totalProductionValue;
    std::optional<double> costPerUnit;
    std::optional<double> totalCost;
    QList<production_voucher_model::EdLine> consumedLines;
    QList<production_voucher_model::EdLine> generatedLines;
    std::optional<QString> addedBy;

    template<typename M = ProductionVoucherModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("business", &M::business), field("_id", &M::id),
            field("sourceLocation", &M::sourceLocation, codec::required),
            field("targetLocation", &M::targetLocation, codec::required),
            field("voucherNo", &M::voucherNo),
            field("startDate", &M::startDate, codec::localDate, codec::required),
            field("endDate", &M::endDate, codec::localDate, codec::required),
            field("status", &M::status), field("isCompleted", &M::isCompleted),
            field("narration", &M::narration), field("staff", &M::staff),
            field("bom", &M::bom, codec::required), field("addExpenses", &M::addExpenses),
            field("totalQuantityProduced", &M::totalQuantityProduced),
            field("totalQuantityConsumed", &M::totalQuantityConsumed),
            field("expensesPerUnit", &M::expensesPerUnit),
            field("totalProductionValue", &M::totalProductionValue),
            field("costPerUnit", &M::costPerUnit), field("totalCost", &M::totalCost),
            field("consumedLines", &M::consumedLines, codec::emptyWhenAbsent),
            field("generatedLines", &M::generatedLines, codec::emptyWhenAbsent),
            field("addedBy", &M::addedBy));
    }
    CODEC_RECORD(ProductionVoucherModel);
};

// A list, although the name is singular.
QList<ProductionVoucherModel> productionVoucherModelFromJson(std::string_view text);

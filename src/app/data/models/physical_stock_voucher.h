#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"

namespace physical_stock_voucher {

// One counted variation: what was found, what the books say, and the difference at cost.
struct AdjustmentLine
{
    std::optional<ProductModel> product;
    std::optional<ProductVariationModel> variation;
    std::optional<double> physicalQuantity;
    std::optional<double> bookQuantity;
    std::optional<double> diffQuantity;
    std::optional<double> unitPurchaseCostExc;

    template<typename M = AdjustmentLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("product", &M::product), field("variation", &M::variation),
                             field("physicalQuantity", &M::physicalQuantity),
                             field("bookQuantity", &M::bookQuantity),
                             field("diffQuantity", &M::diffQuantity),
                             field("unitPurchaseCostExc", &M::unitPurchaseCostExc));
    }
    CODEC_RECORD(AdjustmentLine);
};

} // namespace physical_stock_voucher

// The result of a physical stock count at one location. `location` and `addedBy` are ids.
struct PhysicalStockVoucher
{
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> voucherNo;
    std::optional<QString> location;
    std::optional<DateTimeValue> date;
    std::optional<QString> narration;
    std::optional<double> finalTotal; // the value of the differences
    QList<physical_stock_voucher::AdjustmentLine> adjustmentLines;
    std::optional<QString> addedBy;
    std::optional<QString> voucherSeries;

    template<typename M = PhysicalStockVoucher>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("business", &M::business), field("voucherNo", &M::voucherNo),
                             field("location", &M::location),
                             field("date", &M::date, codec::localDate),
                             field("narration", &M::narration), field("finalTotal", &M::finalTotal),
                             field("adjustmentLines", &M::adjustmentLines, codec::emptyWhenAbsent),
                             field("addedBy", &M::addedBy), field("_id", &M::id),
                             field("voucherSeries", &M::voucherSeries));
    }
    CODEC_RECORD(PhysicalStockVoucher);
};

QList<PhysicalStockVoucher> stockAdjustmentVouchersFromJson(std::string_view text);

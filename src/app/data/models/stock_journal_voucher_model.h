#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"

namespace stock_journal_voucher_model {

// One variation consumed or generated.
struct ItemLine
{
    std::optional<QString> actionType; // "Consumed" or "Generated"
    std::optional<ProductModel> product;
    std::optional<ProductVariationModel> variation;
    std::optional<double> quantity;
    std::optional<double> unitPrice;
    std::optional<double> unitPurchaseCostExc;
    std::optional<double> subTotal;

    template<typename M = ItemLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("actionType", &M::actionType), field("product", &M::product),
                             field("variation", &M::variation), field("quantity", &M::quantity),
                             field("unitPrice", &M::unitPrice),
                             field("unitPurchaseCostExc", &M::unitPurchaseCostExc),
                             field("subTotal", &M::subTotal));
    }
    CODEC_RECORD(ItemLine);
};

} // namespace stock_journal_voucher_model

// Stock consumed at one location and generated at another; the locations are ids.
struct StockJournalVoucherModel
{
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> voucherNo;
    std::optional<QString> consumedLocation;
    std::optional<QString> generatedLocation;
    std::optional<DateTimeValue> date;
    std::optional<QString> voucherSeries;
    std::optional<QString> narration;
    std::optional<double> totalConsumedQuantity;
    std::optional<double> totalGeneratedQuantity;
    std::optional<double> totalConsumedValue;
    std::optional<double> totalGeneratedValue;
    QList<stock_journal_voucher_model::ItemLine> itemLines;
    std::optional<QString> addedBy;

    template<typename M = StockJournalVoucherModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("business", &M::business),
            field("voucherNo", &M::voucherNo), field("consumedLocation", &M::consumedLocation),
            field("generatedLocation", &M::generatedLocation),
            field("date", &M::date, codec::localDate), field("voucherSeries", &M::voucherSeries),
            field("narration", &M::narration),
            field("totalConsumedQuantity", &M::totalConsumedQuantity),
            field("totalGeneratedQuantity", &M::totalGeneratedQuantity),
            field("totalConsumedValue", &M::totalConsumedValue),
            field("totalGeneratedValue", &M::totalGeneratedValue),
            field("itemLines", &M::itemLines, codec::emptyWhenAbsent),
            field("addedBy", &M::addedBy));
    }
    CODEC_RECORD(StockJournalVoucherModel);
};

// A list, although the name is singular.
QList<StockJournalVoucherModel> stockJournalVoucherModelFromJson(std::string_view text);

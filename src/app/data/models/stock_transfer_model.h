#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/account_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"

namespace stock_transfer_model {

// One product moved: the variation line at the source comes whole, the one at the destination
// only as its id.
struct ItemLine
{
    std::optional<ProductModel> product;
    std::optional<ProductVariationModel> variationId; // "variation_id"
    std::optional<QString> toVariationId;             // "toVariation_id"
    std::optional<double> quantity;
    std::optional<double> unitMrp;
    std::optional<double> unitPrice;
    std::optional<double> unitPriceIncTax;
    std::optional<double> unitPriceExcTax;
    std::optional<double> itemTax; // per unit

    template<typename M = ItemLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("product", &M::product), field("toVariation_id", &M::toVariationId),
            field("variation_id", &M::variationId), field("quantity", &M::quantity),
            field("unitMrp", &M::unitMrp), field("unit_price", &M::unitPrice),
            field("unit_price_inc_tax", &M::unitPriceIncTax),
            field("unit_price_exc_tax", &M::unitPriceExcTax), field("item_tax", &M::itemTax));
    }
    CODEC_RECORD(ItemLine);
};

// A charge of the transfer booked to an account. `type` is a number, like the amounts.
struct SundryLine
{
    std::optional<AccountModel> account;
    std::optional<double> value;
    std::optional<double> type;
    std::optional<double> amount;

    template<typename M = SundryLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("account", &M::account), field("value", &M::value),
                             field("type", &M::type), field("amount", &M::amount));
    }
    CODEC_RECORD(SundryLine);
};

} // namespace stock_transfer_model

// Stock moved from one location of the business to another. The date keeps the zone its text
// names: the screen sends local midnight of the day typed, and it comes back as sent.
struct StockTransferModel
{
    std::optional<QString> business;
    std::optional<LocationModel> location;
    std::optional<DateTimeValue> date;
    std::optional<AccountModel> addedBy;
    std::optional<QString> financialYear;
    std::optional<LocationModel> toLocation;
    std::optional<QString> voucherNo;
    std::optional<double> taxableValue;
    std::optional<double> taxValue;
    std::optional<QString> gstType;
    std::optional<double> finalTotal;
    std::optional<QString> staffNote;
    QList<stock_transfer_model::ItemLine> itemLines;
    QList<stock_transfer_model::SundryLine> sundryLines;
    std::optional<QString> id;

    template<typename M = StockTransferModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("business", &M::business), field("location", &M::location),
            field("date", &M::date), field("addedBy", &M::addedBy),
            field("financialYear", &M::financialYear), field("toLocation", &M::toLocation),
            field("voucherNo", &M::voucherNo), field("taxableValue", &M::taxableValue),
            field("taxValue", &M::taxValue), field("gstType", &M::gstType),
            field("finalTotal", &M::finalTotal), field("staffNote", &M::staffNote),
            field("itemLines", &M::itemLines, codec::emptyWhenAbsent),
            field("sundryLines", &M::sundryLines, codec::emptyWhenAbsent), field("_id", &M::id));
    }
    CODEC_RECORD(StockTransferModel);
};

// A list, although the name is singular.
QList<StockTransferModel> stockTransferModelFromJson(std::string_view text);

std::string stockTransferModelToJson(const StockTransferModel &transfer);

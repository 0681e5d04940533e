#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/product_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/user_model.h"

namespace landed_cost_voucher_model {

// One purchase taken into the voucher; `purchaseVoucherId` holds the whole purchase.
struct VoucherLine
{
    std::optional<QString> voucherId;
    std::optional<QString> voucherNo;
    std::optional<QString> voucherType; // "Purchase Invoice"
    std::optional<PurchaseModel> purchaseVoucherId;
    std::optional<QString> accountId; // the supplier's account
    std::optional<double> amount;
    std::optional<QString> narration;

    template<typename M = VoucherLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("voucherId", &M::voucherId), field("voucherNo", &M::voucherNo),
                             field("voucherType", &M::voucherType),
                             field("purchaseVoucherId", &M::purchaseVoucherId),
                             field("accountId", &M::accountId), field("amount", &M::amount),
                             field("narration", &M::narration));
    }
    CODEC_RECORD(VoucherLine);
};

// One stock item of the purchases, with the cost the charges add per unit.
struct ItemLine
{
    std::optional<ProductModel> product;
    QList<QString> variations; // variation ids
    std::optional<double> quantity;
    std::optional<double> purchasePriceExc;
    std::optional<double> addCharges;
    std::optional<double> landedCost; // purchasePriceExc plus addCharges

    template<typename M = ItemLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("product", &M::product),
            field("variations", &M::variations, codec::emptyWhenAbsent),
            field("quantity", &M::quantity), field("purchasePriceExc", &M::purchasePriceExc),
            field("addCharges", &M::addCharges), field("landedCost", &M::landedCost));
    }
    CODEC_RECORD(ItemLine);
};

} // namespace landed_cost_voucher_model

// Charges spread over the items of a set of purchases as cost per unit.
struct LandedCostVoucherModel
{
    std::optional<QString> id;
    std::optional<QString> location;
    std::optional<DateTimeValue> date;
    std::optional<QString> voucherNo;
    std::optional<QString> voucherSeries;
    std::optional<QString> narration;
    std::optional<double> finalTotal;
    std::optional<UserModel> addedBy;
    std::optional<QString> amountDistributionMethod; // "Quantity", "Amount" or "Manual"
    QList<landed_cost_voucher_model::VoucherLine> voucherLines;
    QList<landed_cost_voucher_model::ItemLine> itemLines;
    QList<TransactionModel> sundryLines;
    std::optional<double> totalItems;
    std::optional<double> totalQty;

    template<typename M = LandedCostVoucherModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("location", &M::location),
            field("date", &M::date, codec::localDate), field("voucherNo", &M::voucherNo),
            field("voucherSeries", &M::voucherSeries), field("narration", &M::narration),
            field("finalTotal", &M::finalTotal), field("addedBy", &M::addedBy),
            field("amountDistributionMethod", &M::amountDistributionMethod),
            field("voucherLines", &M::voucherLines, codec::emptyWhenAbsent),
            field("itemLines", &M::itemLines, codec::emptyWhenAbsent),
            field("sundryLines", &M::sundryLines, codec::emptyWhenAbsent),
            field("totalItems", &M::totalItems), field("totalQty", &M::totalQty));
    }
    CODEC_RECORD(LandedCostVoucherModel);
};

// A list, although the name is singular.
QList<LandedCostVoucherModel> landedCostVoucherModelFromJson(std::string_view text);

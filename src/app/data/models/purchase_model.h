#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/account_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/transaction_model.h"

// A purchase's lines differ from a sale's: the quantity bought per variation comes from the
// server in `variationLines`, the screens fill `variations`.
namespace purchase_model {

// The quantity bought of one product variation. Never built by a screen: only read.
struct VariationLinePurchase
{
    QString id;
    double quantity = 0;

    template<typename M = VariationLinePurchase>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("id", &M::id), field("quantity", &M::quantity));
    }
    CODEC_RECORD(VariationLinePurchase);
};

// One product line of a purchase. `variations` given as bare ids are left out, so a list of ids
// reads as an empty list.
struct ItemLine
{
    std::optional<ProductModel> product;
    std::optional<QList<ProductVariationModel>> variations;
    std::optional<QString> id;
    std::optional<double> qty;
    std::optional<double> unitPrice;
    std::optional<double> unitMrp;
    std::optional<double> unitPriceIncTax;
    std::optional<double> unitPriceExcTax;
    std::optional<double> itemTax;
    QList<VariationLinePurchase> variationLines;

    template<typename M = ItemLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("product", &M::product), field("variations", &M::variations, codec::skipIds),
            field("_id", &M::id), field("qty", &M::qty), field("unit_price", &M::unitPrice),
            field("unitMrp", &M::unitMrp), field("unit_price_inc_tax", &M::unitPriceIncTax),
            field("unit_price_exc_tax", &M::unitPriceExcTax), field("item_tax", &M::itemTax),
            field("variationLines", &M::variationLines, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(ItemLine);
};

} // namespace purchase_model

// A purchase, a purchase return, an expense purchase or its return. Only the two flags are
// required. `amoundPaid` (so spelt) is sent with a new purchase and never read back.
struct PurchaseModel
{
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<QString> addedBy;
    std::optional<double> purchaseReturnTotal;
    std::optional<DateTimeValue> purchaseDate;
    std::optional<DateTimeValue> refDate;
    std::optional<QString> financialYear;
    std::optional<AccountModel> supplier;
    bool isPurchaseReturn = false;
    std::optional<QString> status;
    std::optional<QString> type; // "Purchase" or "Return"
    std::optional<QString> paymentStatus;
    bool isPaid = false;
    std::optional<QString> voucherNo;
    std::optional<QString> refNo;
    std::optional<double> taxableValue;
    std::optional<double> freightCharges;
    std::optional<double> taxValue;
    std::optional<QString> gstType; // "LGST", "IGST", "Domestic" or a type without tax
    std::optional<double> discount;
    std::optional<double> subTotal;
    std::optional<double> finalTotal;
    std::optional<double> dueAmount;
    std::optional<double> roundOffAmount;
    std::optional<QString> staffNote;
    std::optional<QList<purchase_model::ItemLine>> itemLines;
    std::optional<QList<TransactionModel>> paymentLines;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;
    std::optional<QString> returnPurchaseId;
    std::optional<QString> ogPurchaseId; // the purchase a return returns
    std::optional<double> amoundPaid;
    QList<transaction_model::ProjectLine> projectLines;
    std::optional<sale_model::TaxData> taxData;
    std::optional<QString> voucherSeries;

    template<typename M = PurchaseModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("business", &M::business), field("location", &M::location),
            field("addedBy", &M::addedBy), field("purchaseReturnTotal", &M::purchaseReturnTotal),
            field("purchaseDate", &M::purchaseDate, codec::localDate),
            field("refDate", &M::refDate, codec::localDate),
            field("financialYear", &M::financialYear), field("supplier", &M::supplier),
            field("isPurchaseReturn", &M::isPurchaseReturn), field("status", &M::status),
            field("type", &M::type), field("paymentStatus", &M::paymentStatus),
            field("isPaid", &M::isPaid), field("voucherNo", &M::voucherNo),
            field("refNo", &M::refNo), field("taxableValue", &M::taxableValue),
            field("freightCharges", &M::freightCharges), field("taxValue", &M::taxValue),
            field("gstType", &M::gstType), field("discount", &M::discount),
            field("subTotal", &M::subTotal), field("finalTotal", &M::finalTotal),
            field("dueAmount", &M::dueAmount), field("roundOffAmount", &M::roundOffAmount),
            field("staffNote", &M::staffNote), field("itemLines", &M::itemLines),
            field("paymentLines", &M::paymentLines), field("createdAt", &M::createdAt),
            field("updatedAt", &M::updatedAt), field("returnPurchaseId", &M::returnPurchaseId),
            field("ogPurchaseId", &M::ogPurchaseId),
            field("amoundPaid", &M::amoundPaid, codec::writeOnly),
            field("projectLines", &M::projectLines, codec::emptyWhenAbsent),
            field("taxData", &M::taxData), field("voucherSeries", &M::voucherSeries));
    }
    CODEC_RECORD(PurchaseModel);
};

QList<PurchaseModel> purchaseModelsFromJson(std::string_view text);

PurchaseModel purchaseModelFromJson(std::string_view text);

std::string purchaseModelToJson(const PurchaseModel &purchase);

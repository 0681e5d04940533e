#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"

// The line and tax records that sales, returns, orders, quotations and purchases share. The
// quotation and the booking have item lines of their own; the namespace tells them apart.
namespace sale_model {

// The profit figures of one line, filled in by the server.
struct ItemProfitData
{
    double taxInput = 0;
    double taxPayable = 0;
    double purchaseCost = 0;
    double grossProfit = 0;
    double netProfit = 0;

    static constexpr auto fields()
    {
        using codec::field;
        using M = ItemProfitData;
        return codec::fields(field("taxInput", &M::taxInput), field("taxPayable", &M::taxPayable),
                             field("purchaseCost", &M::purchaseCost),
                             field("grossProfit", &M::grossProfit),
                             field("netProfit", &M::netProfit));
    }
    CODEC_RECORD(ItemProfitData);
};

// One product line of a sale or an order. The prices are per unit; `item_tax` is the tax of the
// whole line. The screens give a line built without a choice an empty note.
struct ItemLine
{
    std::optional<ProductModel> product;
    std::optional<ProductVariationModel> variationId; // "variation_id"
    double quantity = 0;
    double unitPriceBeforeDiscount = 0;
    double unitPrice = 0;
    double unitMrp = 0;
    QString lineDiscountType;      // "fixed" where the user chose none
    double lineDiscountAmount = 0; // per unit
    std::optional<double> unitPurchasePrice;
    double unitPriceIncTax = 0;
    double unitPriceExcTax = 0;
    double itemTax = 0;
    QString sellLineNote;
    std::optional<bool> isHidden;
    std::optional<QString> id;
    std::optional<QString> staff; // the staff member credited with the line
    std::optional<ItemProfitData> profitData;

    static constexpr auto fields()
    {
        using codec::field;
        using M = ItemLine;
        return codec::fields(
            field("isHidden", &M::isHidden), field("product", &M::product),
            field("variation_id", &M::variationId), field("quantity", &M::quantity),
            field("unit_price_before_discount", &M::unitPriceBeforeDiscount),
            field("unit_price", &M::unitPrice), field("unit_purchase_price", &M::unitPurchasePrice),
            field("unitMrp", &M::unitMrp), field("line_discount_type", &M::lineDiscountType),
            field("line_discount_amount", &M::lineDiscountAmount),
            field("unit_price_inc_tax", &M::unitPriceIncTax),
            field("unit_price_exc_tax", &M::unitPriceExcTax), field("item_tax", &M::itemTax),
            field("sell_line_note", &M::sellLineNote), field("_id", &M::id),
            field("staff", &M::staff), field("profitData", &M::profitData));
    }
    CODEC_RECORD(ItemLine);
};

// One printed tax line: "SGST" and "CGST" halves, or one "IGST" line, per rate.
struct TaxLine
{
    std::optional<QString> title;
    std::optional<double> amount;
    std::optional<double> percentage;

    static constexpr auto fields()
    {
        using codec::field;
        using M = TaxLine;
        return codec::fields(field("title", &M::title), field("amount", &M::amount),
                             field("percentage", &M::percentage));
    }
    CODEC_RECORD(TaxLine);
};

// The totals of one tax identifier over a document's lines.
struct TaxIdSummary
{
    std::optional<QString> taxId;
    std::optional<double> taxPercentage;
    std::optional<double> taxableAmount;
    std::optional<double> taxAmount;

    static constexpr auto fields()
    {
        using codec::field;
        using M = TaxIdSummary;
        return codec::fields(field("taxId", &M::taxId), field("taxPercentage", &M::taxPercentage),
                             field("taxableAmount", &M::taxableAmount),
                             field("taxAmount", &M::taxAmount));
    }
    CODEC_RECORD(TaxIdSummary);
};

// The tax block of a document. Built empty it is the block of a document without tax; its two
// lists are always written as lists.
struct TaxData
{
    std::optional<double> totalTaxableAmount;
    std::optional<double> totalTaxAmount;
    QList<TaxIdSummary> taxIdSummary;
    QList<TaxLine> taxLines;
    std::optional<QString> placeOfSupply;
    std::optional<QString> stateCode;
    std::optional<QString> customerTreatment; // "B2C" when the document has none
    std::optional<QString> taxTreatment;      // "LGST", "IGST", "Domestic" or a type without tax
    std::optional<QString> taxMode;           // "VAT" for "Domestic", "GST" otherwise
    std::optional<QString> eWayBillNo;

    static constexpr auto fields()
    {
        using codec::field;
        using M = TaxData;
        return codec::fields(field("totalTaxableAmount", &M::totalTaxableAmount),
                             field("totalTaxAmount", &M::totalTaxAmount),
                             field("taxIdSummary", &M::taxIdSummary, codec::emptyWhenAbsent),
                             field("taxLines", &M::taxLines, codec::emptyWhenAbsent),
                             field("placeOfSupply", &M::placeOfSupply),
                             field("stateCode", &M::stateCode),
                             field("customerTreatment", &M::customerTreatment),
                             field("taxTreatment", &M::taxTreatment), field("taxMode", &M::taxMode),
                             field("eWayBillNo", &M::eWayBillNo));
    }
    CODEC_RECORD(TaxData);
};

} // namespace sale_model

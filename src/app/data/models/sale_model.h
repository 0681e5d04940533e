#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/account_model.h"
#include "app/data/models/day_register_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/user_model.h"

// A sale nests the order it settles, and an order links the sale made from it.
struct OrderModel;
struct JobSheetModel;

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

    template<typename M = ItemProfitData>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("taxInput", &M::taxInput), field("taxPayable", &M::taxPayable),
                             field("purchaseCost", &M::purchaseCost),
                             field("grossProfit", &M::grossProfit),
                             field("netProfit", &M::netProfit));
    }
    CODEC_RECORD(ItemProfitData);
};

// One product line of a sale or an order. The prices are per unit; `item_tax` is the tax of the
// whole line. The screens give a line built without a choice an empty note. A line sent without
// its quantity or unit price reads them as 0, so the reports count it at 0 instead of refusing
// the whole reply.
struct ItemLine
{
    std::optional<ProductModel> product;
    codec::Box<ProductVariationModel> variationId; // "variation_id"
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

    template<typename M = ItemLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("isHidden", &M::isHidden), field("product", &M::product),
            field("variation_id", &M::variationId),
            field("quantity", &M::quantity, codec::byDefault(0.0)),
            field("unit_price_before_discount", &M::unitPriceBeforeDiscount),
            field("unit_price", &M::unitPrice, codec::byDefault(0.0)),
            field("unit_purchase_price", &M::unitPurchasePrice), field("unitMrp", &M::unitMrp),
            field("line_discount_type", &M::lineDiscountType),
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

    template<typename M = TaxLine>
    static constexpr auto fields()
    {
        using codec::field;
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

    template<typename M = TaxIdSummary>
    static constexpr auto fields()
    {
        using codec::field;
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

    template<typename M = TaxData>
    static constexpr auto fields()
    {
        using codec::field;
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

// The delivery address of a sale or quotation.
struct ShippingAddress
{
    std::optional<QString> address1;
    std::optional<QString> address2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> country;
    std::optional<QString> pincode;
    std::optional<QString> stateCode;

    template<typename M = ShippingAddress>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("address1", &M::address1), field("address2", &M::address2),
                             field("city", &M::city), field("state", &M::state),
                             field("country", &M::country), field("pincode", &M::pincode),
                             field("stateCode", &M::stateCode));
    }
    CODEC_RECORD(ShippingAddress);
};

// Another document the invoice refers to: the customer's purchase order or the delivery note.
struct PurchaseOrder
{
    std::optional<QString> voucherNo;
    std::optional<DateTimeValue> date;
    std::optional<QString> note;

    template<typename M = PurchaseOrder>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("voucherNo", &M::voucherNo),
                             field("date", &M::date, codec::localDate), field("note", &M::note));
    }
    CODEC_RECORD(PurchaseOrder);
};

// A return made against the sale. Its id key is "id", and its date is a text kept as it came.
struct SaleReturnLines
{
    std::optional<QString> id;
    std::optional<double> amount;
    std::optional<QString> voucherNo;
    std::optional<QString> date;
    std::optional<QString> addedBy;

    template<typename M = SaleReturnLines>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("id", &M::id), field("amount", &M::amount),
                             field("voucherNo", &M::voucherNo), field("date", &M::date),
                             field("addedBy", &M::addedBy));
    }
    CODEC_RECORD(SaleReturnLines);
};

// The sale's profit totals, filled in by the server.
struct ProfitData
{
    std::optional<double> totalTaxInput;
    std::optional<double> totalPurchaseCostInc;
    std::optional<double> totalGrossProfit;
    std::optional<double> totalNetProfit;
    std::optional<double> taxPayable;

    template<typename M = ProfitData>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("totalTaxInput", &M::totalTaxInput),
                             field("totalPurchaseCostInc", &M::totalPurchaseCostInc),
                             field("totalGrossProfit", &M::totalGrossProfit),
                             field("taxPayable", &M::taxPayable),
                             field("totalNetProfit", &M::totalNetProfit));
    }
    CODEC_RECORD(ProfitData);
};

} // namespace sale_model

// One sales document: an invoice, a draft, a return (with the returned sale in `ogSaleId`), or
// the sale view of a quotation. Thirteen fields are never empty: a sale without them fails its
// read. `uId` is the server's public id: read, never sent back. `amoundPaid` (so spelt) is sent
// with a new sale and never read.
struct SaleModel
{
    std::optional<QString> id;
    std::optional<QString> addedBy; // the user's id
    std::optional<QString> uId;
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<QString> draftId;
    std::optional<QString> financialYear;
    std::optional<AccountModel> customer;
    bool isSaleReturn = false;
    QString status; // "final", "draft" or ""
    bool isQuotation = false;
    QString paymentStatus; // "due", "paid" or ""
    bool isPaid = false;
    std::optional<QString> invoiceNo;
    std::optional<QString> refNo;
    double taxableValue = 0;
    std::optional<double> freightCharges;
    std::optional<double> saleReturnTotal;
    double taxValue = 0;
    double discount = 0;
    double finalTotal = 0;
    std::optional<double> subTotal;
    double dueAmount = 0;
    double roundOffAmount = 0;
    std::optional<QString> staffNote;
    std::optional<QList<sale_model::ItemLine>> itemLines;
    std::optional<QList<TransactionModel>> paymentLines;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;
    std::optional<QString> gstType; // "LGST", "IGST", "Domestic" or a type without tax
    std::optional<QString> taxType;
    std::optional<double> amoundPaid;
    QString saleType; // "Sales", "Return", "Quotation" or ""
    DateTimeValue saleDate;
    codec::Box<SaleModel> ogSaleId; // the sale a return returns
    codec::Box<DayRegisterModel> dayRegister;
    std::optional<bool> isForRepair;
    std::optional<QString> jobSheetId;
    std::optional<QString> jobSheetNo;
    std::optional<bool> isForOrder;
    codec::Box<UserModel> staff;
    codec::Box<OrderModel> order; // the order the sale settles
    codec::Box<ProjectModel> projectId;
    std::optional<bool> isForProject;
    std::optional<sale_model::TaxData> taxData;
    codec::Box<sale_model::ShippingAddress> shippingAddress;
    std::optional<QString> voucherSeries;
    std::optional<QList<sale_model::SaleReturnLines>> saleReturnLines;
    std::optional<sale_model::PurchaseOrder> purchaseOrder;
    std::optional<sale_model::PurchaseOrder> deliveryNote;
    std::optional<sale_model::ProfitData> profitData;
    codec::Box<JobSheetModel> jobSheetData; // the job sheet invoiced

    template<typename M = SaleModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("addedBy", &M::addedBy), field("business", &M::business),
            field("order", &M::order), field("draftId", &M::draftId),
            field("location", &M::location), field("financialYear", &M::financialYear),
            field("customer", &M::customer), field("isForOrder", &M::isForOrder),
            field("isSaleReturn", &M::isSaleReturn), field("status", &M::status),
            field("isQuotation", &M::isQuotation), field("paymentStatus", &M::paymentStatus),
            field("isPaid", &M::isPaid), field("invoiceNo", &M::invoiceNo),
            field("gstType", &M::gstType), field("taxType", &M::taxType), field("refNo", &M::refNo),
            field("saleType", &M::saleType), field("taxableValue", &M::taxableValue),
            field("taxValue", &M::taxValue), field("saleReturnTotal", &M::saleReturnTotal),
            field("jobSheetNo", &M::jobSheetNo), field("discount", &M::discount),
            field("finalTotal", &M::finalTotal), field("subTotal", &M::subTotal),
            field("dueAmount", &M::dueAmount), field("roundOffAmount", &M::roundOffAmount),
            field("freightCharges", &M::freightCharges), field("staffNote", &M::staffNote),
            field("amoundPaid", &M::amoundPaid, codec::writeOnly),
            field("itemLines", &M::itemLines), field("paymentLines", &M::paymentLines),
            field("createdAt", &M::createdAt, codec::localDate),
            field("updatedAt", &M::updatedAt, codec::localDate),
            field("saleDate", &M::saleDate, codec::localDate), field("ogSaleId", &M::ogSaleId),
            field("dayRegister", &M::dayRegister), field("jobSheetId", &M::jobSheetId),
            field("isForRepair", &M::isForRepair), field("staff", &M::staff),
            field("isForProject", &M::isForProject), field("projectId", &M::projectId),
            field("taxData", &M::taxData), field("shippingAddress", &M::shippingAddress),
            field("voucherSeries", &M::voucherSeries),
            field("saleReturnLines", &M::saleReturnLines),
            field("purchaseOrder", &M::purchaseOrder), field("deliveryNote", &M::deliveryNote),
            field("profitData", &M::profitData), field("jobSheetData", &M::jobSheetData),
            field("uId", &M::uId, codec::readOnly));
    }
    CODEC_RECORD(SaleModel);
};

// The order is completed here, so that a sale can be copied, compared and destroyed wherever
// this file is included.
#include "app/data/models/order_model.h"
// The job sheet holds its invoice, so it is completed after the sale too.
#include "app/data/models/job_sheet_model.h"

QList<SaleModel> saleModelsFromJson(std::string_view text);

std::string saleModelToJson(const SaleModel &sale);

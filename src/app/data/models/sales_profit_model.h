#pragma once

#include "app/data/json/codec.h"

namespace sales_profit_model {

// One item of a bill.
struct ItemWise
{
    std::optional<QString> id;
    std::optional<QString> taxId;
    std::optional<double> taxPercentage;
    std::optional<QString> sku;
    std::optional<double> quantity;
    std::optional<QString> name;
    std::optional<double> mrp;
    std::optional<double> salePrice;
    std::optional<double> discount;
    std::optional<double> lineTotal;
    std::optional<double> taxPayable;
    std::optional<double> taxableValue;
    std::optional<double> taxValue;
    std::optional<double> purchaseCost;
    std::optional<double> grossProfit;
    std::optional<double> grossProfitInPercentage;
    std::optional<double> taxInput;
    std::optional<double> netProfit;
    std::optional<double> netProfitInPercentage;

    template<typename M = ItemWise>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("taxId", &M::taxId),
            field("taxPercentage", &M::taxPercentage), field("sku", &M::sku),
            field("quantity", &M::quantity), field("name", &M::name), field("mrp", &M::mrp),
            field("salePrice", &M::salePrice), field("discount", &M::discount),
            field("lineTotal", &M::lineTotal), field("taxPayable", &M::taxPayable),
            field("taxableValue", &M::taxableValue), field("taxValue", &M::taxValue),
            field("purchaseCost", &M::purchaseCost), field("grossProfit", &M::grossProfit),
            field("grossProfitInPercentage", &M::grossProfitInPercentage),
            field("taxInput", &M::taxInput), field("netProfit", &M::netProfit),
            field("netProfitInPercentage", &M::netProfitInPercentage));
    }
    CODEC_RECORD(ItemWise);
};

// One sale bill. Its date and three figures are required: a bill without one fails the whole
// report. `addedBy` and `staff` are texts here, not users.
struct BillWise
{
    std::optional<QString> voucherNo;
    std::optional<QString> id;
    DateTimeValue date;
    double taxableValue = 0;
    double taxValue = 0;
    double discount = 0;
    std::optional<double> finalTotal;
    std::optional<double> purchaseCost;
    std::optional<double> grossProfit;
    std::optional<double> grossProfitInPercentage;
    std::optional<double> taxInput;
    std::optional<QString> addedBy;
    std::optional<QString> staff;
    std::optional<double> netProfit;
    std::optional<double> netProfitInPercentage;
    std::optional<double> taxPayable;
    QList<ItemWise> itemWise;

    template<typename M = BillWise>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("voucherNo", &M::voucherNo), field("_id", &M::id),
            field("date", &M::date, codec::localDate), field("taxableValue", &M::taxableValue),
            field("taxValue", &M::taxValue), field("discount", &M::discount),
            field("finalTotal", &M::finalTotal), field("purchaseCost", &M::purchaseCost),
            field("grossProfit", &M::grossProfit),
            field("grossProfitInPercentage", &M::grossProfitInPercentage),
            field("taxInput", &M::taxInput), field("addedBy", &M::addedBy),
            field("staff", &M::staff), field("netProfit", &M::netProfit),
            field("netProfitInPercentage", &M::netProfitInPercentage),
            field("taxPayable", &M::taxPayable),
            field("itemWise", &M::itemWise, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(BillWise);
};

} // namespace sales_profit_model

// The sales profit report of a period as the server computes it.
struct SalesProfitModel
{
    std::optional<double> totalSales;
    std::optional<double> totalDiscounts;
    std::optional<double> totalTaxableValue;
    std::optional<double> totalTaxValue;
    std::optional<double> totalPurchaseCost;
    std::optional<double> totalGrossProfit;
    std::optional<double> totalGrossProfitInPercentage;
    std::optional<double> totalTaxInput;
    std::optional<double> totalNetProfit;
    std::optional<double> totalNetProfitInPercentage;
    std::optional<double> totalTaxPayable;
    QList<sales_profit_model::BillWise> billWise;

    template<typename M = SalesProfitModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("totalSales", &M::totalSales), field("totalDiscounts", &M::totalDiscounts),
            field("totalTaxableValue", &M::totalTaxableValue),
            field("totalTaxValue", &M::totalTaxValue),
            field("totalPurchaseCost", &M::totalPurchaseCost),
            field("totalGrossProfit", &M::totalGrossProfit),
            field("totalGrossProfitInPercentage", &M::totalGrossProfitInPercentage),
            field("totalTaxInput", &M::totalTaxInput), field("totalNetProfit", &M::totalNetProfit),
            field("totalNetProfitInPercentage", &M::totalNetProfitInPercentage),
            field("totalTaxPayable", &M::totalTaxPayable),
            field("billWise", &M::billWise, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(SalesProfitModel);
};

#pragma once

#include "app/data/json/codec.h"

// The profit and loss statement as the server computes it. Every figure is a decimal. The dated
// rows write their date as a day, "YYYY-MM-DD"; a row read without a date writes null there,
// rather than failing the write of the whole report.
namespace profit_loss_model {

struct IncomeDatum
{
    std::optional<double> totalReceipts;
    std::optional<DateTimeValue> date;
    std::optional<QString> toAccount;
    std::optional<QString> toAccountName;
    std::optional<QString> type;

    template<typename M = IncomeDatum>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("toAccount", &M::toAccount),
                             field("toAccountName", &M::toAccountName),
                             field("totalReceipts", &M::totalReceipts), field("type", &M::type),
                             field("date", &M::date, codec::dayText));
    }
    CODEC_RECORD(IncomeDatum);
};

struct PaymentsDatum
{
    std::optional<double> totalPayments;
    std::optional<DateTimeValue> date;
    std::optional<QString> toAccount;
    std::optional<QString> toAccountName;
    std::optional<QString> type;

    template<typename M = PaymentsDatum>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("totalPayments", &M::totalPayments),
                             field("toAccount", &M::toAccount), field("type", &M::type),
                             field("toAccountName", &M::toAccountName),
                             field("date", &M::date, codec::dayText));
    }
    CODEC_RECORD(PaymentsDatum);
};

// A dated row of purchases and of expense purchases.
struct ExpensePurchasesDatum
{
    std::optional<double> totalPurchases;
    std::optional<double> totalDiscounts;
    std::optional<double> totalPurchaseRoundOff;
    std::optional<double> totalFreightCharges;
    std::optional<DateTimeValue> date;
    std::optional<QString> saleType;

    template<typename M = ExpensePurchasesDatum>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("totalPurchases", &M::totalPurchases),
                             field("totalDiscounts", &M::totalDiscounts),
                             field("totalPurchaseRoundOff", &M::totalPurchaseRoundOff),
                             field("totalFreightCharges", &M::totalFreightCharges),
                             field("date", &M::date, codec::dayText),
                             field("saleType", &M::saleType));
    }
    CODEC_RECORD(ExpensePurchasesDatum);
};

// The rows of the sales section are held as they came.
struct Sales
{
    std::optional<double> totalSales;
    std::optional<double> totalSellReturn;
    std::optional<double> totalDiscounts;
    std::optional<double> totalSellRoundOff;
    // Absent where the server does not charge freight on sales.
    std::optional<double> totalFreightCharges;
    QList<boost::json::value> data;

    template<typename M = Sales>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("totalSales", &M::totalSales),
                             field("totalSellReturn", &M::totalSellReturn),
                             field("totalDiscounts", &M::totalDiscounts),
                             field("totalSellRoundOff", &M::totalSellRoundOff),
                             field("totalFreightCharges", &M::totalFreightCharges),
                             field("data", &M::data, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(Sales);
};

struct Purchases
{
    std::optional<double> totalPurchases;
    std::optional<double> totalPurchaseReturn;
    std::optional<double> totalPurchaseDiscounts;
    std::optional<double> totalPurchaseRoundOff;
    std::optional<double> totalFreightCharges;
    std::optional<double> totalPurchaseCostFromSales;
    QList<ExpensePurchasesDatum> data;

    template<typename M = Purchases>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("totalPurchases", &M::totalPurchases),
                             field("totalPurchaseReturn", &M::totalPurchaseReturn),
                             field("totalPurchaseDiscounts", &M::totalPurchaseDiscounts),
                             field("totalPurchaseRoundOff", &M::totalPurchaseRoundOff),
                             field("totalFreightCharges", &M::totalFreightCharges),
                             field("totalPurchaseCostFromSales", &M::totalPurchaseCostFromSales),
                             field("data", &M::data, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(Purchases);
};

struct ExpensePurchases
{
    std::optional<double> totalExpensePurchases;
    std::optional<double> totalExpensePurchaseReturn;
    std::optional<double> totalExpensePurchaseDiscounts;
    std::optional<double> totalExpensePurchaseRoundOff;
    std::optional<double> totalExpenseFreightCharges;
    QList<ExpensePurchasesDatum> data;

    template<typename M = ExpensePurchases>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("totalExpensePurchases", &M::totalExpensePurchases),
            field("totalExpensePurchaseReturn", &M::totalExpensePurchaseReturn),
            field("totalExpensePurchaseDiscounts", &M::totalExpensePurchaseDiscounts),
            field("totalExpensePurchaseRoundOff", &M::totalExpensePurchaseRoundOff),
            field("totalExpenseFreightCharges", &M::totalExpenseFreightCharges),
            field("data", &M::data, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(ExpensePurchases);
};

struct Income
{
    std::optional<double> totalReceived;
    QList<IncomeDatum> data;

    template<typename M = Income>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("totalReceived", &M::totalReceived),
                             field("data", &M::data, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(Income);
};

struct Payments
{
    std::optional<double> totalPayments;
    QList<PaymentsDatum> data;

    template<typename M = Payments>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("totalPayments", &M::totalPayments),
                             field("data", &M::data, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(Payments);
};

struct Expenses
{
    std::optional<double> total;
    std::optional<Payments> payments;
    std::optional<ExpensePurchases> expensePurchases;

    template<typename M = Expenses>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("total", &M::total), field("payments", &M::payments),
                             field("expensePurchases", &M::expensePurchases));
    }
    CODEC_RECORD(Expenses);
};

} // namespace profit_loss_model

struct ProfitLossModel
{
    std::optional<profit_loss_model::Sales> sales;
    std::optional<profit_loss_model::Purchases> purchases;
    std::optional<profit_loss_model::Expenses> expenses;
    std::optional<profit_loss_model::Income> income;
    std::optional<double> cogs;
    std::optional<double> openingStockValue;
    std::optional<double> closingStockValue;
    std::optional<double> grossProfit;
    std::optional<double> netProfit;
    std::optional<double> netProfitWoOpeningBalance;
    std::optional<double> openingBalance;

    template<typename M = ProfitLossModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("sales", &M::sales), field("purchases", &M::purchases),
            field("expenses", &M::expenses), field("income", &M::income), field("cogs", &M::cogs),
            field("openingStockValue", &M::openingStockValue),
            field("closingStockValue", &M::closingStockValue),
            field("grossProfit", &M::grossProfit), field("netProfit", &M::netProfit),
            field("netProfitWoOpeningBalance", &M::netProfitWoOpeningBalance),
            field("openingBalance", &M::openingBalance));
    }
    CODEC_RECORD(ProfitLossModel);
};

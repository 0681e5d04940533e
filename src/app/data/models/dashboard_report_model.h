#pragma once

#include "app/data/json/codec.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One of the customers with the highest sales of the last seven days, in the server's order.
struct TopCustomer
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<qint64> phone;
    std::optional<double> totalAmount;

    template<typename M = TopCustomer>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("name", &M::name),
                             field("phone", &M::phone), field("totalAmount", &M::totalAmount));
    }
    CODEC_RECORD(TopCustomer);
};

// One of the best-selling products of the last seven days, in the server's order.
struct TopProduct
{
    std::optional<QString> id;
    std::optional<QString> productName;
    std::optional<double> quantity;
    std::optional<QString> sku;
    QList<QString> image;
    std::optional<double> totalAmount;

    template<typename M = TopProduct>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("productName", &M::productName),
                             field("quantity", &M::quantity), field("sku", &M::sku),
                             field("image", &M::image, codec::emptyWhenAbsent),
                             field("totalAmount", &M::totalAmount));
    }
    CODEC_RECORD(TopProduct);
};

// One expense account's share of the expenses.
struct ExpenseLine
{
    std::optional<double> totalPayments;
    std::optional<QString> toAccount;
    std::optional<QString> toAccountName;
    std::optional<double> percentage;

    template<typename M = ExpenseLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("totalPayments", &M::totalPayments), field("toAccount", &M::toAccount),
            field("toAccountName", &M::toAccountName), field("percentage", &M::percentage));
    }
    CODEC_RECORD(ExpenseLine);
};

QList<TopCustomer> topCustomerFromJson(std::string_view text);
QList<TopProduct> topProductFromJson(std::string_view text);
QList<ExpenseLine> expenseLinesFromJson(std::string_view text);

// One day of the seven-day sales report: its "date" as sent ("yyyy-MM-dd") and its sales, read
// as the dashboard's figures are (a value that is no number counts 0).
struct SalesDay
{
    QString date;
    double sales = 0;
    bool operator==(const SalesDay &) const = default;
};

// The cash and bank movements of the report's "revenueFlow", in the reply's order.
struct RevenueFlow
{
    double totalCashDr = 0;
    double totalBankDr = 0;
    double totalCashCr = 0;
    double totalBankCr = 0;
    double currentCashBalance = 0;
    double currentBankBalance = 0;
    double totalPayableAmount = 0;
    double totalReceivableAmount = 0;
    double grossProfit = 0;
    double netProfit = 0;
    bool operator==(const RevenueFlow &) const = default;
};

// The day's dashboard report as far as it could be read. The reply is read part by part in a
// fixed order and the reading stops at the first part that is malformed: what was read before
// stays (and is shown), what is absent here keeps the screen's last value. The four sales and
// purchase figures are always read (a missing object gives 0).
struct DashboardReport
{
    double sales = 0;
    double salesDues = 0;
    double purchases = 0;
    double purchaseDues = 0;
    std::optional<QList<SalesDay>> sevenDays;
    std::optional<QList<TopCustomer>> topCustomers;
    std::optional<QList<TopProduct>> topProducts;
    std::optional<RevenueFlow> revenueFlow;
    std::optional<QList<ExpenseLine>> expenseLines;
    // Why the reading stopped early, when it did.
    std::optional<QString> failure;
    // The figures sent as text that is no number (each read as 0), for the log.
    QStringList unreadFigures;
};

// Reads the report's "data" object; never throws.
DashboardReport dashboardReportFromJson(const boost::json::object &data);

// A figure of the report: null, an absent value and anything but a number or a numeric text
// read as 0; a text that is no number is added to `unread` when given.
double dashboardFigure(const boost::json::value *value, QStringList *unread = nullptr);

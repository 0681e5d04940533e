#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/account_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/table_model.h"
#include "app/data/models/user_model.h"

// An order taken at the point of sale before it is invoiced: dine-in, delivery or take-away.
// Once invoiced, `invoiceId` holds the sale, or only its id when the server did not expand it;
// the id is kept and sent back as it came. `isCanceled` is spelt so here; the status body and the
// kitchen ticket spell it `isCancelled`.
struct OrderModel
{
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<QList<TableModel>> table; // the tables the order is served at
    std::optional<DateTimeValue> date;
    std::optional<AccountModel> customer;
    std::optional<bool> isInvoicePrinted;
    std::optional<bool> isPaid;
    std::optional<QString> status;    // "Pending With Kitchen" when saved from the point of sale
    std::optional<QString> orderType; // "Dine In", "Delivery" or "Take Away"
    std::optional<bool> isKotPrinted;
    std::optional<bool> isCanceled;
    std::optional<bool> isCompleted;
    std::optional<QString> orderNo;
    std::optional<codec::Link<SaleModel>> invoiceId;
    std::optional<double> taxableValue;
    std::optional<double> taxValue;
    std::optional<double> finalTotal;
    std::optional<boost::json::value> staffNote; // held as it came
    QList<sale_model::ItemLine> itemLines;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;
    std::optional<UserModel> addedBy;
    std::optional<UserModel> staff;
    QList<QString> kotNos;

    template<typename M = OrderModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("business", &M::business),
            field("invoiceId", &M::invoiceId), field("location", &M::location),
            field("isCompleted", &M::isCompleted), field("table", &M::table),
            field("date", &M::date, codec::localDate), field("customer", &M::customer),
            field("isInvoicePrinted", &M::isInvoicePrinted), field("isPaid", &M::isPaid),
            field("status", &M::status), field("orderType", &M::orderType),
            field("isKotPrinted", &M::isKotPrinted), field("isCanceled", &M::isCanceled),
            field("orderNo", &M::orderNo), field("taxableValue", &M::taxableValue),
            field("taxValue", &M::taxValue), field("finalTotal", &M::finalTotal),
            field("staffNote", &M::staffNote), field("addedBy", &M::addedBy),
            field("staff", &M::staff), field("itemLines", &M::itemLines, codec::emptyWhenAbsent),
            field("createdAt", &M::createdAt), field("updatedAt", &M::updatedAt),
            field("kotNos", &M::kotNos, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(OrderModel);
};

QList<OrderModel> orderModelsFromJson(std::string_view text);

std::string orderModelToJson(const OrderModel &order);

QList<TableModel> tableModelFromJson(std::string_view text);

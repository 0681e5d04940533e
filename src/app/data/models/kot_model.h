#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/order_model.h"

// The ticket and its items spell `isCancelled` with two l's; the order spells it `isCanceled`.
namespace kot_model {

// One item for the kitchen to prepare.
struct OrderItem
{
    std::optional<QString> name;
    std::optional<double> quantity;
    std::optional<QString> productId;
    std::optional<QString> variationId;
    std::optional<QString> printer;
    std::optional<QString> itemNote;
    std::optional<QString> variationName;
    std::optional<bool> isCompleted;
    std::optional<bool> isCancelled;
    std::optional<QString> id;

    template<typename M = OrderItem>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("name", &M::name), field("quantity", &M::quantity),
            field("productId", &M::productId), field("variationId", &M::variationId),
            field("printer", &M::printer), field("itemNote", &M::itemNote),
            field("variationName", &M::variationName), field("isCompleted", &M::isCompleted),
            field("isCancelled", &M::isCancelled), field("_id", &M::id));
    }
    CODEC_RECORD(OrderItem);
};

} // namespace kot_model

// A kitchen order ticket: the part of an order that goes to the kitchen. `createdAt` is read
// for printing and never sent back. The two lists are always lists, so a ticket built empty
// (a template preview) writes them as [].
struct KotModel
{
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<OrderModel> order;
    std::optional<bool> isCancelled;
    std::optional<bool> isCompleted;
    std::optional<QString> kotNo; // the order's ticket numbers joined with ", " when printed
    std::optional<QString> status;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> date;
    QList<kot_model::OrderItem> orderItems;
    QList<boost::json::value> notes; // each held as it came

    template<typename M = KotModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("business", &M::business),
                             field("location", &M::location), field("order", &M::order),
                             field("isCancelled", &M::isCancelled),
                             field("isCompleted", &M::isCompleted), field("kotNo", &M::kotNo),
                             field("status", &M::status), field("date", &M::date, codec::localDate),
                             field("orderItems", &M::orderItems, codec::emptyWhenAbsent),
                             field("notes", &M::notes, codec::emptyWhenAbsent),
                             field("createdAt", &M::createdAt, codec::localDate, codec::readOnly));
    }
    CODEC_RECORD(KotModel);
};

QList<KotModel> kotModelFromJson(std::string_view text);

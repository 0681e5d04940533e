#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/account_model.h"
#include "app/data/models/product_model.h"

// The sale and the quotation have item lines of their own; the namespace tells them apart.
namespace booking_model {

// A product and how many of it are booked.
struct ItemLine
{
    std::optional<ProductModel> item;
    std::optional<double> quantity;

    template<typename M = ItemLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("item", &M::item), field("quantity", &M::quantity));
    }
    CODEC_RECORD(ItemLine);
};

} // namespace booking_model

// A customer's reservation of products for a date. `status` is "Requested", "Confirmed",
// "Completed" or "Cancelled"; the lines are always a list.
struct BookingModel
{
    std::optional<QString> business;
    std::optional<QString> id;
    std::optional<QString> location;
    std::optional<QString> bookingId; // the booking's number
    std::optional<AccountModel> customer;
    QList<booking_model::ItemLine> itemLines;
    std::optional<QString> addedBy;
    std::optional<DateTimeValue> bookingDate;
    std::optional<DateTimeValue> bookingCreatedOn;
    std::optional<QString> status;
    std::optional<double> finalTotal;
    std::optional<double> discount;
    std::optional<QString> paymentStatus;
    std::optional<QString> additionalNotes;

    template<typename M = BookingModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("business", &M::business), field("_id", &M::id), field("location", &M::location),
            field("bookingId", &M::bookingId), field("customer", &M::customer),
            field("itemLines", &M::itemLines, codec::emptyWhenAbsent),
            field("addedBy", &M::addedBy), field("bookingDate", &M::bookingDate, codec::localDate),
            field("bookingCreatedOn", &M::bookingCreatedOn, codec::localDate),
            field("status", &M::status), field("finalTotal", &M::finalTotal),
            field("discount", &M::discount), field("paymentStatus", &M::paymentStatus),
            field("additionalNotes", &M::additionalNotes));
    }
    CODEC_RECORD(BookingModel);
};

QList<BookingModel> bookingModelsFromJson(std::string_view text);

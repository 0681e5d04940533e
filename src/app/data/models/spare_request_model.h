#pragma once

// A spare line as the spare-request manager lists it across job sheets.

#include "app/data/json/codec.h"
#include "app/data/models/spares_used_model.h"
#include "app/data/models/user_model.h"

namespace spare_request_model {

// The product of a request, in short.
struct Item
{
    std::optional<QString> id;
    std::optional<QString> sku;
    std::optional<QString> name;
    QList<boost::json::value> images; // each held as it came

    template<typename M = Item>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("sku", &M::sku), field("name", &M::name),
                             field("images", &M::images, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(Item);
};

// The job sheet's customer, in short.
struct Customer
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<qint64> phone;

    template<typename M = Customer>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("name", &M::name),
                             field("phone", &M::phone));
    }
    CODEC_RECORD(Customer);
};

} // namespace spare_request_model

// `_id` is the id of the spare line on its job sheet.
struct SpareRequestModel
{
    std::optional<DateTimeValue> date;
    std::optional<QString> jobSheetNo;
    std::optional<QString> jobSheetId;
    std::optional<spare_request_model::Item> item;
    std::optional<QString> variation;
    std::optional<double> quantity;
    std::optional<spare_request_model::Customer> customer;
    std::optional<UserModel> servicer; // the technician
    std::optional<UserModel> advisor;
    std::optional<OriginalSpareModel> originalSpare;
    std::optional<QString> jobSheetStatus;
    std::optional<QString> status;
    QList<SpareLogModel> logs;
    std::optional<QString> id;

    template<typename M = SpareRequestModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("date", &M::date, codec::localDate), field("jobSheetNo", &M::jobSheetNo),
            field("jobSheetId", &M::jobSheetId), field("item", &M::item),
            field("variation", &M::variation), field("quantity", &M::quantity),
            field("customer", &M::customer), field("servicer", &M::servicer),
            field("advisor", &M::advisor), field("originalSpare", &M::originalSpare),
            field("jobSheetStatus", &M::jobSheetStatus), field("status", &M::status),
            field("logs", &M::logs, codec::emptyWhenAbsent), field("_id", &M::id));
    }
    CODEC_RECORD(SpareRequestModel);
};

QList<SpareRequestModel> spareRequestModelsFromJson(std::string_view text);

#pragma once

#include "app/data/json/codec.h"

struct OrderModel;

// A group the dine-in tables of a location are arranged in.
struct TableGroupModel
{
    std::optional<QString> business;
    std::optional<QString> name;
    std::optional<QString> location;
    std::optional<QString> id;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;

    template<typename M = TableGroupModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("business", &M::business),
                             field("name", &M::name), field("location", &M::location),
                             field("createdAt", &M::createdAt), field("updatedAt", &M::updatedAt));
    }
    CODEC_RECORD(TableGroupModel);
};

// One dine-in table. `orders` never travels: the tables screen attaches to a table the open
// orders that name it, so a table read from the server always starts without any.
struct TableModel
{
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<QString> name;
    std::optional<QString> shape; // "Rectangle" from the add-table form
    std::optional<TableGroupModel> parentGroup;
    std::optional<qint64> chairs;
    QList<OrderModel> orders;

    template<typename M = TableModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("business", &M::business),
                             field("location", &M::location), field("name", &M::name),
                             field("shape", &M::shape), field("chairs", &M::chairs),
                             field("parentGroup", &M::parentGroup));
    }
    CODEC_RECORD(TableModel);
};

QList<TableGroupModel> tableGroupModelFromJson(std::string_view text);

// The order record, whose end defaults the table's equality; included here too, so that every
// file that sees the table sees its equality.
#include "app/data/models/order_model.h"

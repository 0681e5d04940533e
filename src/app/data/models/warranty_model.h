#pragma once

#include "app/data/json/codec.h"

// A product's warranty: a whole `value` that `type` qualifies. It travels only in a product.
struct WarrantyModel
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<qint64> value;
    std::optional<QString> type;
    std::optional<QString> business;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;

    template<typename M = WarrantyModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("name", &M::name),
                             field("value", &M::value), field("type", &M::type),
                             field("business", &M::business), field("createdAt", &M::createdAt),
                             field("updatedAt", &M::updatedAt));
    }
    CODEC_RECORD(WarrantyModel);
};

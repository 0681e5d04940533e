#pragma once

#include "app/data/json/codec.h"

// A unit of measure; screens show its `shortName` next to quantities.
struct UnitModel
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> shortName;
    std::optional<bool> isDecimalsAllowed;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;

    template<typename M = UnitModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("name", &M::name),
                             field("shortName", &M::shortName),
                             field("isDecimalsAllowed", &M::isDecimalsAllowed),
                             field("createdAt", &M::createdAt), field("updatedAt", &M::updatedAt));
    }
    CODEC_RECORD(UnitModel);
};

QList<UnitModel> unitModelsFromJson(std::string_view text);

#pragma once

#include "app/data/json/codec.h"

#include <QList>
#include <QString>

#include <optional>
#include <string_view>

// A currency. The business and each of its locations carry one; the registration page offers
// the list of all currencies.
struct CurrencyModel
{
    std::optional<QString> id;
    std::optional<QString> name;
    // "INR" marks the Indian rupee.
    std::optional<QString> shortName;
    std::optional<QString> symbol;
    std::optional<bool> isDecimalsAllowed;
    // Used when amounts are written in words.
    std::optional<QString> smallestUnitName;

    template<typename M = CurrencyModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("smallestUnitName", &M::smallestUnitName),
                             field("name", &M::name), field("shortName", &M::shortName),
                             field("symbol", &M::symbol),
                             field("isDecimalsAllowed", &M::isDecimalsAllowed));
    }
    CODEC_RECORD(CurrencyModel);
};

// The list of all currencies; every element must be an object.
QList<CurrencyModel> currencyModelsFromJson(std::string_view text);

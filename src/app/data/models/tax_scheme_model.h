#pragma once

#include "app/data/json/codec.h"

// A tax scheme (rate) of the business's country.
struct TaxSchemeModel
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<double> value; // the rate
    // The kind of scheme: general, margin or composition.
    std::optional<bool> isGeneral;
    std::optional<bool> isMargin;
    std::optional<bool> isComposition;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;

    template<typename M = TaxSchemeModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("name", &M::name),
                             field("value", &M::value), field("isGeneral", &M::isGeneral),
                             field("isMargin", &M::isMargin),
                             field("isComposition", &M::isComposition),
                             field("createdAt", &M::createdAt), field("updatedAt", &M::updatedAt));
    }
    CODEC_RECORD(TaxSchemeModel);
};

QList<TaxSchemeModel> taxSchemeModelsFromJson(std::string_view text);

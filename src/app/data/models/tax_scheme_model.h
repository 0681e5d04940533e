#pragma once

#include "app/data/json/date_time_value.h"

#include <QList>
#include <QString>

#include <boost/json/object.hpp>

#include <optional>
#include <string_view>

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

    static TaxSchemeModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;

    bool operator==(const TaxSchemeModel &) const = default;
};

QList<TaxSchemeModel> taxSchemeModelsFromJson(std::string_view text);

#pragma once

#include <QList>
#include <QString>

#include <boost/json/object.hpp>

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

    static CurrencyModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;

    bool operator==(const CurrencyModel &) const = default;
};

QList<CurrencyModel> currencyModelsFromJson(std::string_view text);

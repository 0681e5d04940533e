#pragma once

#include "app/data/json/date_time_value.h"

#include <QList>
#include <QString>

#include <boost/json/object.hpp>

#include <optional>
#include <string_view>

// A financial year of the business. The empty record (every member empty) stands for "no
// financial year chosen".
struct FinancialYearModel
{
    std::optional<QString> name;
    std::optional<QString> id; // the only member that identifies a year
    std::optional<QString> uId;
    std::optional<qint64> sortIndex; // carried only: the client keeps the server's order
    std::optional<QString> description;
    // Alteration of the year's records is restricted.
    std::optional<bool> isFreezed;
    std::optional<DateTimeValue> startDate; // local time
    std::optional<DateTimeValue> endDate;   // local time
    std::optional<bool> isActive;
    // "Open", "Closed" or "New" as the server names it.
    std::optional<QString> status;
    std::optional<QString> auditStatus;
    std::optional<QString> auditDate; // kept as text, never parsed
    std::optional<QString> auditUser;

    static FinancialYearModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;

    bool operator==(const FinancialYearModel &) const = default;
};

QList<FinancialYearModel> financialYearsModelFromJson(std::string_view text);

#pragma once

#include "app/data/json/codec.h"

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
    // The year's bounds are days of the business's calendar, so they are held in local time
    // whatever zone the server wrote them in.
    std::optional<DateTimeValue> startDate;
    std::optional<DateTimeValue> endDate;
    std::optional<bool> isActive;
    // "Open", "Closed" or "New" as the server names it.
    std::optional<QString> status;
    std::optional<QString> auditStatus;
    std::optional<QString> auditDate; // kept as text, never parsed
    std::optional<QString> auditUser;

    template<typename M = FinancialYearModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("name", &M::name), field("_id", &M::id), field("uId", &M::uId),
            field("sortIndex", &M::sortIndex), field("description", &M::description),
            field("isFreezed", &M::isFreezed), field("startDate", &M::startDate, codec::localDate),
            field("endDate", &M::endDate, codec::localDate), field("isActive", &M::isActive),
            field("status", &M::status), field("auditStatus", &M::auditStatus),
            field("auditDate", &M::auditDate), field("auditUser", &M::auditUser));
    }
    CODEC_RECORD(FinancialYearModel);
};

QList<FinancialYearModel> financialYearsModelFromJson(std::string_view text);

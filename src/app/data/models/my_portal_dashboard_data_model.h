#pragma once

#include "app/data/json/codec.h"

// The employee portal's dashboard figures. Every amount, minute and hour count is a whole
// number here (an attendance day keeps the same figures as decimals): 1500.0 fails the read.
// A punch button does nothing while its flag is true.
struct MyPortalDashboardDataModel
{
    std::optional<qint64> totalPresentDays;
    std::optional<qint64> totalAbsentDays;
    std::optional<bool> isPunchInDisabled;
    std::optional<bool> isPunchOutDisabled;
    std::optional<bool> isBreakDisabled;
    std::optional<DateTimeValue> punchInTime;
    std::optional<DateTimeValue> punchOutTime;
    std::optional<DateTimeValue> date;
    std::optional<qint64> totalSalary;
    std::optional<qint64> baseSalary;
    std::optional<qint64> bonusAmount;
    std::optional<qint64> deductionAmount;
    std::optional<qint64> lateMinutes;
    std::optional<qint64> overTimeMinutes;
    std::optional<qint64> totalWorkingHours;
    std::optional<qint64> targetWorkingHours;

    template<typename M = MyPortalDashboardDataModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("totalPresentDays", &M::totalPresentDays),
            field("totalAbsentDays", &M::totalAbsentDays),
            field("isPunchInDisabled", &M::isPunchInDisabled),
            field("isPunchOutDisabled", &M::isPunchOutDisabled),
            field("isBreakDisabled", &M::isBreakDisabled),
            field("punchInTime", &M::punchInTime, codec::localDate),
            field("punchOutTime", &M::punchOutTime, codec::localDate),
            field("date", &M::date, codec::localDate), field("totalSalary", &M::totalSalary),
            field("baseSalary", &M::baseSalary), field("bonusAmount", &M::bonusAmount),
            field("deductionAmount", &M::deductionAmount), field("lateMinutes", &M::lateMinutes),
            field("overTimeMinutes", &M::overTimeMinutes),
            field("totalWorkingHours", &M::totalWorkingHours),
            field("targetWorkingHours", &M::targetWorkingHours));
    }
    CODEC_RECORD(MyPortalDashboardDataModel);
};

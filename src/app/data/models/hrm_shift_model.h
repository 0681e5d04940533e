#pragma once

#include "app/data/json/codec.h"

namespace hrm_shift_model {

// The overtime rule of a shift. `rates` is always a list: a tariff made in code starts empty.
struct OverTimeTariff
{
    std::optional<qint64> cycle;
    std::optional<bool> ignoreBeforeIn = false;
    std::optional<bool> ignoreAfterOut = false;
    QList<double> rates;

    template<typename M = OverTimeTariff>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("cycle", &M::cycle), field("ignoreBeforeIn", &M::ignoreBeforeIn),
                             field("ignoreAfterOut", &M::ignoreAfterOut),
                             field("rates", &M::rates, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(OverTimeTariff);
};

} // namespace hrm_shift_model

// A work shift. `inTime` and `outTime` are times of day as texts ("09:30"), not dates; a shift
// made in code starts with both rules off and an empty overtime tariff.
struct HrmShiftModel
{
    std::optional<QString> id;
    QList<QString> locations; // business location ids
    std::optional<QString> name;
    std::optional<QString> inTime;
    std::optional<QString> outTime;
    std::optional<double> lateMinutesAllowed;
    std::optional<double> breakMinutesAllowed;
    std::optional<double> minWorkingHours;
    std::optional<double> xValue;
    std::optional<double> yValue;
    std::optional<bool> isOvertimeAllowed = false;
    std::optional<bool> isDeductLateFee = false;
    std::optional<hrm_shift_model::OverTimeTariff> overTimeTariff =
        hrm_shift_model::OverTimeTariff();

    template<typename M = HrmShiftModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("locations", &M::locations, codec::emptyWhenAbsent),
            field("name", &M::name), field("inTime", &M::inTime), field("outTime", &M::outTime),
            field("lateMinutesAllowed", &M::lateMinutesAllowed),
            field("breakMinutesAllowed", &M::breakMinutesAllowed),
            field("minWorkingHours", &M::minWorkingHours), field("xValue", &M::xValue),
            field("yValue", &M::yValue), field("isOvertimeAllowed", &M::isOvertimeAllowed),
            field("isDeductLateFee", &M::isDeductLateFee),
            field("overTimeTariff", &M::overTimeTariff));
    }
    CODEC_RECORD(HrmShiftModel);
};

// Reads a list, although the name is singular.
QList<HrmShiftModel> hrmShiftModelFromJson(std::string_view text);

#pragma once

#include "app/data/json/codec.h"

// One bill of the payables or receivables report. Its date keeps the zone it was sent in.
struct BillListReportModel
{
    std::optional<QString> id;
    std::optional<QString> billNo;
    std::optional<DateTimeValue> date;
    std::optional<QString> customerId;
    std::optional<QString> customerName;
    std::optional<double> taxableValue;
    std::optional<double> dueAmount;
    std::optional<double> taxValue;
    std::optional<double> finalTotal;
    std::optional<QString> type;

    template<typename M = BillListReportModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("billNo", &M::billNo),
                             field("date", &M::date), field("customerId", &M::customerId),
                             field("customerName", &M::customerName),
                             field("taxableValue", &M::taxableValue),
                             field("dueAmount", &M::dueAmount), field("taxValue", &M::taxValue),
                             field("finalTotal", &M::finalTotal), field("type", &M::type));
    }
    CODEC_RECORD(BillListReportModel);
};

// Reads a list, although the name is singular.
QList<BillListReportModel> billListReportModelFromJson(std::string_view text);

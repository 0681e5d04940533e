#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/user_model.h"

// A payment, receipt or journal voucher, or an expense voucher of the expense report. Its date
// is shown and sent back in local time; the server's own stamps keep their zone.
struct VoucherModel
{
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location; // the location's id
    std::optional<QString> voucherNo;
    std::optional<QString> voucherSeries; // the series' id
    std::optional<QString> description;
    std::optional<QString> type;
    std::optional<DateTimeValue> date;
    std::optional<double> finalTotal;
    std::optional<QString> gstType;
    std::optional<UserModel> addedBy;
    std::optional<QList<TransactionModel>> transactionLines;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;

    template<typename M = VoucherModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("business", &M::business), field("location", &M::location),
            field("voucherNo", &M::voucherNo), field("description", &M::description),
            field("type", &M::type), field("date", &M::date, codec::localDate),
            field("finalTotal", &M::finalTotal), field("gstType", &M::gstType),
            field("addedBy", &M::addedBy), field("transactionLines", &M::transactionLines),
            field("createdAt", &M::createdAt), field("updatedAt", &M::updatedAt),
            field("voucherSeries", &M::voucherSeries));
    }
    CODEC_RECORD(VoucherModel);
};

QList<VoucherModel> voucherModelsFromJson(std::string_view text);

std::string voucherModelToJson(const VoucherModel &voucher);

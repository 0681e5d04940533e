#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/account_model.h"

#include <QList>
#include <QString>

#include <optional>
#include <string>

// The settlement of a party's open vouchers against each other, as the settlement screen sends
// it; the client never reads one.
namespace zoz_settlement_model {

// One open voucher taken into the settlement, at its full amount.
struct VoucherLine
{
    std::optional<QString> voucherType; // "sale", "purchase", "expensePurchase"
    std::optional<QString> voucherId;
    std::optional<QString> voucherNo;
    std::optional<double> amount;

    template<typename M = VoucherLine>
    static constexpr auto fields()
    {
        using codec::field;
        constexpr auto sent = codec::writeOnly;
        return codec::fields(
            field("voucherType", &M::voucherType, sent), field("voucherId", &M::voucherId, sent),
            field("voucherNo", &M::voucherNo, sent), field("amount", &M::amount, sent));
    }
    CODEC_RECORD(VoucherLine);
};

} // namespace zoz_settlement_model

struct ZozSettlementModel
{
    // The server fills these; the client sends them empty.
    std::optional<QString> business;
    QString location;
    std::optional<QString> addedBy;
    QString narration;
    std::optional<AccountModel> account;
    std::optional<QString> voucherNo;
    QList<zoz_settlement_model::VoucherLine> voucherLines;

    template<typename M = ZozSettlementModel>
    static constexpr auto fields()
    {
        using codec::field;
        constexpr auto sent = codec::writeOnly;
        return codec::fields(
            field("business", &M::business, sent), field("location", &M::location, sent),
            field("addedBy", &M::addedBy, sent), field("narration", &M::narration, sent),
            field("account", &M::account, sent), field("voucherNo", &M::voucherNo, sent),
            field("voucherLines", &M::voucherLines, sent));
    }
    CODEC_RECORD(ZozSettlementModel);
};

std::string zozSettlementModelToJson(const ZozSettlementModel &settlement);

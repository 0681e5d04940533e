#pragma once

#include "app/data/json/codec.h"

namespace trial_balance_model {

// One account of a group with its balances; both balances are required.
struct SubItem
{
    std::optional<QString> name;
    double creditBalance = 0;
    double debitBalance = 0;

    template<typename M = SubItem>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("name", &M::name), field("creditBalance", &M::creditBalance),
                             field("debitBalance", &M::debitBalance));
    }
    CODEC_RECORD(SubItem);
};

} // namespace trial_balance_model

// One account group of the trial balance or the balance sheet. A group or account without
// either balance fails the read, and with it the whole list.
struct TrialBalanceModel
{
    std::optional<QString> groupName;
    double creditBalance = 0;
    double debitBalance = 0;
    QList<trial_balance_model::SubItem> subItems;

    template<typename M = TrialBalanceModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("groupName", &M::groupName),
                             field("creditBalance", &M::creditBalance),
                             field("debitBalance", &M::debitBalance),
                             field("subItems", &M::subItems, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(TrialBalanceModel);
};

// Reads a list, although the name is singular.
QList<TrialBalanceModel> trialBalanceModelFromJson(std::string_view text);

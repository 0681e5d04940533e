#pragma once

#include "app/data/json/codec.h"

// One account's debit and credit totals over a project's transactions (the project report's
// account summary). Every key is required: a summary without one fails the whole report.
struct AccountWiseSummaryModel
{
    QString accountId;
    QString accountName;
    double totalCreditAmount = 0;
    double totalDebitAmount = 0;
    QString accountType;

    template<typename M = AccountWiseSummaryModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("accountId", &M::accountId), field("accountName", &M::accountName),
            field("totalCreditAmount", &M::totalCreditAmount),
            field("totalDebitAmount", &M::totalDebitAmount), field("accountType", &M::accountType));
    }
    CODEC_RECORD(AccountWiseSummaryModel);
};

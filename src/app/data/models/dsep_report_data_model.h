#pragma once

#include "app/data/json/codec.h"

// The daily sales, expense and payment report. Unlike the other report records every key is
// required, and the rows are identified by `id`, not `_id`.
namespace dsep_report_data_model {

struct PrimaryTable
{
    QString id;
    QString name;
    bool isCredit = false; // shown as "Cr" when true, "Dr" otherwise
    double totalAmount = 0;
    double dueAmount = 0;
    double bankCredit = 0;
    double bankDebit = 0;
    double cashCredit = 0;
    double cashDebit = 0;
    double actualAmount = 0;
    double adjustment = 0;
    double advanceBalance = 0;

    template<typename M = PrimaryTable>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("id", &M::id), field("name", &M::name), field("totalAmount", &M::totalAmount),
            field("isCredit", &M::isCredit), field("dueAmount", &M::dueAmount),
            field("bankCredit", &M::bankCredit), field("bankDebit", &M::bankDebit),
            field("cashCredit", &M::cashCredit), field("cashDebit", &M::cashDebit),
            field("actualAmount", &M::actualAmount), field("adjustment", &M::adjustment),
            field("advanceBalance", &M::advanceBalance));
    }
    CODEC_RECORD(PrimaryTable);
};

struct PaymentAccount
{
    QString id;
    QString name;
    double openingBalance = 0;
    double closingBalance = 0;
    double totalCredit = 0;
    double totalDebit = 0;

    template<typename M = PaymentAccount>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("id", &M::id), field("name", &M::name),
                             field("openingBalance", &M::openingBalance),
                             field("closingBalance", &M::closingBalance),
                             field("totalCredit", &M::totalCredit),
                             field("totalDebit", &M::totalDebit));
    }
    CODEC_RECORD(PaymentAccount);
};

} // namespace dsep_report_data_model

struct DsepReportDataModel
{
    QList<dsep_report_data_model::PrimaryTable> primaryTable;
    QList<dsep_report_data_model::PaymentAccount> paymentAccounts;

    template<typename M = DsepReportDataModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("primaryTable", &M::primaryTable),
                             field("paymentAccounts", &M::paymentAccounts));
    }
    CODEC_RECORD(DsepReportDataModel);
};

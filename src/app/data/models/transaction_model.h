#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/account_model.h"
#include "app/data/models/cost_centre_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/user_model.h"

// The split lines of a transaction. Other record files have a `ProjectLine` of their own; the
// namespace tells them apart.
namespace transaction_model {

// A cost-centre share of the transaction's amount.
struct CostCentreLine
{
    std::optional<CostCentreModel> costCentre;
    std::optional<double> amount;
    std::optional<QString> narration;

    template<typename M = CostCentreLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("costCentre", &M::costCentre), field("amount", &M::amount),
                             field("narration", &M::narration));
    }
    CODEC_RECORD(CostCentreLine);
};

// A project's share of the transaction's amount.
struct ProjectLine
{
    std::optional<ProjectModel> project;
    std::optional<double> amount;
    std::optional<QString> narration;

    template<typename M = ProjectLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("project", &M::project), field("amount", &M::amount),
                             field("narration", &M::narration));
    }
    CODEC_RECORD(ProjectLine);
};

// One bill that the transaction settles, and how much of it. The key spellings `voucher_Id`
// and `voucher_No` are the server's.
struct BbbmLine
{
    QString voucherId;
    QString voucherNo;
    double amountDue = 0;
    double amountPaid = 0;
    std::optional<QString> id;
    QString voucherType; // "Sales" for a receipt against a sale
    std::optional<QString> childTransaction;

    template<typename M = BbbmLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("voucher_Id", &M::voucherId), field("voucher_No", &M::voucherNo),
                             field("amountDue", &M::amountDue), field("amountPaid", &M::amountPaid),
                             field("_id", &M::id), field("voucherType", &M::voucherType),
                             field("childTransaction", &M::childTransaction));
    }
    CODEC_RECORD(BbbmLine);
};

} // namespace transaction_model

// One movement of money from one account to another: a sale's or purchase's payment line, a
// voucher line, or an entry of an account's ledger. It may be split by bill, by project and by
// cost centre.
struct TransactionModel
{
    std::optional<QString> business;
    std::optional<QString> id;
    std::optional<QString> narration;
    std::optional<QString> name;
    std::optional<QString> type;
    std::optional<QString> refType;
    std::optional<QString> refId;
    std::optional<QString> description;
    std::optional<QString> parentVoucher;
    std::optional<QString> transactionNo;
    std::optional<double> amount;
    std::optional<bool> isProjectWiseEnabled;
    std::optional<double> balance;
    std::optional<AccountModel> from;
    std::optional<AccountModel> to;
    std::optional<DateTimeValue> date;
    codec::Box<UserModel> addedBy;
    std::optional<bool> isBbbmEnabled;
    std::optional<bool> isChild;
    // Absent stays absent and is written as null; the other two lists are always lists.
    std::optional<QList<transaction_model::BbbmLine>> bbbmLines;
    QList<transaction_model::ProjectLine> projectLines;
    QList<transaction_model::CostCentreLine> costCentreLines;

    template<typename M = TransactionModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("business", &M::business), field("_id", &M::id),
            field("narration", &M::narration), field("name", &M::name), field("type", &M::type),
            field("refType", &M::refType), field("refId", &M::refId),
            field("description", &M::description), field("parentVoucher", &M::parentVoucher),
            field("transactionNo", &M::transactionNo), field("amount", &M::amount),
            field("isProjectWiseEnabled", &M::isProjectWiseEnabled), field("balance", &M::balance),
            field("from", &M::from), field("to", &M::to), field("date", &M::date, codec::localDate),
            field("addedBy", &M::addedBy), field("isBbbmEnabled", &M::isBbbmEnabled),
            field("isChild", &M::isChild), field("bbbmLines", &M::bbbmLines),
            field("projectLines", &M::projectLines, codec::emptyWhenAbsent),
            field("costCentreLines", &M::costCentreLines, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(TransactionModel);
};

QList<TransactionModel> transactionModelsFromJson(std::string_view text);

#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/transaction_model.h"
#include "app/widgets/entry_figure.h"

#include <QList>
#include <QString>

#include <optional>

// One line of a payment, receipt or journal voucher while it is entered: the account on the
// other side of the voucher's cash or bank account, its amount as typed and its narration, and
// the splits of the amount over bills, projects and cost centres that the line's steps chose.
// The account's name is what the line's picker shows, so a line never shows one account and
// holds another.
namespace voucher_line {

// A journal line's side, as the server keeps it in the line's `type`.
inline constexpr QStringView debit = u"journalDebit";
inline constexpr QStringView credit = u"journalCredit";

} // namespace voucher_line

struct VoucherLine
{
    std::optional<AccountModel> account;
    // A journal's: debit unless credit (a payment's or receipt's lines have no side).
    QString side = voucher_line::debit.toString();
    EntryFigure amount = EntryFigure::shown(QString());
    QString narration;
    std::optional<bool> isBbbmEnabled;
    std::optional<QList<transaction_model::BbbmLine>> bbbmLines;
    std::optional<bool> isProjectWiseEnabled;
    QList<transaction_model::ProjectLine> projectLines;
    QList<transaction_model::CostCentreLine> costCentreLines;

    QString accountName() const { return account ? account->name.value_or(QString()) : QString(); }
    bool isCredit() const { return side == voucher_line::credit; }
    // "Dr" or "Cr", as the cells and cards show the side.
    QString sideText() const { return isCredit() ? QStringLiteral("Cr") : QStringLiteral("Dr"); }
    // "Debit" or "Credit", as the side's drop-down names it.
    QString sideName() const
    {
        return isCredit() ? QStringLiteral("Credit") : QStringLiteral("Debit");
    }
    bool operator==(const VoucherLine &) const = default;
};

namespace voucher_line {

// An amount as a voucher keeps it: to four decimals, halves away from zero, whatever the
// business shows.
double round4(double value);

} // namespace voucher_line

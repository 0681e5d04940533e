#pragma once

#include <QString>

#include <optional>

struct TransactionModel;
struct LedgerAioItemModel;

// On which side of one account's ledger a transaction stands: false debit, true credit, none
// when it is on neither side (left out of both columns; the running balance does not move).
class LedgerHelpers
{
public:
    // `accountId` is the ledger account's id.
    static std::optional<bool>
    getTransactionTypeWithTransaction(const TransactionModel &transaction,
                                      const QString &accountId);
    // A line of the all-in-one ledger, judged by its reference type; `accountId` may be empty.
    static std::optional<bool> getTransactionTypeWithAio(const LedgerAioItemModel &item,
                                                         const QString &accountId);

    // The rule both apply. A missing `from` or `to` is a different account; a payment or
    // receipt from the account to itself moves nothing in its ledger, so it is on neither side.
    static std::optional<bool> side(const std::optional<QString> &type,
                                    const std::optional<QString> &fromId,
                                    const std::optional<QString> &toId, const QString &accountId);
};

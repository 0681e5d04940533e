#pragma once

#include <QString>

#include <functional>
#include <optional>

// Opening the detail screen of a transaction or voucher the user taps in a ledger, a report or
// a project's list. Types without a detail screen, and a missing type or id, open nothing.
struct TransactionRoute
{
    QString name;
    // Pushes the route with its arguments; false when nothing opened.
    std::function<bool()> open;
};

// The screen for a transaction type and record id; none when nothing opens.
std::optional<TransactionRoute> transactionRoute(const std::optional<QString> &type,
                                                 const std::optional<QString> &id);
// The screen for a voucher ("receipt", "payment", "journal") and its id.
std::optional<TransactionRoute> voucherRoute(const std::optional<QString> &type,
                                             const std::optional<QString> &id);

void handleOnTapTransaction(const std::optional<QString> &type, const std::optional<QString> &id);
void handleOnTapTransaction2(const std::optional<QString> &type, const std::optional<QString> &id);

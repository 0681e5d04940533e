#include "app/helpers/ledger_helper.h"

#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/transaction_model.h"

using namespace Qt::StringLiterals;

std::optional<bool> LedgerHelpers::side(const std::optional<QString> &type,
                                        const std::optional<QString> &fromId,
                                        const std::optional<QString> &toId,
                                        const QString &accountId)
{
    if (!type)
        return std::nullopt;
    const QString &t = *type;
    if (t == u"payment" || t == u"receipt") {
        const bool isTo = toId && *toId == accountId;
        const bool isFrom = fromId && *fromId == accountId;
        if (isTo && isFrom)
            return std::nullopt;
        if (isTo)
            return false;
        if (isFrom)
            return true;
        return std::nullopt;
    }
    if (t == u"debit" || t == u"expensePurchaseReturn" || t == u"purchaseReturn" || t == u"sale" ||
        t == u"journalDebit")
        return false;
    if (t == u"credit" || t == u"expensePurchase" || t == u"saleReturn" || t == u"purchase" ||
        t == u"journalCredit")
        return true;
    return std::nullopt;
}

std::optional<bool>
LedgerHelpers::getTransactionTypeWithTransaction(const TransactionModel &transaction,
                                                 const QString &accountId)
{
    return side(transaction.type, transaction.from ? transaction.from->id : std::nullopt,
                transaction.to ? transaction.to->id : std::nullopt, accountId);
}

std::optional<bool> LedgerHelpers::getTransactionTypeWithAio(const LedgerAioItemModel &item,
                                                             const QString &accountId)
{
    return side(item.refType, item.from ? item.from->id : std::nullopt,
                item.to ? item.to->id : std::nullopt, accountId);
}

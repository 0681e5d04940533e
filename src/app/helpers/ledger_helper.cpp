#include "app/helpers/ledger_helper.h"

#include "app/data/models/pending_business_records.h"
#include "app/data/models/transaction_model.h"

#include <boost/json/value.hpp>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> text(const boost::json::value *value)
{
    if (value == nullptr || !value->is_string())
        return std::nullopt;
    const auto &s = value->get_string();
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// An account reference: populated ({"_id": ..., "name": ...}) or the bare id.
std::optional<QString> accountId(const boost::json::object &item, std::string_view key)
{
    const boost::json::value *value = item.if_contains(key);
    if (value != nullptr && value->is_object())
        return text(value->get_object().if_contains("_id"));
    return text(value);
}

} // namespace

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
    return side(text(item.raw.if_contains("refType")), ::accountId(item.raw, "from"),
                ::accountId(item.raw, "to"), accountId);
}

#include "app/helpers/transaction_helper.h"

#include "app/data/models/voucher_model.h"
#include "app/routes/page_stack.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

TransactionRoute voucherDetails(const QString &id)
{
    VoucherModel voucher;
    voucher.id = id;
    return {u"/voucher-details"_s, {QVariant::fromValue(voucher)}};
}

void open(const std::optional<TransactionRoute> &route)
{
    if (route)
        PageStack::push(route->name, route->arguments);
}

} // namespace

std::optional<TransactionRoute> transactionRoute(const std::optional<QString> &type,
                                                 const std::optional<QString> &id)
{
    if (!type || !id || type->isEmpty() || id->isEmpty())
        return std::nullopt;
    const QString &t = *type;
    const QString &i = *id;
    if (t == u"purchase" || t == u"Purchase" || t == u"purchaseReturn" || t == u"Purchase Return")
        return TransactionRoute{u"/purchase-detail"_s, {i}};
    if (t == u"sale" || t == u"Sale" || t == u"saleReturn" || t == u"Sale Return")
        return TransactionRoute{u"/sale-detail"_s, {i}};
    if (t == u"expensePurchase" || t == u"expensePurchaseReturn")
        return TransactionRoute{u"/expense-purchase-detail"_s, {i}};
    if (t == u"voucher")
        return voucherDetails(i);
    if (t == u"stockJournal" || t == u"SJ In" || t == u"SJ Out") {
        // The screen checks that its first argument is its own route name.
        return TransactionRoute{u"/add-stock-journal"_s, {u"/add-stock-journal"_s, true, i}};
    }
    return std::nullopt;
}

std::optional<TransactionRoute> voucherRoute(const std::optional<QString> &type,
                                             const std::optional<QString> &id)
{
    if (!type || !id || type->isEmpty() || id->isEmpty())
        return std::nullopt;
    if (*type == u"receipt" || *type == u"payment" || *type == u"journal")
        return voucherDetails(*id);
    return std::nullopt;
}

void handleOnTapTransaction(const std::optional<QString> &type, const std::optional<QString> &id)
{
    open(transactionRoute(type, id));
}

void handleOnTapTransaction2(const std::optional<QString> &type, const std::optional<QString> &id)
{
    open(voucherRoute(type, id));
}

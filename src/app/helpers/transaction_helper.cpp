#include "app/helpers/transaction_helper.h"

#include "app/routes/arguments/accounts.h"
#include "app/routes/arguments/purchases.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/arguments/stock.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

namespace {

template<typename A>
TransactionRoute routeWith(const Route<A> &route, A arguments)
{
    return {route.toString(), [route, arguments = std::move(arguments)] {
                return PageStack::push(route, arguments);
            }};
}

TransactionRoute voucherDetails(const QString &id)
{
    VoucherModel voucher;
    voucher.id = id;
    return routeWith(routes::voucherDetails, route_args::VoucherDetails{voucher});
}

void open(const std::optional<TransactionRoute> &route)
{
    if (route && route->open)
        route->open();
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
        return routeWith(routes::purchaseDetail, route_args::PurchaseDetail{i});
    if (t == u"sale" || t == u"Sale" || t == u"saleReturn" || t == u"Sale Return")
        return routeWith(routes::saleDetail, route_args::SaleDetail{i});
    if (t == u"expensePurchase" || t == u"expensePurchaseReturn")
        return routeWith(routes::expensePurchaseDetail, route_args::ExpensePurchaseDetail{i});
    if (t == u"voucher")
        return voucherDetails(i);
    if (t == u"stockJournal" || t == u"SJ In" || t == u"SJ Out")
        return routeWith(routes::addStockJournal, route_args::AddStockJournal{true, i});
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

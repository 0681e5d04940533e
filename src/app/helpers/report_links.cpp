#include "app/helpers/report_links.h"

#include "app/routes/arguments/purchases.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

bool report_links::openSale(const QString &id)
{
    return PageStack::push(routes::saleDetail, {.id = id});
}

bool report_links::openPurchase(const QString &id)
{
    return PageStack::push(routes::purchaseDetail, {.id = id});
}

bool report_links::openExpensePurchase(const QString &id)
{
    return PageStack::push(routes::expensePurchaseDetail, {.id = id});
}

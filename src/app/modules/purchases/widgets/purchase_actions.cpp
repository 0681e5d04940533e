#include "app/modules/purchases/widgets/purchase_actions.h"

#include "app/helpers/purchase_helper.h"
#include "app/modules/purchases/purchase_family.h"
#include "app/modules/purchases/widgets/print_purchase_pdf80.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/arguments/purchases.h"
#include "app/routes/page_stack.h"

using namespace Qt::StringLiterals;

namespace purchase_actions {

void view(const PurchaseModel &purchase, const PurchaseFamily &family)
{
    const QString id = purchase.id.value_or(QString());
    if (family.expense)
        PageStack::push(routes::expensePurchaseDetail, {id});
    else
        PageStack::push(routes::purchaseDetail, {id});
}

void edit(const PurchaseModel &purchase, std::function<void()> reload, const PurchaseFamily &family)
{
    if (purchase.isPurchaseReturn) {
        if (family.expense)
            PageStack::push(routes::addExpensePurchaseReturn,
                            {.isEdit = true, .purchase = purchase, .callback = std::move(reload)});
        else
            PageStack::push(routes::addPurchaseReturn,
                            {.isEdit = true, .purchase = purchase, .callback = std::move(reload)});
        return;
    }
    if (family.expense)
        PageStack::push(routes::addExpensePurchase,
                        {.isEdit = true, .purchase = purchase, .callback = std::move(reload)});
    else
        PageStack::push(routes::addPurchase,
                        {.isEdit = true, .purchase = purchase, .callback = std::move(reload)});
}

void newPurchase(std::function<void()> reload, const PurchaseFamily &family)
{
    if (family.expense)
        PageStack::push(routes::addExpensePurchase, {.callback = std::move(reload)});
    else
        PageStack::push(routes::addPurchase, {.callback = std::move(reload)});
}

void printLabels(const PurchaseModel &purchase)
{
    PageStack::push(routes::printLabels, {.purchase = purchase});
}

void purchaseReturn(const PurchaseModel &purchase, std::function<void()> reload,
                    const PurchaseFamily &family)
{
    if (family.expense)
        PageStack::push(routes::addExpensePurchaseReturn,
                        {.isEdit = false, .purchase = purchase, .callback = std::move(reload)});
    else
        PageStack::push(routes::addPurchaseReturn,
                        {.isEdit = false, .purchase = purchase, .callback = std::move(reload)});
}

void newReturn(std::function<void()> reload, const PurchaseFamily &family)
{
    if (family.expense)
        PageStack::push(routes::addExpensePurchaseReturn, {.callback = std::move(reload)});
    else
        PageStack::push(routes::addPurchaseReturn, {.callback = std::move(reload)});
}

void printShare(const PurchaseModel &purchase)
{
    printPurchasePdfHandler(purchase);
}

void print80(const PurchaseModel &purchase)
{
    pushPrintPurchasePdf80(purchase);
}

} // namespace purchase_actions

#include "app/modules/purchases/widgets/purchase_actions.h"

#include "app/helpers/purchase_helper.h"
#include "app/modules/purchases/widgets/print_purchase_pdf80.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_arguments.h"

using namespace Qt::StringLiterals;

namespace purchase_actions {

void view(const PurchaseModel &purchase)
{
    PageStack::push(routes::purchaseDetail, {purchase.id.value_or(QString())});
}

void edit(const PurchaseModel &purchase, std::function<void()> reload)
{
    if (purchase.isPurchaseReturn) {
        PageStack::push(routes::addPurchaseReturn,
                        {.isEdit = true, .purchase = purchase, .callback = std::move(reload)});
        return;
    }
    PageStack::push(routes::addPurchase,
                    {.isEdit = true, .purchase = purchase, .callback = std::move(reload)});
}

void printLabels(const PurchaseModel &purchase)
{
    PageStack::push(routes::printLabels, {.purchase = purchase});
}

void purchaseReturn(const PurchaseModel &purchase, std::function<void()> reload)
{
    PageStack::push(routes::addPurchaseReturn,
                    {.isEdit = false, .purchase = purchase, .callback = std::move(reload)});
}

void newReturn(std::function<void()> reload)
{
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

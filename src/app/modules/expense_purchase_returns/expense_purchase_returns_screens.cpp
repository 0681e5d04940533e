#include "app/modules/expense_purchase_returns/expense_purchase_returns_screens.h"

#include "app/core/container.h"
#include "app/modules/expense_purchase_returns/expense_purchase_returns_controller.h"
#include "app/modules/purchases/purchases_constants.h"
#include "app/modules/purchases/views/purchase_list_views.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

namespace {

void reloadList(QObject *controller)
{
    static_cast<ExpensePurchaseReturnsController *>(controller)->getList();
}

} // namespace

void registerExpensePurchaseReturnsScreens()
{
    AppPages::provideScreen(routes::expensePurchaseReturns,
                            [] {
                                return purchaseListPage(
                                    Container::find<ExpensePurchaseReturnsController>(),
                                    purchases::viewExpenseReturnPermissions);
                            },
                            {ControllerKind::of<ExpensePurchaseReturnsController>(&reloadList)});
}

#include "app/modules/expense_purchases/expense_purchases_screens.h"

#include "app/core/container.h"
#include "app/modules/expense_purchases/expense_purchases_controller.h"
#include "app/modules/purchases/purchases_constants.h"
#include "app/modules/purchases/views/purchase_list_views.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

namespace {

// The side menu's visit shows the list as it stands on the server now.
void reloadList(QObject *controller)
{
    static_cast<ExpensePurchasesController *>(controller)->getList();
}

} // namespace

void registerExpensePurchasesScreens()
{
    AppPages::provideScreen(routes::expensePurchases,
                            [] {
                                return purchaseListPage(
                                    Container::find<ExpensePurchasesController>(),
                                    purchases::viewExpensePermissions);
                            },
                            {ControllerKind::of<ExpensePurchasesController>(&reloadList)});
}

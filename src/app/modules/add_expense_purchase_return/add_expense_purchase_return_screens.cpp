#include "app/modules/add_expense_purchase_return/add_expense_purchase_return_screens.h"

#include "app/modules/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"
#include "app/modules/add_expense_purchase_return/views/add_exp_purchase_return_product_search_view.h"
#include "app/modules/add_expense_purchase_return/views/add_expense_purchase_return_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_start.h"
#include "app/routes/route_names.h"

void registerAddExpensePurchaseReturnScreens()
{
    AppPages::provideScreen(routes::addExpensePurchaseReturn,
                            [] { return new AddExpensePurchaseReturnView; },
                            {controller_start::startedAt<AddExpensePurchaseReturnController,
                                                         routes::addExpensePurchaseReturn>()});
    ProductSearchPage::provide<AddExpPurchaseReturnProductSearchView,
                               AddExpensePurchaseReturnController>(
        AddExpPurchaseReturnProductSearchView::pageName);
}

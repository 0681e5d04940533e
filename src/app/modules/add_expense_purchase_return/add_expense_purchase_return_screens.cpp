#include "app/modules/add_expense_purchase_return/add_expense_purchase_return_screens.h"

#include "app/modules/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"
#include "app/modules/add_expense_purchase_return/views/add_exp_purchase_return_product_search_view.h"
#include "app/modules/add_expense_purchase_return/views/add_expense_purchase_return_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

namespace {

// Every visit's controller is made when "/add-expense-purchase-return" is shown, so it starts
// with that route's arguments.
void startVisit(AddExpensePurchaseReturnController *controller)
{
    controller->onInit(PageStack::arguments(routes::addExpensePurchaseReturn));
}

} // namespace

void registerAddExpensePurchaseReturnScreens()
{
    AppPages::provideScreen(
        routes::addExpensePurchaseReturn, [] { return new AddExpensePurchaseReturnView; },
        {ControllerKind::withViews<AddExpensePurchaseReturnController, startVisit>()});
    ProductSearchPage::provide<AddExpPurchaseReturnProductSearchView,
                               AddExpensePurchaseReturnController>(
        AddExpPurchaseReturnProductSearchView::pageName);
}

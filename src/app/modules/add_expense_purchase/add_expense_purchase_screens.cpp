#include "app/modules/add_expense_purchase/add_expense_purchase_screens.h"

#include "app/core/container.h"
#include "app/modules/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/add_expense_purchase/views/add_expense_purchase_view.h"
#include "app/modules/purchases/shared/add_purchase_payment_view.h"
#include "app/modules/purchases/shared/add_purchase_search_product_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_start.h"
#include "app/routes/route_names.h"

void registerAddExpensePurchaseScreens()
{
    AppPages::provideScreen(
        routes::addExpensePurchase, [] { return new AddExpensePurchaseView; },
        {controller_start::startedAt<AddExpensePurchaseController, routes::addExpensePurchase>()});
    // The small layout's pages over the visit's controller.
    const auto entry = []() -> PurchaseEntryCore * {
        return Container::find<AddExpensePurchaseController>();
    };
    AddPurchaseSearchProductView::provide(AddPurchaseSearchProductView::expensePageName, entry,
                                          false);
    AddPurchasePaymentView::provide(AddPurchasePaymentView::expensePageName,
                                    []() -> PurchasePayments * {
                                        auto *c = Container::find<AddExpensePurchaseController>();
                                        return c ? &c->payments : nullptr;
                                    });
}

#include "app/modules/add_purchase/add_purchase_screens.h"

#include "app/core/container.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/add_purchase/views/add_purchase_view.h"
#include "app/modules/purchases/shared/add_purchase_payment_view.h"
#include "app/modules/purchases/shared/add_purchase_search_product_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_start.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

void registerAddPurchaseScreens()
{
    AppPages::provideScreen(
        routes::addPurchase, [] { return new AddPurchaseView; },
        {controller_start::startedAt<AddPurchaseController, routes::addPurchase>()});
    // The small layout's pages over the visit's controller.
    const auto entry = []() -> PurchaseEntryCore * {
        return Container::find<AddPurchaseController>();
    };
    AddPurchaseSearchProductView::provide(AddPurchaseSearchProductView::pageName, entry, true);
    AddPurchasePaymentView::provide(AddPurchasePaymentView::pageName, []() -> PurchasePayments * {
        auto *c = Container::find<AddPurchaseController>();
        return c ? &c->payments : nullptr;
    });
}

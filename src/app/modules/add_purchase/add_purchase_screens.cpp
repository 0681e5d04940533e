#include "app/modules/add_purchase/add_purchase_screens.h"

#include "app/core/container.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/add_purchase/views/add_purchase_view.h"
#include "app/modules/purchases/shared/add_purchase_payment_view.h"
#include "app/modules/purchases/shared/add_purchase_search_product_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

namespace {

// Every visit's controller is made when "/add-purchase" is shown, so it starts with that route's
// arguments.
void startVisit(AddPurchaseController *controller)
{
    controller->onInit(PageStack::arguments(routes::addPurchase));
}

} // namespace

void registerAddPurchaseScreens()
{
    AppPages::provideScreen(routes::addPurchase, [] { return new AddPurchaseView; },
                            {ControllerKind::withViews<AddPurchaseController, startVisit>()});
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

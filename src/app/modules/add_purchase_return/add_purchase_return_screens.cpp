#include "app/modules/add_purchase_return/add_purchase_return_screens.h"

#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/add_purchase_return/views/add_purchase_return_view.h"
#include "app/modules/add_purchase_return/views/add_purhase_return_product_search_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

namespace {

// Every visit's controller is made when "/add-purchase-return" is shown, so it starts with that
// route's arguments.
void startVisit(AddPurchaseReturnController *controller)
{
    controller->onInit(PageStack::arguments(routes::addPurchaseReturn));
}

} // namespace

void registerAddPurchaseReturnScreens()
{
    AppPages::provideScreen(routes::addPurchaseReturn, [] { return new AddPurchaseReturnView; },
                            {ControllerKind::withViews<AddPurchaseReturnController, startVisit>()});
    ProductSearchPage::provide<AddPurhaseReturnProductSearchView, AddPurchaseReturnController>(
        AddPurhaseReturnProductSearchView::pageName);
}

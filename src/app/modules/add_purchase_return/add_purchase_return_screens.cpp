#include "app/modules/add_purchase_return/add_purchase_return_screens.h"

#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/add_purchase_return/views/add_purchase_return_view.h"
#include "app/modules/add_purchase_return/views/add_purhase_return_product_search_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_start.h"
#include "app/routes/route_names.h"

void registerAddPurchaseReturnScreens()
{
    AppPages::provideScreen(
        routes::addPurchaseReturn, [] { return new AddPurchaseReturnView; },
        {controller_start::startedAt<AddPurchaseReturnController, routes::addPurchaseReturn>()});
    ProductSearchPage::provide<AddPurhaseReturnProductSearchView, AddPurchaseReturnController>(
        AddPurhaseReturnProductSearchView::pageName);
}

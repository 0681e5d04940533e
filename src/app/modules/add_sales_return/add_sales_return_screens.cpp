#include "app/modules/add_sales_return/add_sales_return_screens.h"

#include "app/helpers/quick_add_dialogs.h"
#include "app/modules/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/modules/add_sales_return/views/add_sale_return_product_search_view.h"
#include "app/modules/add_sales_return/views/add_sales_return_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

namespace {

// Every visit's controller is made when "/add-sales-return" is shown, so it starts with that
// route's arguments; several batches of a product are chosen in the variation picker.
void startVisit(AddSalesReturnController *controller)
{
    controller->batchPicker = [](ProductModel product, QList<ProductVariationModel> batches) {
        return selectVariationHandlerView(std::move(product), std::move(batches));
    };
    controller->onInit(PageStack::arguments(routes::addSalesReturn));
}

} // namespace

void registerAddSalesReturnScreens()
{
    AppPages::provideScreen(routes::addSalesReturn, [] { return new AddSalesReturnView; },
                            {ControllerKind::withViews<AddSalesReturnController, startVisit>()});
    ProductSearchPage::provide<AddSaleReturnProductSearchView, AddSalesReturnController>(
        AddSaleReturnProductSearchView::pageName);
}

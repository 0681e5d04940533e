#include "app/modules/add_sales_return/add_sales_return_screens.h"

#include "app/helpers/quick_add_dialogs.h"
#include "app/modules/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/modules/add_sales_return/views/add_sale_return_product_search_view.h"
#include "app/modules/add_sales_return/views/add_sales_return_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_start.h"
#include "app/routes/route_names.h"

namespace {

// Several batches of a product are chosen in the variation picker.
void connectViews(AddSalesReturnController *controller)
{
    controller->batchPicker = [](ProductModel product, QList<ProductVariationModel> batches) {
        return selectVariationHandlerView(std::move(product), std::move(batches));
    };
}

} // namespace

void registerAddSalesReturnScreens()
{
    AppPages::provideScreen(routes::addSalesReturn, [] { return new AddSalesReturnView; },
                            {controller_start::startedAt<AddSalesReturnController,
                                                         routes::addSalesReturn, connectViews>()});
    ProductSearchPage::provide<AddSaleReturnProductSearchView, AddSalesReturnController>(
        AddSaleReturnProductSearchView::pageName);
}

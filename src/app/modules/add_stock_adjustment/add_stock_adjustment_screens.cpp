#include "app/modules/add_stock_adjustment/add_stock_adjustment_screens.h"

#include "app/helpers/quick_add_dialogs.h"
#include "app/modules/add_stock_adjustment/controllers/add_stock_adjustment_controller.h"
#include "app/modules/add_stock_adjustment/views/add_stock_adjustment_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_start.h"
#include "app/routes/route_names.h"

namespace {

// Several variations of a product at the location are chosen in the picker.
void connectViews(AddStockAdjustmentController *controller)
{
    controller->batchPicker = [](ProductModel product, QList<ProductVariationModel> batches) {
        return selectVariationHandlerView(std::move(product), std::move(batches));
    };
}

} // namespace

void registerAddStockAdjustmentScreens()
{
    AppPages::provideScreen(
        routes::addStockAdjustment, [] { return new AddStockAdjustmentView; },
        {controller_start::startedAt<AddStockAdjustmentController, routes::addStockAdjustment,
                                     connectViews>()});
}

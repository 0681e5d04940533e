#include "app/modules/add_stock_journal/add_stock_journal_screens.h"

#include "app/helpers/quick_add_dialogs.h"
#include "app/modules/add_stock_journal/controllers/add_stock_journal_controller.h"
#include "app/modules/add_stock_journal/views/add_stock_journal_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_start.h"
#include "app/routes/route_names.h"

namespace {

// Several batches of a product are chosen in the picker.
void connectViews(AddStockJournalController *controller)
{
    controller->batchPicker = [](ProductModel product, QList<ProductVariationModel> batches) {
        return selectVariationHandlerView(std::move(product), std::move(batches));
    };
}

} // namespace

void registerAddStockJournalScreens()
{
    AppPages::provideScreen(routes::addStockJournal, [] { return new AddStockJournalView; },
                            {controller_start::startedAt<AddStockJournalController,
                                                         routes::addStockJournal, connectViews>()});
}

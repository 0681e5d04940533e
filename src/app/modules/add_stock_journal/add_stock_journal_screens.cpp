#include "app/modules/add_stock_journal/add_stock_journal_screens.h"

#include "app/helpers/quick_add_dialogs.h"
#include "app/modules/add_stock_journal/controllers/add_stock_journal_controller.h"
#include "app/modules/add_stock_journal/views/add_stock_journal_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

namespace {

// Every visit's controller is made when the route is shown, so it starts with that route's
// arguments (a new journal or the one to edit); several batches are chosen in the picker.
void startVisit(AddStockJournalController *controller)
{
    controller->batchPicker = [](ProductModel product, QList<ProductVariationModel> batches) {
        return selectVariationHandlerView(std::move(product), std::move(batches));
    };
    controller->onInit(PageStack::arguments(routes::addStockJournal));
}

} // namespace

void registerAddStockJournalScreens()
{
    AppPages::provideScreen(routes::addStockJournal, [] { return new AddStockJournalView; },
                            {ControllerKind::withViews<AddStockJournalController, startVisit>()});
}

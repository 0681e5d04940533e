#include "app/modules/stock_journal/stock_journal_screens.h"

#include "app/core/container.h"
#include "app/modules/stock_journal/controllers/stock_journals_controller.h"
#include "app/modules/stock_journal/views/stock_journals_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerStockJournalScreens()
{
    AppPages::provideScreen(
        routes::stockJournal,
        [] { return stockJournalsPage(Container::find<StockJournalsController>()); },
        {ControllerKind::of<StockJournalsController>()});
}

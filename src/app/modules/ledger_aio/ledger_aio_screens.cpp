#include "app/modules/ledger_aio/ledger_aio_screens.h"

#include "app/modules/ledger_aio/controllers/ledger_aio_controller.h"
#include "app/modules/ledger_aio/views/ledger_aio_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerLedgerAioScreens()
{
    AppPages::provideScreen(routes::ledgerAio, [] { return ledgerAioPage(); },
                            {ControllerKind::of<LedgerAioController>()});
}

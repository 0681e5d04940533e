#include "app/modules/ledger/ledger_screens.h"

#include "app/modules/ledger/controllers/ledger_controller.h"
#include "app/modules/ledger/views/ledger_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerLedgerScreens()
{
    AppPages::provideScreen(routes::ledger, [] { return ledgerPage(); },
                            {ControllerKind::of<LedgerController>()});
}

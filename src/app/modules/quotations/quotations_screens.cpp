#include "app/modules/quotations/quotations_screens.h"

#include "app/modules/quotations/controllers/quotations_controller.h"
#include "app/modules/quotations/views/quotations_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerQuotationsScreens()
{
    // The menu shows the page from a fresh controller, which loads its first page.
    AppPages::provideScreen(routes::quotations, [] { return new QuotationsView; },
                            {ControllerKind::of<QuotationsController>()});
}

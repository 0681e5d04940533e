#include "app/modules/draft_sales/draft_sales_screens.h"

#include "app/modules/draft_sales/controllers/draft_sales_controller.h"
#include "app/modules/draft_sales/draft_sales_constants.h"
#include "app/modules/draft_sales/views/draft_sales_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerDraftSalesScreens()
{
    // The list loads once the screen is allowed, so a refused user sends nothing. The back
    // arrow serves the page the point of sale's "Drafts" pushes over itself.
    AppPages::provideScreen(routes::draftSales,
                            {.permissions = {draft_sales::viewPermission.toString()},
                             .large = [](QWidget *parent) { return new DraftSalesView(parent); }},
                            {ControllerKind::of<DraftSalesController>()});
}

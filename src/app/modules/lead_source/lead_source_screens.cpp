#include "app/modules/lead_source/lead_source_screens.h"

#include "app/modules/lead_source/controllers/lead_source_controller.h"
#include "app/modules/lead_source/views/lead_source_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerLeadSourceScreens()
{
    AppPages::provideScreen(
        routes::leadSource,
        {.large = [](QWidget *parent) { return new LeadSourceLargeView(parent); },
         .small = [](QWidget *parent) { return new LeadSourceSmallView(parent); }},
        {ControllerKind::of<LeadSourceController>()});
}

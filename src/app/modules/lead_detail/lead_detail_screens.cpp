#include "app/modules/lead_detail/lead_detail_screens.h"

#include "app/modules/lead_detail/controllers/lead_detail_controller.h"
#include "app/modules/lead_detail/views/lead_detail_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"

void registerLeadDetailScreens()
{
    AppPages::provideScreen(routes::leadDetail, &leadDetailPage,
                            {ControllerKind::of<LeadDetailController>()});
}

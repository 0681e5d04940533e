#include "app/modules/staff_details/staff_details_screens.h"

#include "app/modules/staff_details/controllers/staff_details_controller.h"
#include "app/modules/staff_details/views/staff_details_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerStaffDetailsScreens()
{
    AppPages::provideScreen(routes::staffDetails, [] { return staff_details::makePage(); },
                            {ControllerKind::of<StaffDetailsController>()});
}

#include "app/modules/add_hrm_user/add_hrm_user_screens.h"

#include "app/modules/add_hrm_user/controllers/add_hrm_user_controller.h"
#include "app/modules/add_hrm_user/views/add_hrm_user_page.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

// The staff form opens as a sheet over the page that asks for it (add_hrm_user::addStaffDialog);
// "/add-hrm-user" is only the route's reserved page.
void registerAddHrmUserScreens()
{
    AppPages::provideScreen(routes::addHrmUser, [] { return new AddHrmUserPage; },
                            {ControllerKind::of<AddHrmUserController>()});
}

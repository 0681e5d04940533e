#include "app/modules/add_hrm_user/add_hrm_user_screens.h"

// The staff form opens as a sheet over the page that asks for it (add_hrm_user::addStaffDialog),
// never as a route: "/add-hrm-user" stays the route table's placeholder.
void registerAddHrmUserScreens() {}

#include "app/modules/user_roles/user_roles_screens.h"

#include "app/modules/user_roles/controllers/add_new_role_controller.h"
#include "app/modules/user_roles/controllers/user_roles_controller.h"
#include "app/modules/user_roles/views/user_roles_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerUserRolesScreens()
{
    // Administrators only: the gate names no right.
    AppPages::provideScreen(routes::userRoles,
                            {.administratorsOnly = true,
                             .large = [](QWidget *parent) { return new UserRolesView(parent); }},
                            {ControllerKind::of<UserRolesController>()});
    AppPages::provideScreen(
        routes::addNewRole,
        {.administratorsOnly = true,
         .large = [](QWidget *parent) { return new AddNewRoleView(false, parent); },
         .small = [](QWidget *parent) { return new AddNewRoleView(true, parent); }},
        {ControllerKind::of<AddNewRoleController>()});
}

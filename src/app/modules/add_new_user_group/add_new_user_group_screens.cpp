#include "app/modules/add_new_user_group/add_new_user_group_screens.h"

#include "app/modules/add_new_user_group/add_new_user_group_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerAddNewUserGroupScreens()
{
    AppPages::provideScreen(
        routes::addNewUserGroup,
        {.large = [](QWidget *parent) { return new AddNewUserGroupView(false, parent); },
         .small = [](QWidget *parent) { return new AddNewUserGroupView(true, parent); }},
        {ControllerKind::of<AddNewUserGroupController>()});
}

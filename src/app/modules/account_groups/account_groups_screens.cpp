#include "app/modules/account_groups/account_groups_screens.h"

#include "app/core/provided.h"
#include "app/helpers/account_group_source.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/account_groups/controllers/account_groups_controller.h"
#include "app/session/session_controllers.h"

void registerAccountGroupsScreens()
{
    // Made at sign-in, and only while the business keeps account groups: otherwise the panels'
    // group fields offer none.
    SessionControllers::provide(
        {.kind = ControllerKind::of<AccountGroupsController>(), .when = &isAccountGroupEnabled});
    provided::provideBy<AccountGroupListSource, AccountGroupsController>();
}

#include "app/modules/users/users_screens.h"

#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/startup_helper.h"
#include "app/modules/users/controllers/users_controller.h"
#include "app/modules/users/views/users_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"

using namespace Qt::StringLiterals;

namespace {

constexpr ControllerKind usersKind = ControllerKind::of<UsersController>();

} // namespace

void registerUsersScreens()
{
    SessionControllers::provide({.kind = usersKind});
    provided::provideBy<UserListSource, UsersController>();
    StartupHelper::provideLoader(u"Users Master"_s, [] {
        UsersController *users = Container::find<UsersController>();
        if (users)
            users->getUsers();
        return users != nullptr;
    });
    AppPages::provideScreen(
        routes::users,
        {.permissions = {u"Manage All Users"_s},
         .large = [](QWidget *parent) { return new UsersLargeScreenView(parent); },
         .small = [](QWidget *parent) { return new UsersMobileView(parent); }},
        {usersKind});
}

#include "app/modules/hrm_departments/hrm_departments_screens.h"

#include "app/modules/hrm_departments/controllers/hrm_departments_controller.h"
#include "app/modules/hrm_departments/views/hrm_departments_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"

namespace {

constexpr ControllerKind departmentsKind = ControllerKind::of<HrmDepartmentsController>();

} // namespace

void registerHrmDepartmentsScreens()
{
    // Kept for the login with the landing; a switch of business ends it with the session.
    SessionControllers::provide(
        {.kind = departmentsKind, .phase = SessionControllers::Phase::modules});
    AppPages::provideScreen(
        routes::hrmDepartments,
        {.large = [](QWidget *parent) { return new HrmDepartmentsView(parent); }},
        {departmentsKind});
}

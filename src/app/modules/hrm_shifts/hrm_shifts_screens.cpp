#include "app/modules/hrm_shifts/hrm_shifts_screens.h"

#include "app/modules/hrm_shifts/controllers/hrm_shifts_controller.h"
#include "app/modules/hrm_shifts/views/hrm_shifts_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"

namespace {

constexpr ControllerKind shiftsKind = ControllerKind::of<HrmShiftsController>();

} // namespace

void registerHrmShiftsScreens()
{
    // Kept for the login with the landing, and ended with it: a switch of business starts from
    // the new business's shifts.
    SessionControllers::provide({.kind = shiftsKind, .phase = SessionControllers::Phase::modules});
    AppPages::provideScreen(
        routes::hrmShifts,
        {.large = [](QWidget *parent) { return new HrmShiftsView(false, parent); },
         .small = [](QWidget *parent) { return new HrmShiftsView(true, parent); }},
        {shiftsKind});
}

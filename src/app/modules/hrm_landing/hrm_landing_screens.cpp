#include "app/modules/hrm_landing/hrm_landing_screens.h"

#include "app/core/provided.h"
#include "app/modules/hrm_attendance/controllers/hrm_attendance_controller.h"
#include "app/modules/hrm_landing/controllers/hrm_landing_controller.h"
#include "app/modules/hrm_landing/controllers/hrm_punchings_controller.h"
#include "app/modules/hrm_landing/views/attendance_qr_view.h"
#include "app/modules/hrm_landing/views/hrm_landing_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/widgets/custom_dialogue.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The top bar's "Get QR" and the landing's own open the code over the window in front.
void connectQr(HrmLandingController *controller)
{
    QObject::connect(controller, &HrmLandingController::qrRequested, controller,
                     [c = QPointer(controller)] {
                         if (c)
                             AttendanceQrView::open(c, CustomDialogue::hostWindow(nullptr));
                     });
}

// A visit finds the landing as it was left: only "Dashboard" reloads it.
constexpr ControllerKind landingKind =
    ControllerKind::withViews<HrmLandingController, &connectQr>();

constexpr ControllerKind punchingsKind = ControllerKind::of<HrmPunchingsController>();

// The Attendance tab's list lives with the landing and asks nothing until the tab is shown.
constexpr ControllerKind attendanceKind = ControllerKind::of<HrmAttendanceController>();

} // namespace

void registerHrmLandingScreens()
{
    // Made at sign-in, after the check of the user's modules, for business users; it loads
    // when the landing is first shown, so a login that never opens it asks nothing.
    SessionControllers::provide({.kind = landingKind, .phase = SessionControllers::Phase::modules});
    // The punches' page keeps its filters and the location of the login's start beside it.
    SessionControllers::provide(
        {.kind = punchingsKind, .phase = SessionControllers::Phase::modules});
    provided::provideBy<AttendanceQr, HrmLandingController>();
    AppPages::provideScreen(
        routes::hrmLanding,
        {.permissions = {u"Manage HRM Module"_s},
         .large = [](QWidget *parent) { return new HrmLandingView(false, parent); },
         .small = [](QWidget *parent) { return new HrmLandingView(true, parent); }},
        {landingKind, punchingsKind, attendanceKind});
}

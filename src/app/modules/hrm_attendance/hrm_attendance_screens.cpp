#include "app/modules/hrm_attendance/hrm_attendance_screens.h"

#include "app/modules/hrm_attendance/controllers/hrm_attendance_controller.h"
#include "app/modules/hrm_attendance/views/hrm_attendance_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

void registerHrmAttendanceScreens()
{
    AppPages::provideScreen(
        routes::hrmAttendance,
        {.permissions = {u"Manage HRM Module"_s},
         .large = [](QWidget *parent) { return new HrmAttendanceView(false, false, parent); },
         .small = [](QWidget *parent) { return new HrmAttendanceView(true, false, parent); }},
        {ControllerKind::of<HrmAttendanceController>()});
}

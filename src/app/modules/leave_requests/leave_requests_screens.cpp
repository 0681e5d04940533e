#include "app/modules/leave_requests/leave_requests_screens.h"

#include "app/modules/leave_requests/controllers/leave_requests_controller.h"
#include "app/modules/leave_requests/views/leave_requests_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerLeaveRequestsScreens()
{
    AppPages::provideScreen(
        routes::leaveRequests,
        {.large = [](QWidget *parent) { return new LeaveRequestsView(false, parent); },
         .small = [](QWidget *parent) { return new LeaveRequestsView(true, parent); }},
        {ControllerKind::of<LeaveRequestsController>()});
}

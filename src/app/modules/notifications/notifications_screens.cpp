#include "app/modules/notifications/notifications_screens.h"

#include "app/modules/notifications/controllers/notifications_controller.h"
#include "app/modules/notifications/views/notifications_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerNotificationsScreens()
{
    AppPages::provideScreen(routes::notifications, [] { return new NotificationsView; },
                            {ControllerKind::of<NotificationsController>()});
}

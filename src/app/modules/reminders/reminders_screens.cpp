#include "app/modules/reminders/reminders_screens.h"

#include "app/core/container.h"
#include "app/modules/reminders/controllers/reminders_controller.h"
#include "app/modules/reminders/views/reminders_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"

void registerRemindersScreens()
{
    AppPages::provideScreen(routes::reminders,
                            [] { return remindersPage(Container::find<RemindersController>()); },
                            {ControllerKind::of<RemindersController>()});
}

#include "app/modules/repair_notification_settings/repair_notification_settings_screens.h"

#include "app/modules/repair_notification_settings/controllers/repair_notification_settings_controller.h"
#include "app/modules/repair_notification_settings/views/repair_notification_settings_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

void registerRepairNotificationSettingsScreens()
{
    AppPages::provideScreen(
        routes::repairNotificationSettings,
        {.permissions = {u"Repair Settings"_s},
         .large =
             [](QWidget *parent) { return new RepairNotificationSettingsLargeScreenView(parent); },
         .small =
             [](QWidget *parent) { return new RepairNotificationSettingsSmallScreenView(parent); }},
        {ControllerKind::of<RepairNotificationSettingsController>()});
}

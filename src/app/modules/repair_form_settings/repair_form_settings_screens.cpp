#include "app/modules/repair_form_settings/repair_form_settings_screens.h"

#include "app/modules/repair_form_settings/controllers/repair_form_settings_controller.h"
#include "app/modules/repair_form_settings/views/repair_form_settings_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

void registerRepairFormSettingsScreens()
{
    AppPages::provideScreen(
        routes::repairFormSettings,
        {.permissions = {u"Repair Settings"_s},
         .large = [](QWidget *parent) { return new RepairFormSettingsLargeScreenView(parent); },
         .small = [](QWidget *parent) { return new RepairFormSettingsSmallScreenView(parent); }},
        {ControllerKind::of<RepairFormSettingsController>()});
}

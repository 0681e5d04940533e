#include "app/modules/crm_pipelines_settings/crm_pipelines_settings_screens.h"

#include "app/modules/crm_pipelines_settings/controllers/crm_pipelines_settings_controller.h"
#include "app/modules/crm_pipelines_settings/views/crm_pipelines_settings_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerCrmPipelinesSettingsScreens()
{
    AppPages::provideScreen(
        routes::crmPipelinesSettings,
        {.large = [](QWidget *parent) { return new CrmPipelinesSettingsLargeView(parent); },
         .small = [](QWidget *parent) { return new CrmPipelinesSettingsSmallView(parent); }},
        {ControllerKind::of<CrmPipelinesSettingsController>()});
}

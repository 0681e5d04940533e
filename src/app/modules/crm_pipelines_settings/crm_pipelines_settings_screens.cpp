#include "app/modules/crm_pipelines_settings/crm_pipelines_settings_screens.h"

#include "app/modules/crm_pipelines_settings/controllers/crm_pipelines_settings_controller.h"
#include "app/modules/crm_pipelines_settings/views/crm_pipelines_settings_view.h"
#include "app/modules/crm_pipelines_settings/views/crm_settings_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"
#include "app/widgets/dialog_frame.h"

using namespace Qt::StringLiterals;

void registerCrmPipelinesSettingsScreens()
{
    AppPages::provideScreen(routes::crmPipelinesSettings,
                            {.large = [] { return new CrmPipelinesSettingsLargeView; },
                             .small = [] { return new CrmPipelinesSettingsSmallView; }},
                            {ControllerKind::of<CrmPipelinesSettingsController>()});
    // The CRM landing will hold the settings as a tab; until it is built, the page the "CRM"
    // entry opens offers them in a sheet.
    PlaceholderPage::offer(routes::crmLanding, u"Settings"_s, [] {
        DialogFrame::present(CrmSettingsView::page(), {.sheetAtEveryWidth = true},
                             PageStack::navigator());
    });
}

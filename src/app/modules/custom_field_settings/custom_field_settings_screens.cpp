#include "app/modules/custom_field_settings/custom_field_settings_screens.h"

#include "app/core/provided.h"
#include "app/helpers/custom_field_dialogs.h"
#include "app/modules/custom_field_settings/controllers/custom_field_settings_controller.h"
#include "app/modules/custom_field_settings/views/custom_field_views.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/settings.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

void registerCustomFieldSettingsScreens()
{
    provided::provide<CustomFieldDialogs>([] { return custom_fields::dialogs(); });
    AppPages::provideScreen(
        routes::customFieldSettings,
        {.large = [](QWidget *parent) { return new CustomFieldSettingsLargeView(parent); },
         .small = [](QWidget *parent) { return new CustomFieldSettingsSmallView(parent); }},
        {ControllerKind::of<CustomFieldSettingsController>()});
    // The CRM module's settings and the repair module's settings each carry a "Custom Fields"
    // tile, the repairs' opening on the job sheets' fields. Until those modules are built, the
    // pages their menu entries ("CRM", "Repair") open carry the way there.
    PlaceholderPage::offer(routes::crmLanding, u"Custom Fields"_s,
                           [] { PageStack::push(routes::customFieldSettings); });
    PlaceholderPage::offer(routes::repairs, u"Custom Fields"_s, [] {
        PageStack::push(routes::customFieldSettings, {.ref = u"jobSheet"_s});
    });
}

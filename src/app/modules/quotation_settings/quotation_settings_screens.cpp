#include "app/modules/quotation_settings/quotation_settings_screens.h"

#include "app/modules/quotation_settings/controllers/quotation_settings_controller.h"
#include "app/modules/quotation_settings/views/quotation_settings_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerQuotationSettingsScreens()
{
    AppPages::provideScreen(routes::quotationSettings, [] { return new QuotationSettingsView; },
                            {ControllerKind::of<QuotationSettingsController>()});
}

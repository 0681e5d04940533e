#include "app/modules/settings/settings_screens.h"

#include "app/modules/settings/controllers/settings_controller.h"
#include "app/modules/settings/views/about_settings_view.h"
#include "app/modules/settings/views/add_printer_view.h"
#include "app/modules/settings/views/barcode_settings_view.h"
#include "app/modules/settings/views/business_settings_view.h"
#include "app/modules/settings/views/documents_settings_view.h"
#include "app/modules/settings/views/feature_settings_views.h"
#include "app/modules/settings/views/general_settings_view.h"
#include "app/modules/settings/views/import_settings_view.h"
#include "app/modules/settings/views/notification_settings_view.h"
#include "app/modules/settings/views/pos_settings_view.h"
#include "app/modules/settings/views/printer_settings_view.h"
#include "app/modules/settings/views/settings_section_page.h"
#include "app/modules/settings/views/settings_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

void registerSettingsScreens()
{
    AppPages::provideScreen(routes::settings, [] { return new SettingsView; },
                            {ControllerKind::of<SettingsController>()});

    using S = SettingsSection;
    settings_pages::provide(S::general, [] { return new GeneralSettingsView; });
    settings_pages::provide(S::company, [] { return new BusinessSettingsView; });
    settings_pages::provide(S::inventory, [] { return new InventorySettingsView; });
    settings_pages::provide(S::voucher, [] { return new DocumentsSettingsView; });
    settings_pages::provide(S::accounting, [] { return new AccountingSettingsView; });
    settings_pages::provide(S::tax, [] { return new TaxSettingsView; });
    settings_pages::provide(S::barcode, [] { return new BarcodeSettingsView; });
    settings_pages::provide(S::production, [] { return new ProductionSettingsView; });
    settings_pages::provide(S::printer, [] { return new PrinterSettingsView; });
    settings_pages::provide(S::pos, [] { return new PosSettingsView; });
    settings_pages::provide(S::notification, [] { return new NotificationSettingsView; });
    settings_pages::provide(S::import, [] { return new ImportSettingsView; });
    settings_pages::provide(S::about, [] { return new AboutSettingsView; });

    // The printers and the add-printer page stand above the settings page and work on its
    // controller.
    PageStack::provide(settings_pages::printersPage.name, [] { return new PrintersView; });
    PageStack::provide(settings_pages::addPrinterPage.name, [] { return new AddPrinterView; });

    // A small window opens a section as a page of its own, above the list; it reads the
    // controller of the settings page below it.
    PageStack::provide(settings_pages::sectionPage,
                       [](const SettingsSection *section) -> QWidget * {
                           auto *controller = Container::find<SettingsController>();
                           if (!controller || !section)
                               return nullptr;
                           return settings_pages::make(controller->drawerItem(*section));
                       });
}

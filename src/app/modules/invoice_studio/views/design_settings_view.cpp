#include "app/modules/invoice_studio/views/design_settings_view.h"

#include "app/modules/invoice_studio/controllers/legacy_design_controller.h"

namespace invoice_studio {

design_studio::SettingsHost settingsHostOf(LegacyDesignController *designer)
{
    return design_studio::SettingsHost::of(designer,
                                           designer ? &designer->selectedLocations : nullptr);
}

DesignSettingsView::DesignSettingsView(LegacyDesignController *designer, QWidget *parent)
    : design_studio::SaveDialogueView(settingsHostOf(designer), parent)
{}

} // namespace invoice_studio

void showDesignSettings(LegacyDesignController *designer, QWidget *context)
{
    design_studio::showDesignSettings(invoice_studio::settingsHostOf(designer), context);
}

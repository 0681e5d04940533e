#include "app/modules/invoice_studio/views/design_settings_view.h"

#include "app/modules/invoice_studio/controllers/legacy_design_controller.h"

namespace invoice_studio {

design_studio::SettingsHost settingsHostOf(LegacyDesignController *designer)
{
    design_studio::SettingsHost host;
    if (!designer)
        return host;
    QPointer<LegacyDesignController> guard(designer);
    host.owner = designer;
    host.templateModel = &designer->templateModel;
    host.isEdit = &designer->isEdit;
    host.locations = &designer->selectedLocations;
    host.editTemplate = [guard](const std::function<void(TemplateModel &)> &edit, bool publish) {
        if (guard)
            guard->editTemplate(edit, publish);
    };
    host.save = [guard]() -> QCoro::Task<> { return guard->saveButtonHandler(); };
    host.deleteTemplate = [guard](QString id) -> QCoro::Task<> {
        return guard->templateDeleteHandler(std::move(id));
    };
    return host;
}

DesignSettingsView::DesignSettingsView(LegacyDesignController *designer, QWidget *parent)
    : design_studio::SaveDialogueView(settingsHostOf(designer), parent)
{}

} // namespace invoice_studio

void showDesignSettings(LegacyDesignController *designer, QWidget *context)
{
    design_studio::showDesignSettings(invoice_studio::settingsHostOf(designer), context);
}

#include "app/modules/settings/views/barcode_settings_view.h"

#include "app/modules/settings/views/settings_cards.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"

using namespace Qt::StringLiterals;

namespace {

QWidget *barcodeContent(SettingsController *c, bool small)
{
    const auto [form, save] = settings_cards::sectionForm(
        c, c->barcodeForm, u"barcode"_s, small, 1, &SettingsController::saveBarcodeLableSettings);
    if (small)
        return new ContainerWrapper(
            ui::widget(ui::column({form, settings_cards::atRight(save)}, ui::space::large)));
    form->setFixedWidth(480);
    return new ContainerWrapper(ui::widget(
        ui::row({form, ui::aligned(save, Qt::AlignBottom), ui::stretch()}, ui::space::large)));
}

} // namespace

BarcodeSettingsView::BarcodeSettingsView(QWidget *parent)
    : SettingsSectionPage(u"Barcode Settings"_s, &barcodeContent, parent)
{}

#include "app/modules/settings/views/general_settings_view.h"

#include "app/modules/settings/views/settings_cards.h"
#include "app/utils/start_task.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The three cards, in the order of both forms.
QList<QWidget *> generalCards(SettingsController *c)
{
    QPointer<SettingsController> owner(c);
    TooggleSwichCardOptions arabic;
    arabic.title = u"Enable Arabic"_s;
    arabic.description = u"Enable Arabic Language Accross The App"_s;
    arabic.isSynced = true;
    arabic.onChanged = [owner](bool on) {
        if (owner)
            startTask(owner->setArabic(on));
    };

    TooggleSwichCardOptions mpin;
    mpin.title = u"Enable MPIN"_s;
    mpin.description = u"Login, Delete, Edit,... functions will be protected with a 4 digit MPIN"_s;
    mpin.isUserSetting = true;
    mpin.value = c->userSettingsData()().security.isMPINEnabled.value_or(false);
    mpin.onChanged = [owner](bool on) {
        if (owner)
            startTask(owner->enableMPIN(on));
    };
    auto *mpinCard = new TooggleSwichCardV2(mpin);
    QObject::connect(&c->userSettingsData(), &RxBase::changed, mpinCard, [owner, mpinCard] {
        if (owner)
            mpinCard->setValue(owner->userSettingsData()().security.isMPINEnabled.value_or(false));
    });

    TooggleSwichCardOptions playground;
    playground.title = u"Enable Playground"_s;
    playground.description =
        u"Test / Practice Mode (Playground) Accross The App & Learn How To Use The App"_s;
    playground.onChanged = [owner](bool on) {
        if (owner)
            startTask(owner->setPlayground(on));
    };
    return {
        settings_cards::businessCard(
            c, arabic, [](const BusinessSettings &b) { return b.generalSettings.isArabicEnabled; }),
        mpinCard, settings_cards::businessCard(c, playground, [](const BusinessSettings &b) {
            return b.generalSettings.isPlaygroundEnabled;
        })};
}

// "Default Settings": the form and its Save at the right.
QWidget *defaultSettingsPanel(SettingsController *c, bool small)
{
    c->appTheme.setLabel(small ? u"App Theme"_s : u"Theme"_s);
    const auto [form, save] =
        settings_cards::sectionForm(c, c->generalForm, u"general"_s, small, small ? 1 : 2,
                                    &SettingsController::saveGeneralSettings);
    ContainerWrapper::Options options;
    options.title = u"Default Settings"_s;
    options.subTitle = u"To enhance your experience"_s;
    return new ContainerWrapper(
        ui::widget(ui::column({form, settings_cards::atRight(save)}, ui::space::large)), options);
}

} // namespace

GeneralSettingsView::GeneralSettingsView(QWidget *parent)
    : SettingsSectionPage(
          u"General"_s,
          [](SettingsController *c, bool small) -> QWidget * {
              if (small)
                  return new GeneralSettingsSamllScreen(c);
              return new GeneralSettingsLargeScreen(c);
          },
          parent)
{}

GeneralSettingsSamllScreen::GeneralSettingsSamllScreen(SettingsController *c, QWidget *parent)
    : QWidget(parent)
{
    ui::setLayout(
        this, ui::column({settings_cards::grid(generalCards(c), 1), defaultSettingsPanel(c, true)},
                         ui::space::large));
}

GeneralSettingsLargeScreen::GeneralSettingsLargeScreen(SettingsController *c, QWidget *parent)
    : QWidget(parent)
{
    ui::setLayout(
        this, ui::column({settings_cards::grid(generalCards(c), 2), defaultSettingsPanel(c, false)},
                         ui::space::large));
}

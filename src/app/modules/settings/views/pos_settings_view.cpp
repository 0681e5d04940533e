#include "app/modules/settings/views/pos_settings_view.h"

#include "app/modules/settings/views/settings_cards.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/reset_button.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/picker/picker_field.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

using BusinessPos = BusinessSettings::PosSettings;
using UserPos = UserSettingsModel::PosSettings;

TooggleSwichCardV2 *businessSwitch(SettingsController *c, const QString &title,
                                   const QString &description, bool BusinessPos::*flag)
{
    QPointer<SettingsController> owner(c);
    TooggleSwichCardOptions options;
    options.title = title;
    options.description = description;
    options.onChanged = [owner, flag](bool on) {
        if (owner)
            startTask(owner->setPosFlag(flag, on));
    };
    return settings_cards::businessCard(
        c, options, [flag](const BusinessSettings &b) { return b.posSettings.*flag; });
}

TooggleSwichCardV2 *userSwitch(SettingsController *c, const QString &title,
                               const QString &description, bool UserPos::*flag)
{
    QPointer<SettingsController> owner(c);
    TooggleSwichCardOptions options;
    options.title = title;
    options.description = description;
    options.isUserSetting = true;
    options.value = c->userSettingsData()().posSettings.*flag;
    options.onChanged = [owner, flag](bool on) {
        if (owner)
            startTask(owner->setUserPosFlag(flag, on));
    };
    auto *card = new TooggleSwichCardV2(options);
    QObject::connect(&c->userSettingsData(), &RxBase::changed, card, [owner, card, flag] {
        if (owner)
            card->setValue(owner->userSettingsData()().posSettings.*flag);
    });
    return card;
}

QWidget *posContent(SettingsController *c, bool small)
{
    bindPicker<CustomerDropDownSearch>(c->defaultCustomer,
                                       QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
    for (PickerField<AccountModel> *account : {&c->defaultCashAccount, &c->defaultBankAccount})
        bindPicker<CustomerDropDownSearch>(*account,
                                           QStringList{u"Bank Accounts"_s, u"Cash-in-hand"_s});
    const QList<QWidget *> cards{
        businessSwitch(c, u"MRP as Main Price"_s, u"MRP First Method"_s,
                       &BusinessPos::setMrpAsMainPrice),
        businessSwitch(c, u"Enable Sales Person"_s, u"Enable Selection Of Sales Person"_s,
                       &BusinessPos::isSalePersonEnabled),
        userSwitch(c, u"Show Image"_s, u"Show Product Image"_s, &UserPos::isProductImageEnabled),
        userSwitch(c, u"Customer Dialogue"_s, u"Show Dedicated Customer Dialogue Upon Save"_s,
                   &UserPos::isCustomerDialogEnabled),
        businessSwitch(c, u"Item Wise Staff Selection"_s,
                       u"Enable Item Wise Staff Selection For Tracking Each Service Item"_s,
                       &BusinessPos::isLineWiseStaffEnabled),
    };
    QWidget *switches = settings_cards::grid(cards, small ? 1 : 2);

    // The small layout's defaults hold the layout choice the large one keeps among the device's
    // settings, under a caption of its own.
    c->posLayoutChoice.setLabel(small ? u"Default Pos Layout"_s : u"POS Layout"_s);
    // The groups live as long as the page's content: the forms read them while they stand.
    auto *host = new QWidget;
    auto *defaults = small
                         ? new FormGroup{c->defaultCustomer, c->defaultCashAccount,
                                         c->defaultBankAccount, c->posLayoutChoice, c->taxTreatment}
                         : new FormGroup{c->defaultCustomer, c->defaultCashAccount,
                                         c->defaultBankAccount, c->taxTreatment};
    auto *offline = new FormGroup{c->posLayoutChoice, c->productDropdownChoice};
    QObject::connect(host, &QObject::destroyed, [defaults, offline] {
        delete defaults;
        delete offline;
    });

    auto *form = new FormView(*defaults);
    form->setObjectName(u"posDefaultsForm"_s);
    form->setMaxColumns(small ? 1 : 2);
    form->setSmallScreenLook(small);
    auto *reset = new ResetButton({});
    reset->setObjectName(u"posReset"_s);
    ActionBinding::bind(reset, c, &SettingsController::resetUserPOSSettings);
    auto *save = new SaveButton({});
    save->setObjectName(u"posSave"_s);
    ActionBinding::bind(save, c, &SettingsController::saveUserPOSSettings);
    ContainerWrapperOptions panel;
    panel.title = u"Default Settings"_s;
    panel.subTitle = small ? u"To enhance your experience"_s : u"User Wise POS Settings (Synced)"_s;
    auto *defaultsPanel = new ContainerWrapper(
        ui::widget(ui::column({form, ui::row({ui::stretch(), reset, save})})), panel);

    auto *column = ui::column({switches, defaultsPanel}, ui::space::large);
    if (!small) {
        auto *local = new FormView(*offline);
        local->setObjectName(u"posOfflineForm"_s);
        local->setMaxColumns(2);
        ContainerWrapperOptions offlinePanel;
        offlinePanel.title = u"Settings (Offline)"_s;
        column->addWidget(new ContainerWrapper(local, offlinePanel));
    }
    column->addStretch();
    ui::setLayout(host, column);
    return host;
}

} // namespace

PosSettingsView::PosSettingsView(QWidget *parent)
    : SettingsSectionPage(u"POS Settings"_s, &posContent, parent)
{}

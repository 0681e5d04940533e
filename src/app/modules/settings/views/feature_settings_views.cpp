#include "app/modules/settings/views/feature_settings_views.h"

#include "app/modules/settings/views/settings_cards.h"
#include "app/utils/start_task.h"
#include "app/widgets/layout_builder.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// One switch of a business section: its texts, and the flag of the section it shows and sets.
template<typename Section>
struct FlagCard
{
    QString title;
    QString description;
    bool Section::*flag;
    std::optional<bool> isSynced = true;
};

template<typename Section>
QList<QWidget *> flagCards(SettingsController *c, const QList<FlagCard<Section>> &cards,
                           Section BusinessSettings::*section)
{
    QList<QWidget *> made;
    QPointer<SettingsController> owner(c);
    for (const FlagCard<Section> &card : cards) {
        bool Section::*flag = card.flag;
        TooggleSwichCardOptions options;
        options.title = card.title;
        options.description = card.description;
        options.isSynced = card.isSynced;
        options.onChanged = [owner, flag](bool on) {
            if (owner)
                startTask(owner->setFlag(flag, on));
        };
        made.append(settings_cards::businessCard(
            c, options, [section, flag](const BusinessSettings &b) { return (b.*section).*flag; }));
    }
    return made;
}

int cardColumns(bool small)
{
    return small ? 1 : 2;
}

} // namespace

InventorySettingsView::InventorySettingsView(QWidget *parent)
    : SettingsSectionPage(
          u"Inventory Settings"_s,
          [](SettingsController *c, bool small) -> QWidget * {
              using I = InventorySettings;
              const QList<FlagCard<I>> cards{
                  {u"Multi Price Group"_s,
                   u"Each Item can have multiple prices based on a Price Group"_s,
                   &I::isPriceGroupEnabled},
                  {u"Strict Inventory Batching"_s,
                   u"Every Purchase/Transfer/Inventory Vouchers will be batched"_s,
                   &I::isStrictBatchingEnabled},
                  {u"Product Image"_s, u"Upload Product Image for each Product"_s,
                   &I::isProductImageEnabled},
                  {u"Disable MRP"_s, u"Disable MRP for items for all inventory vouchers"_s,
                   &I::isMrpDisabled},
                  {u"Stock Transfer"_s,
                   u"Enable Stock Transfer for items from one branch to another"_s,
                   &I::isStockTransferEnabled},
              };
              return settings_cards::grid(flagCards(c, cards, &BusinessSettings::inventorySettings),
                                          cardColumns(small));
          },
          parent)
{}

AccountingSettingsView::AccountingSettingsView(QWidget *parent)
    : SettingsSectionPage(
          u"Accounting Settings"_s,
          [](SettingsController *c, bool small) -> QWidget * {
              using A = AccountingSettings;
              const QList<FlagCard<A>> cards{
                  {u"Cost Groups & Cost Centers"_s,
                   u"Enable Cost Groups and Cost Centers in the app for expense tracking"_s,
                   &A::isCostCenterEnabled},
                  {u"Bill By Bill Management (Beta)"_s,
                   u"The Bill by Bill feature simplifies the management of voucher-based "
                   u"transactions"_s,
                   &A::isZOZEnabled, std::nullopt},
                  {u"Account Groups"_s,
                   u"Enable Account Groups in the app for grouping of accounts"_s,
                   &A::isAccountGroupEnabled, std::nullopt},
              };
              return settings_cards::grid(
                  flagCards(c, cards, &BusinessSettings::accountingSettings), cardColumns(small));
          },
          parent)
{}

// "Tax First" keeps its place while neither tax system is on, so the cards do not move.
TaxSettingsView::TaxSettingsView(QWidget *parent)
    : SettingsSectionPage(
          u"Tax Settings"_s,
          [](SettingsController *c, bool small) -> QWidget * {
              using T = TaxSettings;
              const FlagCard<T> system =
                  c->isIndia() ? FlagCard<T>{u"GST"_s, u"Enable GST (India)"_s, &T::isGSTEnabled}
                               : FlagCard<T>{u"VAT"_s, u"Enable VAT (GCC)"_s, &T::isVATEnabled};
              const QList<FlagCard<T>> cards{
                  system,
                  {u"Tax First"_s, u"Force All Vouchers to be Tax First (Sales & Purchases)"_s,
                   &T::isTaxFirstEnabled},
              };
              QList<QWidget *> made = flagCards(c, cards, &BusinessSettings::taxSettings);
              QWidget *taxFirst = made.last();
              QSizePolicy keepPlace = taxFirst->sizePolicy();
              keepPlace.setRetainSizeWhenHidden(true);
              taxFirst->setSizePolicy(keepPlace);
              const auto follow = [c, taxFirst] {
                  const TaxSettings &tax = c->settingsData()().taxSettings;
                  taxFirst->setVisible(tax.isGSTEnabled || tax.isVATEnabled);
              };
              QWidget *grid = settings_cards::grid(made, cardColumns(small));
              follow();
              QObject::connect(&c->settingsData(), &RxBase::changed, taxFirst, follow);
              return grid;
          },
          parent)
{}

ProductionSettingsView::ProductionSettingsView(QWidget *parent)
    : SettingsSectionPage(
          u"Production Settings"_s,
          [](SettingsController *c, bool) -> QWidget * {
              QPointer<SettingsController> owner(c);
              TooggleSwichCardOptions options;
              options.title = u"Enable Negative Stock"_s;
              options.isSynced = false;
              options.onChanged = [owner](bool on) {
                  if (owner)
                      startTask(owner->setIsNegativeStock(on));
              };
              TooggleSwichCardV2 *card = settings_cards::deviceCard(
                  c, options, [](const SettingsController &s) { return s.isNegativeStock(); });
              return settings_cards::grid({card}, 1);
          },
          parent)
{}

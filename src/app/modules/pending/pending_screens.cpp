#include "app/modules/pending/pending_screens.h"

#include "app/core/container.h"
#include "app/core/event_hub.h"
#include "app/data/json/codec.h"
#include "app/helpers/socket_events.h"
#include "app/modules/pending/accounts_controller.h"
#include "app/modules/pending/collection_change_event_handler.h"
#include "app/modules/pending/crm_landing_controller.h"
#include "app/modules/pending/inventry_controller.h"
#include "app/modules/pending/orders_controller.h"
#include "app/modules/pending/price_groups_controller.h"
#include "app/modules/pending/users_controller.h"
#include "app/modules/pending/whatsapp_bot_controller.h"
#include "app/routes/controller_registry.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/session/session_events.h"
#include "app/session/session_state.h"

using namespace Qt::StringLiterals;

namespace {

// The accounts' location filter, their balances, the payment accounts and the voucher numbering
// follow the current location (reloads started, not awaited).
void followLocation(const LocationSwitchedEvent &event)
{
    if (auto *accounts = Container::find<AccountsController>()) {
        MultiSelectItem only;
        only.key = event.location.name.value_or(QString());
        only.value = event.location.id ? boost::json::value(codec::toJsonString(*event.location.id))
                                       : boost::json::value(nullptr);
        accounts->selectedLocations.assign({only});
        accounts->getAccounts();
        accounts->getPaymentAccountsHandler();
    }
    if (auto *voucherSeries = Container::find<VoucherSeriesController>())
        voucherSeries->getData();
}

// The bot is registered at sign-in only; before that there is no browser to end.
QCoro::Task<bool> endLocalBot()
{
    WhatsappBotController *bot = Container::find<WhatsappBotController>();
    if (!bot)
        co_return true;
    co_return co_await bot->killChromiumProcess();
}

} // namespace

void registerPendingScreens()
{
    ControllerRegistry::provide(ControllerKind::standInOf<AccountsController>(
        [](QObject *controller) { static_cast<AccountsController *>(controller)->getAccounts(); }));
    ControllerRegistry::provide(ControllerKind::standInOf<CrmLandingController>());
    ControllerRegistry::provide(ControllerKind::standInOf<InventryController>(
        [](QObject *controller) { static_cast<InventryController *>(controller)->getProducts(); }));
    ControllerRegistry::provide(ControllerKind::standInOf<PriceGroupsController>(
        [](QObject *controller) { static_cast<PriceGroupsController *>(controller)->getData(); }));
    ControllerRegistry::provide(ControllerKind::standInOf<OrdersController>());
    ControllerRegistry::provide(ControllerKind::standInOf<UsersController>());
    ControllerRegistry::provide(
        ControllerKind::standInOf<VoucherSeriesController>([](QObject *controller) {
            static_cast<VoucherSeriesController *>(controller)->getData();
        }));
    ControllerRegistry::provide(ControllerKind::standInOf<WhatsappBotController>());

    // Pages without a route that the side menu and the More page open by their view's name; a
    // name nobody provides is refused, so these show their name until the catalogue and the
    // accounts features provide the real pages under the same names.
    for (const QString &page :
         {u"CategoryView"_s, u"BrandsView"_s, u"CustomersSuppliersMobileView"_s}) {
        PageStack::provide(page,
                           [page](const QVariantList &) { return new PlaceholderPage(page); });
    }

    // Owns this module's subscriptions; a new registration drops the earlier ones.
    static QObject *subscriptions = nullptr;
    delete subscriptions;
    subscriptions = new QObject;
    EventHub::subscribe<StageItemChangeEvent>(subscriptions, [](const StageItemChangeEvent &event) {
        CollectionChangeEventHandler::onCRMStageItemEvent(event.type, event.item);
    });
    EventHub::subscribe<LocationSwitchedEvent>(subscriptions, &followLocation);

    SessionState::endLocalBot = &endLocalBot;
}

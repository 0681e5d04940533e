#include "app/modules/pending/pending_screens.h"

#include "app/core/container.h"
#include "app/core/event_hub.h"
#include "app/core/provided.h"
#include "app/data/json/codec.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/socket_events.h"
#include "app/modules/pending/accounts_controller.h"
#include "app/modules/pending/collection_change_event_handler.h"
#include "app/modules/pending/crm_landing_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/session/session_controllers.h"
#include "app/session/session_events.h"
#include "app/session/session_state.h"

using namespace Qt::StringLiterals;

namespace {

using Phase = SessionControllers::Phase;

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

} // namespace

void registerPendingScreens()
{
    // What a login keeps until it ends, in the order the session makes them.
    SessionControllers::provide(
        {.kind = ControllerKind::standInOf<AccountsController>(), .portalUsers = true});
    SessionControllers::provide({.kind = ControllerKind::standInOf<VoucherSeriesController>()});

    provided::provideBy<PaymentAccountListSource, AccountsController>();
    provided::provideBy<VoucherSeriesListSource, VoucherSeriesController>();
    provided::provideBy<LeadSourceListSource, CrmLandingController>();

    // Pages without a route that the side menu and the More page open by their view's name; a
    // name nobody provides is refused, so these show their name until the catalogue and the
    // accounts features provide the real pages under the same names.
    for (const QString &page : {u"CustomersSuppliersMobileView"_s}) {
        PageStack::provide(page, [page] { return new PlaceholderPage(page); });
    }

    // Owns this module's subscriptions; a new registration drops the earlier ones.
    static QObject *subscriptions = nullptr;
    delete subscriptions;
    subscriptions = new QObject;
    EventHub::subscribe<StageItemChangeEvent>(subscriptions, [](const StageItemChangeEvent &event) {
        CollectionChangeEventHandler::onCRMStageItemEvent(event.type, event.item);
    });
    EventHub::subscribe<LocationSwitchedEvent>(subscriptions, &followLocation);
}

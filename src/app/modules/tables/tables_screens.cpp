#include "app/modules/tables/tables_screens.h"

#include "app/core/event_hub.h"
#include "app/core/provided.h"
#include "app/modules/tables/controllers/order_event_handler.h"
#include "app/modules/tables/controllers/tables_controller.h"
#include "app/modules/tables/views/tables_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

void registerTablesScreens()
{
    AppPages::provideScreen(routes::tables,
                            {.permissions = {u"View Tables"_s},
                             .large = [](QWidget *parent) { return new TablesView(parent); }},
                            {ControllerKind::of<TablesController>()});

    // The table pickers read the board's tables while it is open.
    provided::provideBy<TableListSource, TablesController>();

    // Owns this module's subscription; a new registration drops the earlier one.
    static QObject *subscriptions = nullptr;
    delete subscriptions;
    subscriptions = new QObject;
    EventHub::subscribe<OrderChangeEvent>(subscriptions, [](const OrderChangeEvent &event) {
        OrderEventHandler::onOrderEvent(event.type, event.order);
    });
}

#include "app/modules/tables/controllers/order_event_handler.h"

#include "app/core/container.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/tables/controllers/tables_controller.h"
#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;

namespace {

QString orderToast(OrderChangeEvent::Type type)
{
    switch (type) {
    case OrderChangeEvent::Type::update: return u"Order Updated"_s;
    case OrderChangeEvent::Type::newOrder: return u"New Order"_s;
    case OrderChangeEvent::Type::invoice: return u"Order Invoiced"_s;
    case OrderChangeEvent::Type::complete: break;
    }
    return u"Order Completed"_s;
}

} // namespace

void OrderEventHandler::onOrderEvent(OrderChangeEvent::Type type, const OrderModel &order)
{
    snackbarV2(AlertType::success, orderToast(type), 3, true);

    const bool removeOnly = type == OrderChangeEvent::Type::complete;
    if (OrderListSource *orders = provided::find<OrderListSource>()) {
        orders->orderList().update([&](QList<OrderModel> &list) {
            list.removeIf([&](const OrderModel &o) { return order.id && o.id == order.id; });
            if (!removeOnly)
                list.prepend(order);
        });
    }

    // A board that has not been built yet attaches the order list when it is.
    if (Container::isPrepared<TablesController>())
        Container::find<TablesController>()->setTableOrder(order, removeOnly);
}

#include "app/modules/orders/widgets/order_actions.h"

#include "app/helpers/kot_printing.h"
#include "app/helpers/pos_helpers.h"
#include "app/modules/orders/controllers/orders_controller.h"
#include "app/modules/orders/widgets/kitchen_card_parts.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"
#include "app/widgets/snackbar.h"

#include <QCoreApplication>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {} // namespace

void order_actions::printKot(const OrderModel &order)
{
    KotPrinting::print(order);
}

void order_actions::complete(OrdersController *controller, const OrderModel &order)
{
    if (controller)
        startTask(controller->orderStatusUpdate(order.isCanceled.value_or(false),
                                                order.id.value_or(QString())));
}

void order_actions::invoice(const OrderModel &order)
{
    const SessionState *session = SessionState::instance();
    if (!session || !session->orderEditingPermissionHandler(kitchen_cards::userIdOf(order.addedBy),
                                                            kitchen_cards::userIdOf(order.staff))) {
        snackbarV2(AlertType::error, u"No Permission"_s);
        return;
    }
    AppPages::pushAfresh(routes::posV2, OrdersController::invoiceArguments(order));
}

void order_actions::printInvoice(const OrderModel &order, QWidget *context)
{
    const std::optional<SaleModel> sale = OrdersController::invoiceOf(order);
    if (!sale) {
        snackbarV2(AlertType::error, u"Invoice Not Available"_s);
        return;
    }
    PosHelpers::showPrintDialogue(*sale, context);
}

void order_actions::changeTicket(OrdersController *controller, const KotModel &kot, bool cancel)
{
    if (controller)
        startTask(controller->kotStatusUpdate(cancel, !cancel, kot.kotNo.value_or(QString()),
                                              kot.id.value_or(QString())));
}

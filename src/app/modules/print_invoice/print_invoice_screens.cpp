#include "app/modules/print_invoice/print_invoice_screens.h"

#include "app/core/event_hub.h"
#include "app/helpers/kot_printing.h"
#include "app/helpers/pos_helpers.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/session/session_events.h"

using namespace Qt::StringLiterals;

void registerPrintInvoiceScreens()
{
    KotPrinting::printKotFromOrder = [](const OrderModel &order) {
        printInvoiceController()->printKotFromOrder(order);
    };
    // The print controller is the process's, not a login's: made at the first business sign-in
    // (or the first print before it), it keeps its printer connections across logouts.
    static QObject *subscriptions = nullptr;
    delete subscriptions;
    subscriptions = new QObject;
    EventHub::subscribe<SignedInEvent>(subscriptions, [](const SignedInEvent &event) {
        if (event.userType == u"orvane_user")
            printInvoiceController();
    });
}

#include "app/modules/print_invoice/print_invoice_screens.h"

#include "app/helpers/kot_printing.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/routes/controller_registry.h"

using namespace Qt::StringLiterals;

namespace {

// The registered controller, made when a screen prints before sign-in registered it.
PrintInvoiceControllerV2 *printController()
{
    return static_cast<PrintInvoiceControllerV2 *>(
        ControllerRegistry::put(PrintInvoiceControllerV2::kindName.toString(), true));
}

} // namespace

void registerPrintInvoiceScreens()
{
    ControllerRegistry::provide(ControllerKind::of<PrintInvoiceControllerV2>());
    KotPrinting::printKotFromOrder = [](const OrderModel &order) {
        printController()->printKotFromOrder(order);
    };
}

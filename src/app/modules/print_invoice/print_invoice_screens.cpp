#include "app/modules/print_invoice/print_invoice_screens.h"

#include "app/helpers/kot_printing.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/routes/controller_registry.h"
#include "app/routes/page_stack.h"

#include <QByteArray>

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
    PageStack::provide(PrintInvoiceControllerV2::pdfPreviewPage.toString(),
                       [](const QVariantList &arguments) -> QWidget * {
                           return new PdfPreviewCommon(arguments.value(0).toByteArray(),
                                                       arguments.value(1).toString(),
                                                       arguments.value(2, true).toBool());
                       });
}

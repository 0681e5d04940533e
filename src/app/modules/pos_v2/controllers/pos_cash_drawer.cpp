#include "app/core/container.h"
#include "app/core/toast_center.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"

// The drawer is said to be open only once a printer took the pulse: a missing or failing printer
// is named by the print controller, and a drawer reported open that stayed shut would send the
// cashier looking for money in the wrong place.
QCoro::Task<> PosV2Controller::cashDrawerOpenHandler()
{
    // Silence would look like a stuck key: a till with no printer to take the pulse (none for
    // invoices, or printing switched off) says so.
    const QString noPrinter = QStringLiteral("No printer is set for the cash drawer");
    auto *printer = Container::find<PrintInvoiceControllerV2>();
    if (!printer) {
        snackbarV2(AlertType::error, noPrinter);
        co_return;
    }
    QPointer self(this);
    const PrintInvoiceControllerV2::JobReport report = co_await printer->openCashDrawer();
    if (!self)
        co_return;
    if (report.printed.isEmpty() && report.failed.isEmpty())
        snackbarV2(AlertType::error, noPrinter);
    else if (report.ok())
        snackbarV2(AlertType::success, QStringLiteral("CashDrawer Open"));
}

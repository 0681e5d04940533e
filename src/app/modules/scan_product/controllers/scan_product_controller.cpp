#include "app/modules/scan_product/controllers/scan_product_controller.h"

#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

#include <QApplication>
#include <QTimer>

bool ScanProductController::opensProduct(const QStringList &codes)
{
    return !codes.isEmpty() && !codes.first().isEmpty();
}

void ScanProductController::searchProductWithSku(const QString &sku)
{
    // The scanner closes itself once it has handed the code over; the product opens after it.
    QTimer::singleShot(0, qApp, [sku] { PageStack::push(routes::productInfo, {sku}); });
}

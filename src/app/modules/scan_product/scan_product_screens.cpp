#include "app/modules/scan_product/scan_product_screens.h"

#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_arguments.h"
#include "app/routes/route_names.h"
#include "app/widgets/scanner/scan_qr_code_view.h"

#include <QApplication>
#include <QTimer>

namespace scan_product {

bool opensProduct(const QStringList &codes)
{
    return !codes.isEmpty() && !codes.first().isEmpty();
}

void searchProductWithSku(const QString &sku)
{
    // The scanner closes itself once it has handed the code over; the product opens after it.
    QTimer::singleShot(0, qApp, [sku] { PageStack::push(routes::productInfo, {sku}); });
}

} // namespace scan_product

void registerScanProductScreens()
{
    AppPages::provideScreen(routes::scanProduct, [] {
        auto *view = new ScanQrCodeView([](const QStringList &codes) {
            scan_product::searchProductWithSku(codes.first());
        });
        view->setAccepts(&scan_product::opensProduct);
        return view;
    });
}

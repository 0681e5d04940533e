#include "app/modules/scan_product/scan_product_screens.h"

#include "app/core/container.h"
#include "app/modules/scan_product/controllers/scan_product_controller.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"
#include "app/widgets/scanner/scan_qr_code_view.h"

#include <QPointer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

void registerScanProductScreens()
{
    AppPages::provideScreen(
        routes::scanProduct,
        [] {
            const QPointer<ScanProductController> c = Container::find<ScanProductController>();
            auto *view = new ScanQrCodeView([c](const QStringList &codes) {
                if (c)
                    c->searchProductWithSku(codes.first());
            });
            view->setAccepts(&ScanProductController::opensProduct);
            // Without a camera (a desktop, a large window) a code is typed, or a USB scanner
            // types it.
            view->setCodeEntry(u"Type or scan a code"_s, [c](const QString &code) {
                if (c)
                    startTask(c->searchTypedCode(code));
            });
            return view;
        },
        {ControllerKind::of<ScanProductController>()});
}

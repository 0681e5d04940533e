#include "app/modules/scan_product/controllers/scan_product_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/product_services.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

bool ScanProductController::opensProduct(const QStringList &codes)
{
    return !codes.isEmpty() && !codes.first().isEmpty();
}

void ScanProductController::searchProductWithSku(const QString &sku)
{
    // The scanner closes itself once it has handed the code over; the product opens after it.
    QTimer::singleShot(0, qApp, [sku] { PageStack::push(routes::productInfo, {sku}); });
}

QCoro::Task<> ScanProductController::searchTypedCode(QString code)
{
    code = code.trimmed();
    if (code.isEmpty() || isLooking())
        co_return;
    QPointer self(this);
    BusyGuard busy(isLooking);
    QCoro::Task<api::Result<QList<ProductModel>>> looking =
        ProductServices::searchProducts(QString(), code);
    const api::Result<QList<ProductModel>> found = co_await std::move(looking);
    if (!self)
        co_return;
    if (!found) {
        api::failureToast(found.error());
        co_return;
    }
    if (found->isEmpty()) {
        snackbarV2(AlertType::error, u"No product found"_s);
        co_return;
    }
    // Still busy until the page has gone: a second Enter finds the look-up not over.
    PageStack::replace(routes::productInfo, {code});
}

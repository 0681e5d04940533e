#include "app/modules/purchase_returns/purchase_returns_screens.h"

#include "app/core/container.h"
#include "app/modules/purchase_returns/purchase_returns_controller.h"
#include "app/modules/purchases/purchases_constants.h"
#include "app/modules/purchases/views/purchase_list_views.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

namespace {

void reloadReturns(QObject *controller)
{
    static_cast<PurchaseReturnsController *>(controller)->getList();
}

} // namespace

void registerPurchaseReturnsScreens()
{
    AppPages::provideScreen(routes::purchaseReturns,
                            [] {
                                return purchaseListPage(
                                    Container::find<PurchaseReturnsController>(),
                                    purchases::viewReturnPermissions);
                            },
                            {ControllerKind::of<PurchaseReturnsController>(&reloadReturns)});
}

#include "app/modules/purchases/purchases_screens.h"

#include "app/core/container.h"
#include "app/modules/purchases/controllers/purchase_list_controller.h"
#include "app/modules/purchases/purchases_constants.h"
#include "app/modules/purchases/views/purchase_list_views.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

namespace {

// The side menu's visit shows the list as it stands on the server now.
void reloadPurchases(QObject *controller)
{
    static_cast<PurchasesController *>(controller)->getList();
}

} // namespace

void registerPurchasesScreens()
{
    AppPages::provideScreen(routes::purchases,
                            [] {
                                return purchaseListPage(Container::find<PurchasesController>(),
                                                        purchases::viewPermissions);
                            },
                            {ControllerKind::of<PurchasesController>(&reloadPurchases)});
}

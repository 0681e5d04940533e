#include "app/modules/purchase_detail/purchase_detail_screens.h"

#include "app/modules/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/modules/purchase_detail/views/purchase_detail_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerPurchaseDetailScreens()
{
    AppPages::provideScreen(routes::purchaseDetail, [] { return new PurchaseDetailView; },
                            {ControllerKind::of<PurchaseDetailController>()});
}

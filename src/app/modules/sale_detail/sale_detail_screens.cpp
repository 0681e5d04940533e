#include "app/modules/sale_detail/sale_detail_screens.h"

#include "app/modules/sale_detail/controllers/sale_detail_controller.h"
#include "app/modules/sale_detail/views/sale_detail_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerSaleDetailScreens()
{
    AppPages::provideScreen(routes::saleDetail, [] { return new SaleDetailView; },
                            {ControllerKind::of<SaleDetailController>()});
}

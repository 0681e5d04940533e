#include "app/modules/product_info/product_info_screens.h"

#include "app/modules/product_info/controllers/product_info_controller.h"
#include "app/modules/product_info/views/product_info_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerProductInfoScreens()
{
    AppPages::provideScreen(routes::productInfo, [] { return new ProductInfoView; },
                            {ControllerKind::of<ProductInfoController>()});
}

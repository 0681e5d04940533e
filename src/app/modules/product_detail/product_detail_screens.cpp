#include "app/modules/product_detail/product_detail_screens.h"

#include "app/modules/product_detail/controllers/product_detail_controller.h"
#include "app/modules/product_detail/views/product_detail_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerProductDetailScreens()
{
    AppPages::provideScreen(routes::productDetail, [] { return new ProductDetailView; },
                            {ControllerKind::of<ProductDetailController>()});
}

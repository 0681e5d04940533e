#include "app/modules/add_product/add_product_screens.h"

#include "app/modules/add_product/controllers/add_product_controller.h"
#include "app/modules/add_product/views/add_product_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

#include <QWidget>

using namespace Qt::StringLiterals;

void registerAddProductScreens()
{
    AppPages::provideScreen(routes::addProduct,
                            {.permissions = {u"Inventory Management"_s, u"Add New Product"_s},
                             .large = [](QWidget *parent) { return new AddProductView(parent); }},
                            {ControllerKind::of<AddProductController>()});
    // Nothing leads here: editing is "/add-product" with the product.
    AppPages::provideScreen(routes::editProduct, [] { return new QWidget; },
                            {ControllerKind::of<EditProductController>()});
}

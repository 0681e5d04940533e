#include "app/modules/add_category/add_category_screens.h"

#include "app/modules/add_category/controllers/add_category_controller.h"
#include "app/modules/add_category/views/add_category_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

void registerAddCategoryScreens()
{
    AppPages::provideScreen(routes::addCategory,
                            {.permissions = {u"Inventory Management"_s},
                             .large = [](QWidget *parent) { return new AddCategoryView(parent); },
                             .backArrow = false},
                            {ControllerKind::of<AddCategoryController>()});
}

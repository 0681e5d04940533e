#include "app/modules/add_category/add_category_screens.h"

#include "app/modules/add_category/controllers/add_category_controller.h"
#include "app/modules/add_category/views/add_category_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/widgets/permission_checker_view.h"

using namespace Qt::StringLiterals;

void registerAddCategoryScreens()
{
    AppPages::provideScreen(routes::addCategory,
                            [] {
                                return new PermissionCheckerView(
                                    {u"Inventory Management"_s}, [] { return new AddCategoryView; },
                                    false);
                            },
                            {ControllerKind::of<AddCategoryController>()});
}

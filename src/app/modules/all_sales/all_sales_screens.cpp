#include "app/modules/all_sales/all_sales_screens.h"

#include "app/modules/all_sales/controllers/all_sales_controller.h"
#include "app/modules/all_sales/views/all_sales_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerAllSalesScreens()
{
    AppPages::provideScreen(routes::allSales,
                            {.permissions = AllSalesController::getPermissions(),
                             .large = [](QWidget *parent) { return new AllSalesView(parent); }},
                            {ControllerKind::of<AllSalesController>()});
}

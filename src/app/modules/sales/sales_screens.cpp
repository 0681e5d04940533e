#include "app/modules/sales/sales_screens.h"

#include "app/core/provided.h"
#include "app/modules/sales/controllers/sales_controller.h"
#include "app/modules/sales/sales_constants.h"
#include "app/modules/sales/views/sales_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"

namespace {

// The menu's visit shows the page without the filter.
void reloadSales(QObject *controller)
{
    static_cast<SalesController *>(controller)->getSales();
}

constexpr ControllerKind salesKind = ControllerKind::of<SalesController>(&reloadSales);

} // namespace

void registerSalesScreens()
{
    SessionControllers::provide({.kind = salesKind});
    provided::provideBy<SalesListSource, SalesController>();
    AppPages::provideScreen(routes::sales,
                            {.permissions = sales::viewPermissions,
                             .large = [](QWidget *parent) { return new SalesView(parent); }},
                            {salesKind});
}

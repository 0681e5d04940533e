#include "app/modules/expense_purchase_detail/expense_purchase_detail_screens.h"

#include "app/core/container.h"
#include "app/modules/expense_purchase_detail/expense_purchase_detail_controller.h"
#include "app/modules/purchase_detail/views/purchase_detail_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerExpensePurchaseDetailScreens()
{
    AppPages::provideScreen(
        routes::expensePurchaseDetail,
        [] { return new PurchaseDetailView(Container::find<ExpensePurchaseDetailController>()); },
        {ControllerKind::of<ExpensePurchaseDetailController>()});
}

#include "app/modules/purchase_report/purchase_report_screens.h"

#include "app/modules/purchase_report/controllers/purchase_report_controller.h"
#include "app/modules/purchase_report/views/purchase_report_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerPurchaseReportScreens()
{
    AppPages::provideScreen(
        routes::purchaseReport,
        {.permissions = PurchaseReportController::viewPermissions,
         .large = [](QWidget *parent) { return new PurchaseReportView(false, parent); },
         .small = [](QWidget *parent) { return new PurchaseReportView(true, parent); }},
        {ControllerKind::of<PurchaseReportController>()});
}

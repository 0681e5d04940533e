#include "app/modules/sales_tax_report/sales_tax_report_screens.h"

#include "app/modules/sales_tax_report/controllers/sales_tax_report_controller.h"
#include "app/modules/sales_tax_report/views/sales_tax_report_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerSalesTaxReportScreens()
{
    AppPages::provideScreen(
        routes::salesTaxReport,
        {.permissions = SalesTaxReportController::viewPermissions,
         .large = [](QWidget *parent) { return new SalesTaxReportView(false, parent); },
         .small = [](QWidget *parent) { return new SalesTaxReportView(true, parent); }},
        {ControllerKind::of<SalesTaxReportController>()});
}

#include "app/modules/hsn_wise_summary_sales_report/hsn_wise_summary_sales_report_screens.h"

#include "app/modules/hsn_wise_summary_sales_report/controllers/hsn_wise_summary_sales_report_controller.h"
#include "app/modules/hsn_wise_summary_sales_report/views/hsn_wise_summary_sales_report_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerHsnWiseSummarySalesReportScreens()
{
    AppPages::provideScreen(
        routes::hsnWiseSummarySalesReport,
        {.permissions = HsnWiseSummarySalesReportController::viewPermissions,
         .large = [](QWidget *parent) { return new HsnWiseSummarySalesReportView(false, parent); },
         .small = [](QWidget *parent) { return new HsnWiseSummarySalesReportView(true, parent); }},
        {ControllerKind::of<HsnWiseSummarySalesReportController>()});
}

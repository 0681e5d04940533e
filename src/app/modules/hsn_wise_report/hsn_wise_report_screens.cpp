#include "app/modules/hsn_wise_report/hsn_wise_report_screens.h"

#include "app/modules/hsn_wise_report/controllers/hsn_wise_report_controller.h"
#include "app/modules/hsn_wise_report/views/hsn_wise_report_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerHsnWiseReportScreens()
{
    AppPages::provideScreen(
        routes::hsnWiseReport,
        {.permissions = HsnWiseReportController::viewPermissions,
         .large = [](QWidget *parent) { return new HsnWiseReportView(false, parent); },
         .small = [](QWidget *parent) { return new HsnWiseReportView(true, parent); }},
        {ControllerKind::of<HsnWiseReportController>()});
}

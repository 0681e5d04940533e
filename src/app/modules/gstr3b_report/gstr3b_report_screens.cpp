#include "app/modules/gstr3b_report/gstr3b_report_screens.h"

#include "app/core/container.h"
#include "app/modules/gstr3b_report/controllers/gst_summary_report_controller.h"
#include "app/modules/gstr3b_report/views/gst_summary_report_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerGstr3bReportScreens()
{
    const auto page = [](bool small, QWidget *parent) -> QWidget * {
        return new GstSummaryReportView(Container::find<Gstr3bReportController>(), small, parent);
    };
    AppPages::provideScreen(routes::gstr3bReport,
                            {.permissions = GstSummaryReportController::viewPermissions,
                             .large = [page](QWidget *parent) { return page(false, parent); },
                             .small = [page](QWidget *parent) { return page(true, parent); }},
                            {ControllerKind::of<Gstr3bReportController>()});
}

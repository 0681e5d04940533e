#include "app/modules/dsep_report/dsep_report_screens.h"

#include "app/modules/dsep_report/controllers/dsep_report_controller.h"
#include "app/modules/dsep_report/views/dsep_report_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerDsepReportScreens()
{
    AppPages::provideScreen(routes::dsepReport,
                            {.permissions = DsepReportController::viewPermissions,
                             .large = [](QWidget *parent) { return new DsepReportView(parent); }},
                            {ControllerKind::of<DsepReportController>()});
}

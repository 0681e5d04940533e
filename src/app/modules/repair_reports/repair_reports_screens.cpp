#include "app/modules/repair_reports/repair_reports_screens.h"

#include "app/core/container.h"
#include "app/modules/repair_reports/controllers/repair_reports_controller.h"
#include "app/modules/repair_reports/views/repair_reports_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/widgets/screen_layouts.h"

using namespace Qt::StringLiterals;

namespace {

ScreenLayouts repairReportsLayouts()
{
    // The grid at every width: a small window scrolls it sideways.
    return {.permissions = {u"Repair Reports"_s},
            .large = [](QWidget *parent) { return new RepairReportsView(parent); }};
}

} // namespace

void registerRepairReportsScreens()
{
    AppPages::provideScreen(routes::repairReports, repairReportsLayouts(),
                            {ControllerKind::of<RepairReportsController>()});
}

QWidget *repairReportsPage()
{
    if (!Container::find<RepairReportsController>())
        Container::put(new RepairReportsController);
    return screenPage(repairReportsLayouts());
}

#include "app/modules/repair_quality_check/repair_quality_check_screens.h"

#include "app/modules/repair_quality_check/controllers/repair_quality_check_controller.h"
#include "app/modules/repair_quality_check/views/repair_quality_check_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

void registerRepairQualityCheckScreens()
{
    AppPages::provideScreen(routes::repairQualityCheck, [] { return new RepairQualityCheckPage; },
                            {ControllerKind::of<RepairQualityCheckController>()});
}

#include "app/modules/repair_quality_check/repair_quality_check_screens.h"

#include "app/data/api/services/repair_services.h"
#include "app/data/api/session_location.h"
#include "app/modules/repair_quality_check/controllers/repair_quality_check_controller.h"
#include "app/modules/repair_quality_check/views/repair_quality_check_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/repairs.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"

using namespace Qt::StringLiterals;

namespace {

// Until the job sheet's own page exists, its placeholder offers the quality check of the sheet
// it was opened with, as stored now (an edit when it has answers).
QCoro::Task<> qualityCheckOf(QString id)
{
    const api::Result<JobSheetModel> sheet =
        co_await RepairServices::getJobSheet(id, api::selectedLocationId());
    if (sheet)
        showQualityCheck(*sheet, !sheet->qualityCheckList.isEmpty(), {});
}

} // namespace

void registerRepairQualityCheckScreens()
{
    AppPages::provideScreen(routes::repairQualityCheck, [] { return new RepairQualityCheckPage; },
                            {ControllerKind::of<RepairQualityCheckController>()});
    PlaceholderPage::offer(routes::repairDetails, u"Quality Check"_s, [] {
        const std::optional<route_args::RepairDetails> args =
            PageStack::arguments(routes::repairDetails);
        startTask(qualityCheckOf(args ? args->id : QString()));
    });
}

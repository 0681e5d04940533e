#include "app/modules/repairs/repairs_screens.h"

#include "app/data/api/services/repair_services.h"
#include "app/data/api/session_location.h"
#include "app/helpers/repair_helper/jobsheet_helper.h"
#include "app/modules/repairs/controllers/add_devices_controller.h"
#include "app/modules/repairs/controllers/add_model_controller.h"
#include "app/modules/repairs/controllers/jobsheet_actions_controller.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/modules/repairs/views/job_sheet_action_dialogs.h"
#include "app/modules/repairs/views/job_sheet_note_dialog.h"
#include "app/modules/repairs/views/repairs_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/repairs.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"

using namespace Qt::StringLiterals;

namespace {

// The menu's visit shows the selected tab's sheets as they are now.
void reloadRepairs(QObject *controller)
{
    static_cast<RepairsController *>(controller)->getJobsheetsHandler();
}

using SheetAction = void (*)(const JobSheetModel &);

// Until the job sheet's own page exists, its placeholder's actions work on the sheet it was
// opened with, as stored now.
QCoro::Task<> onStoredSheet(QString id, SheetAction act)
{
    const api::Result<JobSheetModel> sheet =
        co_await RepairServices::getJobSheet(id, api::selectedLocationId());
    if (sheet)
        act(*sheet);
}

QString shownSheetId()
{
    const std::optional<route_args::RepairDetails> args =
        PageStack::arguments(routes::repairDetails);
    return args ? args->id : QString();
}

void offerOnStoredSheet(const QString &title, SheetAction act)
{
    PlaceholderPage::offer(routes::repairDetails, title,
                           [act] { startTask(onStoredSheet(shownSheetId(), act)); });
}

constexpr ControllerKind repairsKind = ControllerKind::of<RepairsController>(&reloadRepairs);

} // namespace

void registerRepairsScreens()
{
    AppPages::provideScreen(routes::repairs,
                            {.permissions = {u"View All JobSheets"_s, u"View Own JobSheets"_s},
                             .large = [] { return new RepairsView; }},
                            {ControllerKind::of<JobsheetActionsController>(),
                             ControllerKind::of<AddModelController>(),
                             ControllerKind::of<AddDevicesController>(), repairsKind});
    offerOnStoredSheet(u"Change Servicer"_s,
                       [](const JobSheetModel &sheet) { changeStaffAssign(sheet, {}); });
    offerOnStoredSheet(u"Change Status"_s,
                       [](const JobSheetModel &sheet) { changeStatusDialog(sheet, {}); });
    offerOnStoredSheet(u"Print Label"_s,
                       [](const JobSheetModel &sheet) { printJobSheetLabelHandler(sheet); });
    PlaceholderPage::offer(routes::repairDetails, u"Add Note"_s, [] {
        CrmNoteModel note;
        note.parentJob = shownSheetId();
        note.isPrivate = false;
        showJobsheetNoteDialog(false, {}, note);
    });
}

#include "app/modules/hrm_attendance/views/hrm_attendance_view.h"

#include "app/core/container.h"
#include "app/core/rx.h"
#include "app/helpers/project_dropdown_search.h"
#include "app/modules/hrm_attendance/controllers/hrm_attendance_controller.h"
#include "app/modules/hrm_attendance/widgets/attendance_mobile_card.h"
#include "app/modules/hrm_landing/hrm_landing_acts.h"
#include "app/modules/hrm_landing/widgets/add_hrm_attandance_view.h"
#include "app/utils/start_task.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/hrm_shift_dropdown_search.h"
#include "app/widgets/image_viewer.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/picker/picker_field.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// A saved day shows the list as the server now has it, on the page the user left.
void reloadList()
{
    if (auto *c = Container::find<HrmAttendanceController>())
        c->attendance.reload();
}

void editAttendance(const HrmAttendanceModel &record, QWidget *context)
{
    add_attendance::openSheet(record, context, &reloadList);
}

} // namespace

void hrm_attendance::newAttendance(QWidget *context)
{
    add_attendance::openSheet(std::nullopt, context, &reloadList);
}

HrmAttendanceView::HrmAttendanceView(bool small, bool tab, QWidget *parent)
    : ScreenBase(u"Attendance"_s, parent)
{
    setObjectName(u"hrmAttendance"_s);
    if (tab)
        setBackVisible(false);
    auto *c = controller<HrmAttendanceController>();
    if (!c)
        return;
    hrm_landing::bindStaffPicker(c->user);
    bindPicker<HrmShiftDropDownSearch>(c->shift);
    bindPicker<ProjectDropDownSearch>(c->project);
    addAction(u"Refresh"_s, u"refresh"_s, [c] { c->getAttendanceData(); }, {.ownButton = true});
    addAction(u"New"_s, u"plus"_s, [this] { hrm_attendance::newAttendance(this); },
              {.ownButton = true});
    if (small) {
        c->loadOnce();
        bindCards(this, &c->attendance,
                  CardMakers<HrmAttendanceModel>{{},
                                                 [](const HrmAttendanceModel &m, qsizetype) {
                                                     return new AttendanceMobileCard(m);
                                                 }},
                  {.filter = &c->filter, .refresh = [c] { c->getAttendanceData(); }});
        return;
    }
    auto *grid = new RecordGrid<HrmAttendanceModel>(HrmAttendanceController::columns());
    grid->setObjectName(u"attendanceGrid"_s);
    grid->setStyleOptions({.borderRadius = 0, .rowHeight = 50});
    m_list = bindList(
        this, grid, &c->attendance,
        {.title = u"Attendance Report"_s, .filter = &c->filter, .paging = {.keepsPage = true}});
    // The workbook's "Total:" line sums the money of the days and counts the absent ones; the
    // minutes and shifts are summed on screen only.
    m_list->exportOptions.totalFields = {u"salary"_s, u"bonus"_s, u"deduction"_s, u"absent"_s};
    grid->setStart([guarded = QPointer(c)] {
        if (guarded)
            guarded->loadOnce();
    });
    grid->onAction(u"photos"_s, this, [this](const HrmAttendanceModel &m) {
        previewImagesDialog(HrmAttendanceController::punchImages(m), this);
    });
    grid->onAction(u"edit"_s, this,
                   [this](const HrmAttendanceModel &m) { editAttendance(m, this); });
    grid->onAction(u"delete"_s, this,
                   [c](const HrmAttendanceModel &m) { startTask(c->deleteHandler(m)); });
    auto *current = new CustomToggleButtonV2(
        c->currentData(), [c](bool on) { c->currentData = on; }, {.title = u"Current Data"_s});
    current->setObjectName(u"currentData"_s);
    addTrailing(current);
}

#pragma once

#include "app/core/rx.h"
#include "app/modules/add_project_stage_group/stage_rows.h"

#include <functional>

class EntryTableBase;
class QWidget;

// The stage lines of the project and stage-group forms on one entry table: a row per line with
// its position, stage, percentage ("25.0"), the project's task titles and a remove button, and
// the entry row at the foot: "#", the stage picker over the business's stages, the percentage
// (digits and one point; a number above 100 is 100; Enter ticks) and the tick.
namespace stage_lines_table {

struct Parts
{
    RxList<stage_rows::StageRow> *lines = nullptr;
    Rx<stage_rows::StageRow> *entry = nullptr;
    std::function<void(const ProjectStageModel &)> chosen;
    std::function<void(const QString &)> typed;
    // The entry row's tick.
    std::function<void()> tick;
    // The project form's: the "Tasks" column and the entry row's button opening the task-lines
    // page before the tick.
    std::function<void()> addTasks = {};
    std::function<void(qsizetype)> remove;
    QString percentageHint = {};
};

EntryTableBase *make(const Parts &parts, QWidget *parent = nullptr);
// The lines only, without the entry row or the remove buttons (a small window's project form).
EntryTableBase *readOnly(RxList<stage_rows::StageRow> &lines, bool tasksColumn,
                         QWidget *parent = nullptr);

} // namespace stage_lines_table

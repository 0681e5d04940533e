#pragma once

#include "app/data/models/project_stage_group_model.h"
#include "app/data/models/project_stage_model.h"

#include <QList>
#include <QString>

#include <optional>

// A stage line as the project and stage-group forms show and make it: the stage, its share of
// the project value and its tasks. The entry row at the table's foot is one of these too, its
// percentage held as typed until the line is added.
namespace stage_rows {

using Task = project_stage_group_model::StageGroupTask;

struct StageRow
{
    ProjectStageModel stage;
    std::optional<double> percentage;
    QList<Task> tasks;
    // The project's own flag of the stage; a stage group's lines have none.
    std::optional<bool> isCompleted;
    // The entry row's percentage as typed.
    QString typed;

    friend bool operator==(const StageRow &, const StageRow &) = default;
};

// What may stand in the percentage as typed: a number above 100 becomes "100"; what is no
// number yet ("", ".") stays as typed.
QString capped(const QString &typed);
// The typed percentage as a number; none for "" or a text that is no number (".").
std::optional<double> percentageOf(const QString &typed);
// "25.0" for 25, "12.5"; the empty text without one.
QString percentageText(const StageRow &row);
// The titles of the row's tasks, joined by ", ".
QString taskTitles(const StageRow &row);
// The stage's name, empty without one.
QString stageName(const StageRow &row);
// Whether `rows` hold a line of the stage `id`.
bool holdsStage(const QList<StageRow> &rows, const std::optional<QString> &id);

} // namespace stage_rows

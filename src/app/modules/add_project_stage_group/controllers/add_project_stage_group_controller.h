#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/project_stage_group_model.h"
#include "app/modules/add_project_stage_group/stage_rows.h"
#include "app/routes/arguments/projects.h"
#include "app/routes/page_stack.h"

#include <QObject>

#include <QCoroTask>

// "/add-project-stage-group": a stage group's name and its stage lines, each a stage with its
// share in percent and the tasks gathered on the task-lines page. The form works on its own copy
// of the group: a failed save or Cancel leaves the list's record as it was, and the list reloads
// once the page has gone.
class AddProjectStageGroupController : public QObject
{
    Q_OBJECT
public:
    using StageRow = stage_rows::StageRow;

    explicit AddProjectStageGroupController(
        const std::optional<route_args::AddProjectStageGroup> &arguments =
            PageStack::arguments(routes::addProjectStageGroup),
        QObject *parent = nullptr);

    Rx<bool> isLoading{false};
    bool isEdit() const { return m_isEdit; }

    TextField name{QStringLiteral("Name"), rule::required, rule::hint(QStringLiteral("Name"))};
    FormGroup form{name};

    RxList<StageRow> stageLines;
    // The entry row: the stage chosen and the percentage as typed.
    Rx<StageRow> entry;

    // "Edit Project Stage Group"; a new one is "Add New Project Stage Group", on a small window
    // "Add  Project Stage Group".
    QString title(bool small = false) const;

    void chooseStage(const ProjectStageModel &stage);
    // The entry's percentage as typed, a number above 100 made "100".
    void typePercentage(const QString &typed);
    // The entry row's tick: a chosen stage ("Please project select stage") and a percentage
    // ("Please enter percentage") first; then the task-lines page, and once it is saved the line
    // with its tasks, and the entry row emptied. Left otherwise, nothing is added and the entry
    // row stays as it was.
    QCoro::Task<> addTaskLineDialog();
    // Whether the tick may open the task-lines page; tells why not.
    bool entryReady() const;
    // The line the entry makes with `tasks`, and the entry row emptied.
    void addLine(QList<stage_rows::Task> tasks);
    void staticDataResetHandler();
    void stageRemoveHandler(qsizetype index);

    // `business`, `_id` (null for a new group), `name`, `isPrivate` (true), `stageLines`.
    QByteArray body() const;
    QCoro::Task<bool> save();
    QCoro::Task<> saveHandler() { co_await save(); }

private:
    bool m_isEdit = false;
    ProjectStageGroupModel m_group;
};

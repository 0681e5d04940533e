#include "app/modules/add_project_stage_group/controllers/add_project_stage_group_controller.h"

#include "app/core/toast_center.h"
#include "app/data/api/services/project_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/form_save.h"
#include "app/modules/add_project_stage_group/widgets/add_task_line_view.h"

#include <QPointer>

using namespace Qt::StringLiterals;

using project_stage_group_model::StageLine;

AddProjectStageGroupController::AddProjectStageGroupController(
    const std::optional<route_args::AddProjectStageGroup> &arguments, QObject *parent)
    : QObject(parent)
{
    if (!arguments || !arguments->isEdit || !arguments->group)
        return;
    m_isEdit = true;
    m_group = *arguments->group;
    name.load(m_group.name.value_or(QString()));
    QList<StageRow> rows;
    for (const StageLine &line : m_group.stageLines)
        rows.append(
            StageRow{.stage = line.stage, .percentage = line.percentage, .tasks = line.tasks});
    stageLines.assign(rows);
}

QString AddProjectStageGroupController::title(bool small) const
{
    if (m_isEdit)
        return u"Edit Project Stage Group"_s;
    return small ? u"Add  Project Stage Group"_s : u"Add New Project Stage Group"_s;
}

void AddProjectStageGroupController::chooseStage(const ProjectStageModel &stage)
{
    entry.update([&](StageRow &row) { row.stage = stage; });
}

void AddProjectStageGroupController::typePercentage(const QString &typed)
{
    entry.update([&](StageRow &row) { row.typed = stage_rows::capped(typed); });
}

bool AddProjectStageGroupController::entryReady() const
{
    if (entry().stage.id.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::warning, u"Please project select stage"_s);
        return false;
    }
    if (entry().typed.isEmpty()) {
        snackbarV2(AlertType::warning, u"Please enter percentage"_s);
        return false;
    }
    if (!stage_rows::percentageOf(entry().typed)) {
        snackbarV2(AlertType::warning, u"Enter a valid number in Percentage"_s);
        return false;
    }
    return true;
}

QCoro::Task<> AddProjectStageGroupController::addTaskLineDialog()
{
    if (!entryReady())
        co_return;
    QPointer self(this);
    const std::optional<QList<stage_rows::Task>> tasks = co_await AddTaskLineView::open();
    if (!self || !tasks)
        co_return;
    addLine(*tasks);
}

void AddProjectStageGroupController::addLine(QList<stage_rows::Task> tasks)
{
    StageRow row;
    row.stage = entry().stage;
    row.percentage = stage_rows::percentageOf(entry().typed);
    row.tasks = std::move(tasks);
    stageLines.append(row);
    staticDataResetHandler();
}

void AddProjectStageGroupController::staticDataResetHandler()
{
    entry = StageRow{};
}

void AddProjectStageGroupController::stageRemoveHandler(qsizetype index)
{
    if (index >= 0 && index < stageLines.size())
        stageLines.removeAt(index);
}

QByteArray AddProjectStageGroupController::body() const
{
    ProjectStageGroupModel group = m_group;
    if (!m_isEdit) {
        group.id.reset();
        group.business.reset();
    }
    group.name = name();
    group.isPrivate = true;
    group.stageLines.clear();
    for (const StageRow &row : stageLines())
        group.stageLines.append(
            StageLine{.stage = row.stage, .percentage = row.percentage, .tasks = row.tasks});
    return codec::encodeBytes(codec::write(group));
}

QCoro::Task<bool> AddProjectStageGroupController::save()
{
    if (!form.validate())
        co_return false;
    const bool edit = m_isEdit;
    co_return co_await form_save::send(
        this, isLoading,
        edit ? ProjectServices::updateStageGroup(m_group.id.value_or(QString()), body())
             : ProjectServices::createStageGroup(body()),
        api::FailureToast::followedBy(edit ? project_failures::stageGroupUpdated
                                           : project_failures::stageGroupCreated),
        edit ? u"Project Stage Group Updated Successfully"_s
             : u"Project Stage Group Added Successfully"_s);
}

#include "app/modules/add_project/controllers/add_project_controller.h"

#include "app/core/toast_center.h"
#include "app/data/api/services/project_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/form_save.h"
#include "app/modules/add_project_stage_group/widgets/add_task_line_view.h"
#include "app/modules/projects_view/controllers/projects_view_controller.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"
#include "app/widgets/confirmation_helper.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QString accountName(const AccountModel &account)
{
    return account.name.value_or(QString());
}

QString userName(const UserModel &user)
{
    return user.name.value_or(QString());
}

ChoiceField::Choices plainChoices(const QStringList &values)
{
    ChoiceField::Choices choices;
    for (const QString &value : values)
        choices.append({value, value});
    return choices;
}

QCoro::Task<bool> popupAnswer(QString question)
{
    const std::optional<bool> answer = co_await ConfirmationHelper::confirmationPopup(
        question, ConfirmationHelper::yesThen({}), ConfirmationHelper::closeWithNo());
    co_return answer.value_or(false);
}

} // namespace

AddProjectController::AddProjectController(const std::optional<route_args::AddProject> &arguments,
                                           QObject *parent)
    : QObject(parent)
    , customer(u"Client"_s, &accountName)
    , staff(u"Assign To Staff"_s, &userName)
    , ask(&popupAnswer)
{
    status.setChoices(plainChoices(ProjectsViewController::statusList()));
    priority.setChoices(plainChoices(ProjectsViewController::priorityList()));
    isActive.load(true);
    if (arguments && arguments->isEdit && arguments->project) {
        m_isEdit = true;
        m_project = *arguments->project;
    }
    if (!m_isEdit) {
        m_project.isActive = true;
        return;
    }
    const ProjectModel &p = m_project;
    name.load(p.name.value_or(QString()));
    customer.load(p.customer);
    if (p.group && p.group->id)
        group.load(*p.group->id);
    description.load(p.description.value_or(QString()));
    projectId.load(p.projectId.value_or(QString()));
    staff.load(p.assignedStaff);
    status.load(p.status.value_or(QString()));
    priority.load(p.priority.value_or(QString()));
    agreedFee.load(p.agreedFee);
    if (p.startDate)
        startDate.load(p.startDate->dateTime().date());
    if (p.endDate)
        endDate.load(p.endDate->dateTime().date());
    isActive.load(p.isActive);
    QList<StageRow> rows;
    for (const project_model::Stage &line : p.stages) {
        rows.append(StageRow{.stage = line.stage.value_or(ProjectStageModel{}),
                             .percentage = line.percentage,
                             .tasks = line.tasks.value_or(QList<Task>{}),
                             .isCompleted = line.isCompleted});
    }
    stages.assign(rows);
}

QString AddProjectController::title() const
{
    return m_isEdit ? u"Edit Project"_s : u"Add Project"_s;
}

void AddProjectController::setGroups(const QList<ProjectGroupModel> &groups)
{
    m_groups = groups;
    ChoiceField::Choices choices;
    for (const ProjectGroupModel &g : groups)
        choices.append({g.id.value_or(QString()), g.name.value_or(QString())});
    // An edited project's group that the list lacks stays chosen under its own name.
    const bool listed = std::any_of(groups.begin(), groups.end(), [this](const auto &g) {
        return g.id.value_or(QString()) == group();
    });
    if (!listed && !group().isEmpty() && m_project.group && m_project.group->id == group())
        choices.append({group(), m_project.group->name.value_or(group())});
    group.setChoices(choices);
}

void AddProjectController::handleStageSelect(const ProjectStageModel &stage)
{
    entry.update([&](StageRow &row) { row.stage = stage; });
}

void AddProjectController::typePercentage(const QString &typed)
{
    entry.update([&](StageRow &row) { row.typed = typed; });
}

bool AddProjectController::handleStageAdd()
{
    const StageRow &e = entry();
    if (e.stage.id.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Stage First"_s);
        return false;
    }
    if (e.typed.isEmpty()) {
        snackbarV2(AlertType::error, u"Please enter percentage"_s);
        return false;
    }
    const std::optional<double> percentage = stage_rows::percentageOf(e.typed);
    if (!percentage) {
        snackbarV2(AlertType::error, u"Enter a valid number in Percentage"_s);
        return false;
    }
    if (stage_rows::holdsStage(stages(), e.stage.id)) {
        snackbarV2(AlertType::error, u"Stage Already Exist,Please Remove Existing One Before"_s);
        return false;
    }
    stages.append(StageRow{
        .stage = e.stage, .percentage = percentage, .tasks = e.tasks, .isCompleted = false});
    handleStaicLineReset();
    return true;
}

QCoro::Task<> AddProjectController::handleStaticLineTaskAdd()
{
    QPointer self(this);
    const std::optional<QList<Task>> tasks = co_await AddTaskLineView::open();
    if (!self || !tasks)
        co_return;
    entry.update([&](StageRow &row) { row.tasks = *tasks; });
}

void AddProjectController::handleStaicLineReset()
{
    entry.update([](StageRow &row) {
        row.stage = ProjectStageModel{};
        row.typed.clear();
    });
}

QCoro::Task<> AddProjectController::handleRemoveStage(qsizetype index)
{
    QPointer self(this);
    const bool yes = co_await ask(u"Are You Sure Want To Remove Stage?"_s);
    if (self && yes && index >= 0 && index < stages.size())
        stages.removeAt(index);
}

QCoro::Task<> AddProjectController::handleResetStageGroup()
{
    QPointer self(this);
    const bool yes = co_await ask(u"Are You Sure Want To Clear Stages?"_s);
    if (!self || !yes)
        co_return;
    stageGroupText = QString();
    stages.clear();
    entry.update([](StageRow &row) { row.tasks.clear(); });
}

QCoro::Task<> AddProjectController::handleStageGroupSelect(ProjectStageGroupModel stageGroup)
{
    stageGroupText = stageGroup.name.value_or(QString());
    if (!m_isEdit) {
        stageGroupSetter(stageGroup);
        co_return;
    }
    QPointer self(this);
    const bool yes = co_await ask(u"Changing the stage group will create new tasks for all new "
                                  u"stages and old stages will not be updated. Are you sure?"_s);
    if (self && yes)
        stageGroupSetter(stageGroup);
}

void AddProjectController::stageGroupSetter(const ProjectStageGroupModel &stageGroup)
{
    QList<StageRow> rows = stages();
    for (const project_stage_group_model::StageLine &line : stageGroup.stageLines) {
        if (stage_rows::holdsStage(rows, line.stage.id))
            continue;
        rows.append(StageRow{.stage = line.stage,
                             .percentage = line.percentage,
                             .tasks = line.tasks,
                             .isCompleted = false});
    }
    stages.assign(rows);
}

ProjectModel AddProjectController::project() const
{
    ProjectModel p = m_project;
    if (const SessionState *session = SessionState::instance())
        p.location = session->selectedLocation().id;
    p.customer = customer();
    p.name = name();
    p.description = description();
    p.projectId = projectId();
    p.assignedStaff = staff();
    p.status = status();
    p.priority = priority();
    p.agreedFee = agreedFee().value_or(0);
    p.startDate = DateTimeValue::local(QDateTime(startDate(), QTime(0, 0)));
    p.endDate = DateTimeValue::local(QDateTime(endDate(), QTime(0, 0)));
    p.isActive = isActive();
    // A group chosen here goes by its id alone; one left as loaded goes as it came.
    if (!m_project.group || m_project.group->id != group()) {
        ProjectGroupModel chosen;
        chosen.id = group();
        p.group = chosen;
    }
    p.stages.clear();
    for (const StageRow &row : stages()) {
        p.stages.append(project_model::Stage{.stage = row.stage,
                                             .percentage = row.percentage,
                                             .isCompleted = row.isCompleted.value_or(false),
                                             .tasks = row.tasks});
    }
    return p;
}

QByteArray AddProjectController::body() const
{
    return codec::encodeBytes(codec::write(project()));
}

QCoro::Task<bool> AddProjectController::save()
{
    if (!form.validate()) {
        snackbarV2(AlertType::error, u"Please fill all the required fields"_s);
        co_return false;
    }
    if (const auto &client = customer(); !client || client->id.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::error, u"Please select customer"_s);
        co_return false;
    }
    const bool edit = m_isEdit;
    const QByteArray sent = body();
    co_return co_await form_save::send(
        this, isLoading,
        edit ? ProjectServices::updateProjects(sent) : ProjectServices::createProject(sent),
        project_failures::told(edit ? project_failures::projectUpdated
                                    : project_failures::projectAdded),
        edit ? u"Project Updated successfully"_s : u"Project Created successfully"_s);
}

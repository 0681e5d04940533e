#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/project_model.h"
#include "app/data/models/project_stage_group_model.h"
#include "app/modules/add_project_stage_group/stage_rows.h"
#include "app/routes/arguments/projects.h"
#include "app/routes/page_stack.h"

#include <QObject>

#include <QCoroTask>

// "/add-project": a project's client, group, staff, status, priority, dates, agreed amount and
// active flag, and its stage lines, typed one by one or taken from a stage group, each with its
// tasks. The form works on its own copy of the project: Cancel or a failed save leaves the
// caller's record as it was, and the caller reloads once the page has gone.
class AddProjectController : public QObject
{
    Q_OBJECT
public:
    using StageRow = stage_rows::StageRow;
    using Task = stage_rows::Task;

    explicit AddProjectController(const std::optional<route_args::AddProject> &arguments =
                                      PageStack::arguments(routes::addProject),
                                  QObject *parent = nullptr);

    Rx<bool> isLoading{false};
    bool isEdit() const { return m_isEdit; }

    TextField name{QStringLiteral("Project Name"), rule::required,
                   rule::hint(QStringLiteral("Enter Project Name"))};
    PickerField<AccountModel> customer;
    ChoiceField group{QStringLiteral("Project Group"), rule::required,
                      rule::hint(QStringLiteral("Select group"))};
    MultiLineField description{QStringLiteral("Description"), rule::required, rule::lines(5),
                               rule::hint(QStringLiteral("...."))};
    TextField projectId{QStringLiteral("ID"), rule::hint(QStringLiteral("(auto)"))};
    // Teams are not kept yet: its one choice changes nothing.
    ChoiceField team{QStringLiteral("Assign To Team"), rule::hint(QStringLiteral("Select Team")),
                     rule::choices({{QStringLiteral("0"), QStringLiteral("Soon")}})};
    PickerField<UserModel> staff;
    ChoiceField status{QStringLiteral("Status"), rule::required,
                       rule::hint(QStringLiteral("Select status"))};
    ChoiceField priority{QStringLiteral("Priority"), rule::required,
                         rule::hint(QStringLiteral("Select Priority"))};
    QuantityField agreedFee{
        QStringLiteral("Agreed/Quoted Amount"), rule::required,
        rule::hint(QStringLiteral("Enter Agreed Fee/Quote Amount For The Project")),
        rule::unsignedDecimal()};
    DateField startDate{QStringLiteral("Start Date"), rule::required,
                        rule::hint(QStringLiteral("Select Start Date"))};
    DateField endDate{QStringLiteral("End Date"), rule::required,
                      rule::hint(QStringLiteral("Select End Date"))};
    CheckField isActive{QStringLiteral("Active")};
    FormGroup form{name,   customer, group,     description, projectId, team,    staff,
                   status, priority, agreedFee, startDate,   endDate,   isActive};

    RxList<StageRow> stages;
    // The entry row: the stage chosen, the percentage as typed, and the tasks gathered for it.
    Rx<StageRow> entry;
    Rx<QString> stageGroupText;

    // "Edit Project" or "Add Project".
    QString title() const;
    // The group list's choices: each group's name by its id.
    void setGroups(const QList<ProjectGroupModel> &groups);

    void handleStageSelect(const ProjectStageModel &stage);
    void typePercentage(const QString &typed);
    // The entry row's tick: "Please Select Stage First", "Please enter percentage", "Stage
    // Already Exist,Please Remove Existing One Before"; else the line, with the entry row's tasks
    // as they stand, and the entry row's stage and percentage emptied (its tasks stay).
    bool handleStageAdd();
    // The task-lines page; its saved tasks become the entry row's.
    QCoro::Task<> handleStaticLineTaskAdd();
    void handleStaicLineReset();
    // "Are You Sure Want To Remove Stage?"
    QCoro::Task<> handleRemoveStage(qsizetype index);
    // "Are You Sure Want To Clear Stages?": every line goes, and the entry row's tasks.
    QCoro::Task<> handleResetStageGroup();
    // In edit mode after asking; the group's stages the project lacks, in the group's order.
    QCoro::Task<> handleStageGroupSelect(ProjectStageGroupModel stageGroup);
    void stageGroupSetter(const ProjectStageGroupModel &stageGroup);

    // The project as it would be sent (the location selected now).
    ProjectModel project() const;
    QByteArray body() const;
    // "Please fill all the required fields" for a field that fails, "Please select customer"
    // without a client; then the project is sent and, once the server has kept it, the page
    // leaves and says so. A failure keeps the page as filled.
    QCoro::Task<bool> save();
    QCoro::Task<> saveHandler() { co_await save(); }

    // Answers the questions in tests.
    std::function<QCoro::Task<bool>(QString)> ask;

private:
    bool m_isEdit = false;
    ProjectModel m_project;
    QList<ProjectGroupModel> m_groups;
};

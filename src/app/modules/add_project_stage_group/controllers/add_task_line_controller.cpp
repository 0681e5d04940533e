#include "app/modules/add_project_stage_group/controllers/add_task_line_controller.h"

#include "app/modules/add_project_stage_group/stage_rows.h"

using namespace Qt::StringLiterals;

AddProjectTaskLineController::AddProjectTaskLineController(QObject *parent)
    : QObject(parent)
{
    ChoiceField::Choices choices;
    for (const QString &p : {u"Low"_s, u"Normal"_s, u"Medium"_s, u"High"_s})
        choices.append({p, p});
    priority.setChoices(choices);
    connect(&completion, &FieldBase::valueChanged, this, [this] {
        if (std::optional<double> read = stage_rows::percentageOf(completion()))
            m_completion = read;
    });
}

void AddProjectTaskLineController::addCheckListHandler()
{
    const QString text = checkListEntry();
    if (text.isEmpty())
        return;
    checkLists.update([&](QList<CheckList> &items) {
        items.append(CheckList{.title = text, .isCompleted = false});
    });
    checkListEntry.load(QString());
}

void AddProjectTaskLineController::setCheckListTitle(qsizetype at, const QString &text)
{
    if (at < 0 || at >= checkLists().size())
        return;
    checkLists.update([&](QList<CheckList> &items) { items[at].title = text; });
}

void AddProjectTaskLineController::setCheckListDone(qsizetype at, bool done)
{
    if (at < 0 || at >= checkLists().size())
        return;
    checkLists.update([&](QList<CheckList> &items) { items[at].isCompleted = done; });
}

bool AddProjectTaskLineController::validate()
{
    const bool fields = form.validate();
    const bool chosen = priorityForm.validate();
    bool titled = true;
    if (checkListOpen()) {
        for (const CheckList &item : checkLists())
            titled = titled && !item.title.value_or(QString()).isEmpty();
    }
    return fields && chosen && titled;
}

AddProjectTaskLineController::Task AddProjectTaskLineController::task() const
{
    Task t;
    t.title = title();
    t.priority = priority();
    if (!description().isEmpty())
        t.description = description();
    t.checkLists = checkLists();
    t.completionPercentage = m_completion;
    return t;
}

std::optional<AddProjectTaskLineController::Task> AddProjectTaskLineController::takeTask()
{
    if (!validate())
        return std::nullopt;
    Task taken = task();
    taskResetHandler();
    return taken;
}

void AddProjectTaskLineController::taskResetHandler()
{
    title.load(QString());
    completion.load(QString());
    description.load(QString());
    priority.load(QString());
    checkListEntry.load(QString());
    checkLists = QList<CheckList>{};
    checkListOpen = false;
    m_completion.reset();
}

void AddProjectTaskLineController::addTask(const Task &task)
{
    taskLines.append(task);
}

void AddProjectTaskLineController::addSubTask(qsizetype parent, const Task &task)
{
    if (parent < 0 || parent >= taskLines.size())
        return;
    taskLines.update([&](QList<Task> &tasks) { tasks[parent].childTasks.append(task); });
}

#pragma once

#include "app/data/models/project_stage_group_model.h"
#include "app/widgets/screen_base.h"

#include <QCoroTask>

#include <optional>

class AddProjectTaskLineController;
class QVBoxLayout;
class QWidget;
class CustomDialogue;

// The task-lines page: the tasks of one stage line as cards, "Add Task" opening the task dialog,
// and Cancel and Save. It starts empty each time; Save leaves with its tasks, anything else
// with none. On a large window Cancel and Save show only once there is a task.
class AddTaskLineView : public ScreenBase
{
    Q_OBJECT
public:
    using Tasks = QList<project_stage_group_model::StageGroupTask>;

    explicit AddTaskLineView(QWidget *parent = nullptr);

    // Pushes the page and completes when it has gone: its tasks after Save, none otherwise.
    static QCoro::Task<std::optional<Tasks>> open();
    // The page's name on the stack (it has no route).
    static constexpr QStringView pageName = u"add-task-line";
    static void provide();

    AddProjectTaskLineController *controller() const { return m_controller; }
    // The task dialog: its Save adds the task at the end of the list, or, with `parent`, as the
    // last sub-task of the list's task there.
    CustomDialogue *addTaskDialog(std::optional<qsizetype> parent = std::nullopt);

private:
    void showCards();
    void arrange();

    AddProjectTaskLineController *m_controller = nullptr;
    QVBoxLayout *m_cards = nullptr;
    QWidget *m_buttons = nullptr;
    // What an empty page says until the first task.
    QWidget *m_empty = nullptr;
};

namespace task_dialog {

// The dialog's body over the controller's fields: "Task Name", "Completion %", "Description",
// the collapsible "CheckList" and "Priority".
QWidget *body(AddProjectTaskLineController *controller);

} // namespace task_dialog

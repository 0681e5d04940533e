#pragma once

#include "app/data/models/project_stage_group_model.h"

#include <QFrame>

#include <functional>

// A task of the task-lines page: its title, "Priority: ", the "CheckList" titles joined by ",",
// and its sub-tasks as nested cards, drawn to any depth. Only a task of the page's list offers
// "Add Sub Task" (`onAddSubTask`); a sub-task's card has the sub-task look and no add control.
// Below 768 pixels of width the control is a round "+" and the card casts a shadow.
class ProjectTaskWidget : public QFrame
{
    Q_OBJECT
public:
    ProjectTaskWidget(const project_stage_group_model::StageGroupTask &task, bool isSubTask,
                      bool small, std::function<void()> onAddSubTask = {},
                      QWidget *parent = nullptr);

    bool isSubTask() const { return m_isSubTask; }

    // The checklist's titles as the card shows them: "Buy,Fit".
    static QString checkListText(const project_stage_group_model::StageGroupTask &task);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_isSubTask = false;
};

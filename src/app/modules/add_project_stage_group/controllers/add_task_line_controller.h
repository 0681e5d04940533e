#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/project_stage_group_model.h"

#include <QObject>

#include <optional>

// The task-lines page's tasks and the task dialog's fields. Every visit of the page starts with
// an empty list, and the dialog's fields outlive a Cancel so the next opening shows what was
// typed; its Save hands the task on and empties them.
class AddProjectTaskLineController : public QObject
{
    Q_OBJECT
public:
    using Task = project_stage_group_model::StageGroupTask;
    using CheckList = project_stage_group_model::CheckList;

    explicit AddProjectTaskLineController(QObject *parent = nullptr);

    RxList<Task> taskLines;

    TextField title{QStringLiteral("Task Name"), rule::required};
    // Letters pass; only a number read from it becomes the task's percentage.
    TextField completion{QStringLiteral("Completion %"), rule::required};
    MultiLineField description{QStringLiteral("Description"), rule::lines(5)};
    ChoiceField priority{QStringLiteral("Priority"), rule::required};
    FormGroup form{title, completion, description};
    FormGroup priorityForm{priority};

    // The checklist of the task in the dialog and the entry under it.
    Rx<QList<CheckList>> checkLists;
    TextField checkListEntry{QString(), rule::hint(QStringLiteral("Add Checklist"))};
    FormGroup checkListForm{checkListEntry};
    // The dialog's "CheckList" section is open: its items' titles must then not be empty.
    Rx<bool> checkListOpen{false};

    // The entry as a new unticked item; an empty entry adds nothing and says nothing.
    void addCheckListHandler();
    void setCheckListTitle(qsizetype at, const QString &text);
    void setCheckListDone(qsizetype at, bool done);
    // The messages under the fields that fail; an open checklist's items need their titles.
    bool validate();
    // The task of the dialog's fields (a completion that is no number leaves the last one read).
    Task task() const;
    // The dialog's Save: the task once it is valid, and the fields emptied for the next one.
    std::optional<Task> takeTask();
    // Empties the dialog's fields and closes its checklist; the page's list stays.
    void taskResetHandler();

    // A task at the end of the list, or as the last sub-task of the list's task at `parent`.
    void addTask(const Task &task);
    void addSubTask(qsizetype parent, const Task &task);

private:
    std::optional<double> m_completion;
};

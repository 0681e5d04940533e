#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/task_model.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

class TaskController;

// The task dialog's working copy: a new task or a copy of the one edited, so that Cancel or a
// refused save leaves the board's task as it was; the board shows the change once the server
// has kept it and the stages are read again.
class AddTaskItemController : public QObject
{
    Q_OBJECT
public:
    struct Opening
    {
        bool isEdit = false;
        std::optional<TaskModel> task;
        // The stage of a new task; none: the board's first.
        std::optional<TaskStageModel> stage;
    };

    AddTaskItemController(TaskController *board, Opening opening, QObject *parent = nullptr);

    const bool isEdit;

    TextField title{QStringLiteral("Task Name"), rule::required};
    PickerField<UserModel> staff;
    MultiLineField description{QStringLiteral("Description")};
    // Chosen on the calendar and clock, shown in the twelve-hour clock.
    DateTimeField deadline{QStringLiteral("Deadline"),
                           rule::ShownAs{QStringLiteral("dd-MM-yyyy h:mm AP")}};
    TextField percentage{QStringLiteral("Percentage %"),
                         rule::filter(QStringLiteral(R"(\d*\.?\d*)"))};
    PickerField<TaskGroupModel> group;
    ChoiceField priority{QStringLiteral("Priority")};
    ChoiceField tag{QStringLiteral("Tags")};
    ChoiceField stage{QStringLiteral("Stage")};
    FormGroup mainForm{title, staff, description};
    FormGroup detailForm{deadline, percentage, group, priority, tag, stage};
    TextField checkText{QStringLiteral("Check List"), rule::hint(QStringLiteral("Add Checklist"))};
    CheckField checkDone{QStringLiteral("Done")};
    FormGroup checkForm{checkDone, checkText};

    RxList<UserModel> assignedStaffs;
    RxList<QString> tags;
    RxList<task_model::CheckList> checkLists;

    static const QStringList priorities;
    static const QStringList tagChoices;

    // "Add Task" or "Edit Task".
    QString dialogTitle() const { return isEdit ? u"Edit Task"_qs : u"Add Task"_qs; }
    void removeAssignedStaff(qsizetype index);
    void removeTag(qsizetype index);
    // The entry row's text as a new item, ticked as the entry is; an empty entry is refused
    // ("Please Enter Valid Input!").
    bool addCheckList();
    void setCheckDone(qsizetype index, bool done);
    void setCheckTitle(qsizetype index, const QString &text);
    // The check list's section is open: its items' titles must then not be empty at Save (a
    // closed section's are not checked).
    void setCheckListOpen(bool open) { m_checkListOpen = open; }
    // The items whose empty title refused the last Save ("This field can't be empty" under each).
    Rx<QList<qsizetype>> emptyCheckTitles;
    // The figure "Percentage %" holds: the last text that read as a number.
    std::optional<double> percentageValue() const { return m_percentage; }

    // The task as it would be sent now, and its body: every key in the record's order; an
    // update leaves `history` out, so the server's stays as it is.
    TaskModel taskToSend() const;
    QByteArray body() const;
    // Checks the form and sends the task: "Task Create Success" or "Task Update Success" and
    // the board read again when the server kept it; a refusal keeps the dialog as typed.
    QCoro::Task<bool> saveTaskHandler();

private:
    QPointer<TaskController> m_board;
    TaskModel m_task;
    std::optional<double> m_percentage;
    bool m_checkListOpen = false;
};

namespace task_dates {

// "05-03-2025 2:30 PM": how the task dialog and the table show a moment.
QString twelveHour(const QDateTime &moment);

} // namespace task_dates

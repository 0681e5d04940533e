#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/task_model.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>

class TaskController;

// What "Manage Stages" edits: a copy of the board's stages, renamed, recoloured, reordered,
// removed and added, sent whole in the panel's order. The board's own stages stay as loaded
// until the server has taken the list and the board reads it again; a refused save keeps the
// panel's list as edited.
class TaskStagesDraft : public QObject
{
    Q_OBJECT
public:
    explicit TaskStagesDraft(TaskController *board, QObject *parent = nullptr);

    RxList<TaskStageModel> stages;
    // Rows whose name was blank at the last Save: each says "This field can't be empty".
    Rx<QSet<qsizetype>> blankRows;
    Rx<bool> isSaving{false};

    // The "Add Stage" section.
    TextField stageNameText{QStringLiteral("Stage Name"), rule::required,
                            rule::hint(QStringLiteral("Enter Stage Name"))};
    ChoiceField selectedType{QStringLiteral("Type"), rule::required,
                             rule::hint(QStringLiteral("Select Type"))};
    FormGroup addForm{stageNameText, selectedType};
    Rx<QString> selectedColor;

    // Appends the stage the section describes (no id, no place, no tasks) and clears the
    // section; nothing for a name of blanks or no type.
    bool addStage();
    void setName(qsizetype row, const QString &name);
    void setColor(qsizetype row, const QString &color);
    // The row at `from` dropped at `slot` (counted with its old place).
    void move(qsizetype from, qsizetype slot);
    // A stage the server holds asks before it goes; one added here goes at once.
    bool asksBeforeRemoving(qsizetype row) const;
    void removeStage(qsizetype row);
    // Checks every row's name, then sends the list once at a time: true once the server has
    // taken it.
    QCoro::Task<bool> save();

private:
    QPointer<TaskController> m_board;
};

#include "app/modules/task/controllers/task_stages_draft.h"

#include "app/core/busy_guard.h"
#include "app/modules/task/controllers/task_controller.h"
#include "app/widgets/reorder_list.h"

#include <QPointer>

TaskStagesDraft::TaskStagesDraft(TaskController *board, QObject *parent)
    : QObject(parent)
    , selectedColor(TaskController::defaultStageColor())
    , m_board(board)
{
    ChoiceField::Choices choices;
    for (const QString &type : TaskController::stageTypes)
        choices.append({type, type});
    selectedType.setChoices(choices);
    if (!board)
        return;
    stages.assign(board->stageList());
    const TaskController::NewStage kept = board->newStage;
    stageNameText = kept.name;
    selectedType = kept.type;
    if (!kept.color.isEmpty())
        selectedColor = kept.color;
    const auto keep = [this] {
        if (m_board)
            m_board->newStage = {stageNameText(), selectedType(), selectedColor()};
    };
    connect(&stageNameText, &FieldBase::valueChanged, this, keep);
    connect(&selectedType, &FieldBase::valueChanged, this, keep);
    connect(&selectedColor, &RxBase::changed, this, keep);
}

bool TaskStagesDraft::addStage()
{
    const bool filled = addForm.validate();
    if (filled && stageNameText().trimmed().isEmpty())
        stageNameText.setError(QStringLiteral("This field can't be empty"));
    if (!filled || !stageNameText.error().isEmpty())
        return false;
    TaskStageModel stage;
    stage.name = stageNameText().trimmed();
    stage.type = selectedType();
    stage.color = selectedColor();
    stages.append(stage);
    addForm.reset();
    selectedColor = TaskController::defaultStageColor();
    return true;
}

void TaskStagesDraft::setName(qsizetype row, const QString &name)
{
    if (row < 0 || row >= stages.size())
        return;
    stages.update([&](QList<TaskStageModel> &list) { list[row].name = name; });
}

void TaskStagesDraft::setColor(qsizetype row, const QString &color)
{
    if (row < 0 || row >= stages.size())
        return;
    stages.update([&](QList<TaskStageModel> &list) { list[row].color = color; });
}

void TaskStagesDraft::move(qsizetype from, qsizetype slot)
{
    QList<TaskStageModel> list = stages();
    reorder::move(list, from, slot);
    stages.assign(std::move(list));
}

bool TaskStagesDraft::asksBeforeRemoving(qsizetype row) const
{
    return row >= 0 && row < stages.size() && stages.at(row).id.has_value();
}

void TaskStagesDraft::removeStage(qsizetype row)
{
    if (row >= 0 && row < stages.size())
        stages.removeAt(row);
}

QCoro::Task<bool> TaskStagesDraft::save()
{
    if (isSaving() || !m_board)
        co_return false;
    QSet<qsizetype> blank;
    for (qsizetype i = 0; i < stages.size(); ++i) {
        if (stages.at(i).name.value_or(QString()).trimmed().isEmpty())
            blank.insert(i);
    }
    blankRows = blank;
    if (!blank.isEmpty())
        co_return false;
    QPointer self(this);
    BusyGuard busy(isSaving);
    const bool kept = co_await m_board->createStageSaveHandler(stages());
    if (!self) {
        busy.keep();
        co_return false;
    }
    co_return kept;
}

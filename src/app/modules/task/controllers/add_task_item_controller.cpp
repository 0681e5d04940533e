#include "app/modules/task/controllers/add_task_item_controller.h"

#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/task_services.h"
#include "app/modules/task/controllers/task_controller.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"

#include <QPointer>

#include <boost/json.hpp>

using namespace Qt::StringLiterals;

const QStringList AddTaskItemController::priorities{u"Low"_s, u"Medium"_s, u"High"_s, u"Urgent"_s};
const QStringList AddTaskItemController::tagChoices{u"New"_s, u"Fast"_s, u"Important"_s,
                                                    u"Normal"_s};

namespace {

ChoiceField::Choices same(const QStringList &texts)
{
    ChoiceField::Choices choices;
    for (const QString &text : texts)
        choices.append({text, text});
    return choices;
}

} // namespace

namespace task_dates {

QString twelveHour(const QDateTime &moment)
{
    return QLocale::c().toString(moment, u"dd-MM-yyyy h:mm AP"_s);
}

} // namespace task_dates

AddTaskItemController::AddTaskItemController(TaskController *board, Opening opening,
                                             QObject *parent)
    : QObject(parent)
    , isEdit(opening.isEdit)
    , staff(u"Assigned Staff"_s,
            [](const UserModel &user) { return user.name.value_or(QString()); })
    , group(u"Group"_s, [](const TaskGroupModel &g) { return g.name.value_or(QString()); })
    , m_board(board)
{
    priority.setChoices(same(priorities));
    tag.setChoices(same(tagChoices));
    ChoiceField::Choices stages;
    if (board) {
        for (const TaskStageModel &s : board->stageList())
            stages.append({s.id.value_or(QString()), s.name.value_or(QString())});
    }
    stage.setChoices(stages);

    if (opening.task) {
        m_task = *opening.task;
    } else if (opening.stage) {
        m_task.parentStage = opening.stage;
    } else if (board && !board->stageList().isEmpty()) {
        m_task.parentStage = board->stageList().first();
    }
    title = m_task.title.value_or(QString());
    description = m_task.description.value_or(QString());
    if (m_task.deadline && m_task.deadline->dateTime().isValid())
        deadline = m_task.deadline->dateTime();
    m_percentage = m_task.percentage;
    if (m_percentage)
        percentage = formatting::twoDecimals(*m_percentage);
    if (m_task.parentStage)
        stage = m_task.parentStage->id.value_or(QString());
    group = m_task.taskGroup;
    assignedStaffs.assign(m_task.assignedStaffs);
    tags.assign(m_task.tags);
    checkLists.assign(m_task.checkLists);

    // A staff member chosen joins the list once; the picker is emptied for the next.
    connect(&staff, &FieldBase::valueChanged, this, [this] {
        const std::optional<UserModel> chosen = staff();
        if (!chosen)
            return;
        const bool held =
            std::any_of(assignedStaffs().cbegin(), assignedStaffs().cend(),
                        [&](const UserModel &user) { return user.id && user.id == chosen->id; });
        if (!held)
            assignedStaffs.append(*chosen);
        staff = std::nullopt;
    });
    connect(&tag, &FieldBase::valueChanged, this, [this] {
        const QString chosen = tag();
        if (chosen.isEmpty())
            return;
        if (!tags().contains(chosen))
            tags.append(chosen);
        tag = QString();
    });
    // A text that reads as no number (an empty field, a lone ".") keeps the last figure.
    connect(&percentage, &FieldBase::valueChanged, this, [this] {
        bool ok = false;
        const double read = percentage().toDouble(&ok);
        if (ok)
            m_percentage = read;
    });
}

void AddTaskItemController::removeAssignedStaff(qsizetype index)
{
    if (index >= 0 && index < assignedStaffs.size())
        assignedStaffs.removeAt(index);
}

void AddTaskItemController::removeTag(qsizetype index)
{
    if (index >= 0 && index < tags.size())
        tags.removeAt(index);
}

bool AddTaskItemController::addCheckList()
{
    const QString text = checkText();
    if (text.isEmpty()) {
        snackbarV2(AlertType::error, u"Please Enter Valid Input!"_s);
        return false;
    }
    task_model::CheckList item;
    item.title = text;
    item.isCompleted = checkDone();
    checkLists.append(item);
    checkText = QString();
    checkDone = false;
    return true;
}

void AddTaskItemController::setCheckDone(qsizetype index, bool done)
{
    if (index >= 0 && index < checkLists.size())
        checkLists.update(
            [&](QList<task_model::CheckList> &list) { list[index].isCompleted = done; });
}

void AddTaskItemController::setCheckTitle(qsizetype index, const QString &text)
{
    if (index >= 0 && index < checkLists.size())
        checkLists.update([&](QList<task_model::CheckList> &list) { list[index].title = text; });
}

TaskModel AddTaskItemController::taskToSend() const
{
    TaskModel task = m_task;
    task.title = title();
    task.description = description().isEmpty() && !m_task.description
                           ? std::nullopt
                           : std::optional(description());
    task.assignedStaffs = assignedStaffs();
    task.tags = tags();
    task.checkLists = checkLists();
    task.percentage = m_percentage;
    task.taskGroup = group();
    if (deadline().isValid()) {
        QDateTime minute = deadline();
        minute.setTime(QTime(minute.time().hour(), minute.time().minute()));
        task.deadline = DateTimeValue::local(minute);
    } else {
        task.deadline = std::nullopt;
    }
    if (!priority().isEmpty())
        task.priority = priority();
    if (m_board) {
        for (const TaskStageModel &s : m_board->stageList()) {
            if (s.id.value_or(QString()) == stage() && !stage().isEmpty())
                task.parentStage = s;
        }
    }
    return task;
}

QByteArray AddTaskItemController::body() const
{
    boost::json::object written = codec::write(taskToSend());
    if (isEdit)
        written.erase("history");
    return QByteArray::fromStdString(boost::json::serialize(written));
}

QCoro::Task<bool> AddTaskItemController::saveTaskHandler()
{
    QList<qsizetype> untitled;
    if (m_checkListOpen) {
        for (qsizetype i = 0; i < checkLists.size(); ++i)
            if (checkLists.at(i).title.value_or(QString()).trimmed().isEmpty())
                untitled.append(i);
    }
    emptyCheckTitles = untitled;
    const bool formPasses = mainForm.validate() && detailForm.validate();
    if (!formPasses || !untitled.isEmpty())
        co_return false;
    // Nothing of this dialog is touched after the request: it may have closed meanwhile.
    const QPointer<TaskController> board = m_board;
    const bool edit = isEdit;
    const QByteArray sent = body();
    api::Result<bool> kept = false;
    if (edit)
        kept = co_await TaskServices::updateTask(sent);
    else
        kept = co_await TaskServices::addTask(sent);
    if (!kept)
        api::failureToast(kept.error());
    else if (!*kept)
        snackbarV2(AlertType::error, edit ? u"Task Update Failed"_s : u"Task Adding Failed"_s);
    if (!kept || !*kept)
        co_return false;
    snackbarV2(AlertType::success, edit ? u"Task Update Success"_s : u"Task Create Success"_s);
    if (board)
        startTask(board->getStageData());
    co_return true;
}

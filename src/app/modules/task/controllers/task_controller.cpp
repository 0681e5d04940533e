#include "app/modules/task/controllers/task_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/container.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/task_services.h"
#include "app/helpers/socket/socket_ack.h"
#include "app/helpers/socket/socket_io_client.h"
#include "app/helpers/socket_service.h"
#include "app/modules/task/controllers/add_task_item_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/color_text.h"
#include "app/utils/start_task.h"
#include "app/widgets/grid/added_by.h"
#include "app/widgets/grid/record_columns.h"
#include "app/widgets/reorder_list.h"

#include <QPointer>

#include <boost/json.hpp>

using namespace Qt::StringLiterals;

namespace {

SocketIoClient *liveSocket()
{
    auto *service =
        Container::isPrepared<SocketService>() ? Container::find<SocketService>() : nullptr;
    SocketIoClient *socket = service ? service->socket() : nullptr;
    return socket && socket->isConnected() ? socket : nullptr;
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

} // namespace

const QStringList TaskController::stageTypes{u"InProgress"_s, u"Hold"_s, u"Completed"_s,
                                             u"Cancelled"_s};

TaskController::TaskController(QObject *parent)
    : QObject(parent)
    , tasks([](api::Query query) { return TaskServices::getAllTask(std::move(query)); }, {})
{
    tasks.failure = api::FailureToast::on().refusalAs(task_failures::tasks);
}

void TaskController::toggleView()
{
    isKanbanView.set(!isKanbanView());
}

grid::RecordColumns<TaskModel> TaskController::taskColumns()
{
    using namespace grid::look;
    using M = TaskModel;
    grid::RecordColumns<M> c;
    c.id(10).serial(5);
    c.add(u"Name"_s, &M::title, 30, centre | frozen);
    const auto moment = [](const std::optional<DateTimeValue> &value) {
        return value && value->dateTime().isValid() ? task_dates::twelveHour(value->dateTime())
                                                    : QString();
    };
    c.drawn(
        {.title = u"Start Date"_s,
         .field = u"createdAt"_s,
         .width = 28,
         .minWidth = 28,
         .alignment = Qt::AlignCenter},
        [moment](const M &task) { return moment(task.createdAt); },
        [](const M &, const QString &shown) {
            const ThemeRoles roles = ThemeHelper::roles();
            return QList<grid::CellPiece>{
                grid::CellPiece::chip(shown, roles.primaryTint20, roles.primary)};
        });
    c.drawn(
        {.title = u"Deadline"_s,
         .field = u"deadline"_s,
         .width = 28,
         .minWidth = 28,
         .alignment = Qt::AlignCenter},
        [moment](const M &task) {
            const QString shown = moment(task.deadline);
            return shown.isEmpty() ? u"No deadline"_s : shown;
        },
        [](const M &task, const QString &shown) {
            const ThemeRoles roles = ThemeHelper::roles();
            const bool none = !task.deadline || !task.deadline->dateTime().isValid();
            return QList<grid::CellPiece>{
                grid::CellPiece::chip(shown, none ? roles.subtle : roles.primaryTint20,
                                      none ? roles.muted : roles.primary)};
        });
    c.add(u"Created By"_s, u"addedBy"_s, 15, &grid::addedByName<M>);
    c.add(u"Responsible person"_s, u"assignedStaffs"_s, 15, [](const M &task) {
        QStringList names;
        for (const UserModel &user : task.assignedStaffs)
            names.append(user.name.value_or(QString()));
        return names.join(u", "_s);
    });
    c.add(u"Project"_s, u"project"_s, 15, [](const M &task) {
        return task.project ? task.project->name.value_or(QString()) : QString();
    });
    return c;
}

grid::RecordColumns<TaskGroupModel> TaskController::groupColumns()
{
    using namespace grid::look;
    using M = TaskGroupModel;
    grid::RecordColumns<M> c;
    c.id(10).serial(8);
    c.add(u"Name"_s, &M::name, 30);
    // A group record carries neither: the columns stand empty, as the table's heads ask.
    c.add(u"Description"_s, u"description"_s, 20, [](const M &) { return QString(); });
    c.add(u"Percentage"_s, u"percentage"_s, 15, [](const M &g) {
        return g.percentage ? QString::number(*g.percentage, 'f', 2) : QString();
    });
    c.add(u"Parent"_s, u"parent"_s, 15, [](const M &) { return QString(); });
    c.actions(10, {grid::RowAction::edit()});
    return c;
}

QColor TaskController::stageColor(const std::optional<QString> &text)
{
    const std::optional<quint32> argb = color_text::argb(text.value_or(QString()));
    return QColor::fromRgba(argb.value_or(color_text::argb(defaultStageColor()).value_or(0)));
}

void TaskController::start()
{
    if (m_started)
        return;
    m_started = true;
    startTask(getStageData());
}

QCoro::Task<> TaskController::getStageData(bool isLoad)
{
    QPointer self(this);
    std::optional<BusyGuard> loading;
    if (isLoad)
        loading.emplace(isLoading);
    const api::Result<QList<TaskStageModel>> got = co_await TaskServices::getStages();
    if (!self) {
        if (loading)
            loading->keep();
        co_return;
    }
    if (got)
        stageList.assign(*got);
    else
        api::failureToast(got.error(), api::FailureToast::on().refusalAs(task_failures::stages));
}

void TaskController::onDragStageItemToStageHandler(const QString &oldStageId, qsizetype position,
                                                   const QString &newStageId)
{
    if (oldStageId == newStageId)
        return;
    QList<TaskStageModel> board = stageList();
    const auto source = std::find_if(board.begin(), board.end(), [&](const TaskStageModel &s) {
        return s.id.value_or(QString()) == oldStageId;
    });
    // The card is gone from its column (the board was read again while it was dragged).
    if (source == board.end() || position < 0 || position >= source->taskLines.size())
        return;
    if (!liveSocket()) {
        snackbarV2(AlertType::warning, u"Socket not connected, Please try again"_s);
        return;
    }
    const TaskModel task = source->taskLines.takeAt(position);
    stageList.assign(std::move(board));
    boost::json::object move;
    move["itemId"] = utf8(task.id.value_or(QString()));
    move["oldStageId"] = utf8(oldStageId);
    move["newStageId"] = utf8(newStageId);
    sendMove(u"onTaskStageItemParentUpdated"_s, std::move(move), {oldStageId, newStageId});
}

void TaskController::onDragStageItemHandler(qsizetype oldIndex, qsizetype newIndex,
                                            const QString &stageId)
{
    QList<TaskStageModel> board = stageList();
    const auto stage = std::find_if(board.begin(), board.end(), [&](const TaskStageModel &s) {
        return s.id.value_or(QString()) == stageId;
    });
    if (stage == board.end() || oldIndex < 0 || oldIndex >= stage->taskLines.size())
        return;
    const qsizetype landed = newIndex > oldIndex ? newIndex - 1 : newIndex;
    if (landed == oldIndex || newIndex < 0 || newIndex > stage->taskLines.size())
        return;
    if (!liveSocket()) {
        snackbarV2(AlertType::warning, u"Socket not connected, Please try again"_s);
        return;
    }
    // Shown where it was dropped while the server answers; the reload after it decides.
    const TaskModel task = stage->taskLines.takeAt(oldIndex);
    stage->taskLines.insert(landed, task);
    stageList.assign(std::move(board));
    boost::json::object move;
    move["parentStageId"] = utf8(stageId);
    move["itemId"] = utf8(task.id.value_or(QString()));
    move["oldIndex"] = qint64(oldIndex);
    move["newIndex"] = qint64(newIndex);
    sendMove(u"onTaskStageItemIndexUpdated"_s, std::move(move), {stageId});
}

void TaskController::sendMove(const QString &event, boost::json::object payload,
                              QStringList busyStages)
{
    updatingStageIds.set(std::move(busyStages));
    isStageUpdating.set(true);
    QPointer self(this);
    SocketIoClient *socket = liveSocket();
    const bool sent = socket && socket->emitWithAck(
                                    event, boost::json::array{std::move(payload)}, ackDeadlineMs,
                                    [self](std::optional<boost::json::array> answer) {
                                        if (self)
                                            startTask(self->settleMove(socket_ack::taken(answer)));
                                    });
    if (!sent)
        startTask(settleMove(false));
}

QCoro::Task<> TaskController::settleMove(bool taken)
{
    if (!taken)
        snackbarV2(AlertType::error, u"The change was not taken, Please try again"_s);
    QPointer self(this);
    co_await getStageData(false);
    if (!self)
        co_return;
    isStageUpdating.set(false);
    updatingStageIds.set({});
}

void TaskController::onDragStageHandler(int oldIndex, int newIndex)
{
    QList<TaskStageModel> board = stageList();
    reorder::move(board, oldIndex, newIndex);
    stageList.assign(std::move(board));
}

int TaskController::getStageIndex(const TaskModel &task) const
{
    const QString id = task.id.value_or(QString());
    for (int i = 0; i < stageList.size(); ++i) {
        for (const TaskModel &line : stageList.at(i).taskLines) {
            if (line.id.value_or(QString()) == id)
                return i;
        }
    }
    return 0;
}

QByteArray TaskController::stagesBody(const QList<TaskStageModel> &stages)
{
    boost::json::array out;
    for (const TaskStageModel &stage : stages)
        out.push_back(codec::write(stage));
    return QByteArray::fromStdString(boost::json::serialize(out));
}

QCoro::Task<bool> TaskController::createStageSaveHandler(QList<TaskStageModel> stages)
{
    QPointer self(this);
    const api::Result<bool> saved = co_await TaskServices::addStages(stagesBody(stages));
    if (!saved)
        api::failureToast(saved.error());
    else if (!*saved)
        snackbarV2(AlertType::error, u"STAGES Adding Failed"_s);
    if (!saved || !*saved)
        co_return false;
    snackbarV2(AlertType::success, u"Success"_s);
    if (self)
        startTask(self->getStageData());
    co_return true;
}

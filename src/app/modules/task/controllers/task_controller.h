#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/task_model.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>

namespace grid {
template<typename R>
class RecordColumns;
}

// The state of "/task": the tab shown, the board's stages each with its tasks, the move in
// progress and the handlers of the board and of the stage manager. It lives as long as the
// route.
//
// A move to another stage and a reorder within a stage go to the server over the live socket,
// asking for an acknowledgement; the board reads its stages again only once the server has
// answered, so the reload shows the change and not the board as it stood. A refusal, or no
// answer within `ackDeadlineMs`, reloads as well and tells the user the change was not taken.
class TaskController : public QObject
{
    Q_OBJECT
public:
    explicit TaskController(QObject *parent = nullptr);

    // Loads the stages the first time it is called; the screen's layouts each call it.
    void start();

    // 0 "Dashboard", 1 "Task", 2 "Group", 3 "Settings".
    Rx<int> selectedTabIndex{0};
    Rx<bool> isLoading{false};
    Rx<bool> isKanbanView{true};
    // The stage a small window lists.
    Rx<int> selectedStageIndex{0};
    RxList<TaskStageModel> stageList;
    // The task groups the dialog's "Group" offers and the Group tab lists: no request reads them
    // yet, so it stays empty.
    RxList<TaskGroupModel> taskGroupList;
    // What "Manage Stages" has in its "Add Stage" section, kept while the board lives so that a
    // closed panel opens again with it.
    struct NewStage
    {
        QString name;
        QString type;
        QString color;
    };
    NewStage newStage;
    Rx<bool> isStageUpdating{false};
    // The stages of the move in progress: source, then target (a reorder: its stage alone).
    Rx<QStringList> updatingStageIds;

    // The task table: a page of all tasks from the server ("task/get/all"), 25 to a page.
    api::PagedList<TaskModel> tasks;
    // "S/n", "Name", "Start Date", "Deadline" ("No deadline" on grey without one), "Created By",
    // "Responsible person", "Project".
    static grid::RecordColumns<TaskModel> taskColumns();
    // The Group tab's table: name, percentage and the row's edit.
    static grid::RecordColumns<TaskGroupModel> groupColumns();
    void toggleView();

    static const QStringList stageTypes;
    static QString defaultStageColor() { return QStringLiteral("0xFF7c5ee9"); }
    // A stage's colour as its border and swatch show it; the default one when its text is no
    // colour.
    static QColor stageColor(const std::optional<QString> &text);

    // Reads the stages; `isLoad` covers the screen with the loading overlay meanwhile. A failed
    // read keeps the board as it was.
    QCoro::Task<> getStageData(bool isLoad = true);

    // A card of `oldStageId` (at `position` of its list) dropped on the column of `newStageId`.
    // Nothing for its own column or a card the board no longer holds there; without a
    // connected socket the user is told and the card stays.
    void onDragStageItemToStageHandler(const QString &oldStageId, qsizetype position,
                                       const QString &newStageId);
    // The card at `oldIndex` of the stage dragged by its handle before place `newIndex`
    // (counted with the card still in its place), sent as reported.
    void onDragStageItemHandler(qsizetype oldIndex, qsizetype newIndex, const QString &stageId);
    // The board's own order of its columns, until the next load; nothing is sent.
    void onDragStageHandler(int oldIndex, int newIndex);
    // The position of the stage that holds the task (by id), 0 when none does.
    int getStageIndex(const TaskModel &task) const;

    // The stage manager's save: the whole list, in the panel's order. True once the server
    // has taken it ("Success", the board reloads); false leaves the caller's copy to keep.
    QCoro::Task<bool> createStageSaveHandler(QList<TaskStageModel> stages);
    static QByteArray stagesBody(const QList<TaskStageModel> &stages);

    // How long a move waits for the server's acknowledgement.
    int ackDeadlineMs = 5000;

private:
    // After the server's answer (or its absence): the stages read again, then the columns
    // free.
    QCoro::Task<> settleMove(bool taken);
    void sendMove(const QString &event, boost::json::object payload, QStringList busyStages);

    bool m_started = false;
};

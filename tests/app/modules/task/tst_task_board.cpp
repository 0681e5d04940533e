// The task board against the fake server and the test's Socket.IO server: the stages it reads,
// a card moved to another stage and reordered within its own over the socket (what is sent, the
// busy columns, the reload after the server's answer, a refusal or silence), the board's own
// column order, and the stage manager's save.
#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/helpers/socket/socket_io_client.h"
#include "app/helpers/socket_service.h"
#include "app/modules/task/controllers/add_task_item_controller.h"
#include "app/modules/task/controllers/task_controller.h"
#include "app/modules/task/controllers/task_group_draft.h"
#include "app/modules/task/controllers/task_stages_draft.h"
#include "app/modules/task/views/task_dialog.h"
#include "app/modules/task/views/task_stage_manager.h"
#include "app/modules/task/views/task_view.h"
#include "app/utils/start_task.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/buttons/appbar_icon_button.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_input_date_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/kanban_board.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/reorder_list.h"
#include "app/widgets/task_group_dropdown_search.h"
#include "app/widgets/tile_grid.h"
#include "support/found.h"
#include "support/session_fixture.h"
#include "support/socket_test_server.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QCoroTask>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// S1 holds T1, T2, T3; S2 one task; S3 none.
const QByteArray taskStages =
    R"({"success":true,"data":[)"
    R"({"_id":"S1","name":"To do","type":"Hold","color":"0xFF7c5ee9","sortIndex":0,"taskLines":[)"
    R"({"_id":"T1","title":"One","parentStage":{"_id":"S1"}},)"
    R"({"_id":"T2","title":"Two","parentStage":{"_id":"S1"}},)"
    R"({"_id":"T3","title":"Three","parentStage":{"_id":"S1"}}]},)"
    R"({"_id":"S2","name":"Doing","type":"InProgress","color":"22c55e","sortIndex":1,)"
    R"("taskLines":[{"_id":"T4","title":"Four","parentStage":{"_id":"S2"}}]},)"
    R"({"_id":"S3","name":"Done","type":"Completed","color":"nope","sortIndex":2}]})";

QStringList taskIds(const TaskStageModel &stage)
{
    QStringList ids;
    for (const TaskModel &task : stage.taskLines)
        ids.append(task.id.value_or(QString()));
    return ids;
}

QStringList stageIds(const QList<TaskStageModel> &stages)
{
    QStringList ids;
    for (const TaskStageModel &stage : stages)
        ids.append(stage.id.value_or(QString()));
    return ids;
}

} // namespace

class TstTaskBoard : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    TaskController *m_board = nullptr;
    SocketTestServer m_socketServer;
    QString m_socketProblem;

    bool socketConnected()
    {
        const AppConfig rest = AppConfig::current();
        AppConfig live = rest;
        live.baseUrl = m_socketServer.origin().toString() + u"/api/v1"_s;
        AppConfig::setCurrent(live);
        SocketService::instance()->initializeSocket(u"tok"_s);
        AppConfig::setCurrent(rest);
        SocketIoClient *socket = SocketService::instance()->socket();
        return socket && QTest::qWaitFor([socket] { return socket->isConnected(); });
    }
    qsizetype stageReads() const
    {
        return m_fixture->requestsTo(u"GET"_s, u"task/stage/get/all"_s).size();
    }
    bool opened()
    {
        m_board = new TaskController;
        Container::put<TaskController>(m_board);
        m_board->start();
        return QTest::qWaitFor([this] { return stageReads() == 1 && !m_board->isLoading(); });
    }

private Q_SLOTS:
    void initTestCase() { m_socketProblem = m_socketServer.start(); }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        m_fixture->server().onJson(u"GET"_s, u"task/stage/get/all"_s, 200, taskStages);
        m_fixture->toasts().clear();
    }
    void cleanup()
    {
        if (Container::isPrepared<SocketService>())
            SocketService::instance()->closeSocket();
        if (m_socketProblem.isEmpty())
            QVERIFY(m_socketServer.reset());
        Container::remove<TaskController>({}, true);
        m_board = nullptr;
        m_fixture.reset();
    }

    // A column a stage, in the order read; a stage without "taskLines" holds none.
    void firstLoad()
    {
        QVERIFY(opened());
        QCOMPARE(stageIds(m_board->stageList()), (QStringList{u"S1"_s, u"S2"_s, u"S3"_s}));
        QCOMPARE(taskIds(m_board->stageList().at(0)), (QStringList{u"T1"_s, u"T2"_s, u"T3"_s}));
        QVERIFY(m_board->stageList().at(2).taskLines.isEmpty());
        TaskModel four;
        four.id = u"T4"_s;
        QCOMPARE(m_board->getStageIndex(four), 1);
        TaskModel nowhere;
        nowhere.id = u"T9"_s;
        QCOMPARE(m_board->getStageIndex(nowhere), 0);
    }

    // Eight digits as written, six opaque, anything else the default colour.
    void stageColours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("argb");
        QTest::newRow("ARGB as written") << u"0xFF7c5ee9"_s << QRgb(0xFF7C5EE9);
        QTest::newRow("six digits opaque") << u"22c55e"_s << QRgb(0xFF22C55E);
        QTest::newRow("no hexadecimal: default") << u"nope"_s << QRgb(0xFF7C5EE9);
        QTest::newRow("none: default") << QString() << QRgb(0xFF7C5EE9);
    }
    void stageColours()
    {
        QFETCH(QString, text);
        QFETCH(QRgb, argb);
        const std::optional<QString> colour =
            text.isNull() ? std::nullopt : std::optional<QString>(text);
        QCOMPARE(TaskController::stageColor(colour).rgba(), argb);
        TaskStageModel stage;
        stage.color = colour;
        QCOMPARE(TaskStageHeader(stage, {}).edge().rgba(), argb);
    }

    // A card dropped on another column: the event with its acknowledgement, only the two
    // columns busy, the card gone from its column; the stages are read again only once the
    // server has answered (or the wait for it has ended), and a refusal or silence says so.
    void moveToAnotherStage_data()
    {
        QTest::addColumn<QString>("serverCommand");
        QTest::addColumn<int>("deadlineMs");
        QTest::addColumn<bool>("taken");
        QTest::newRow("taken") << u"ack [{\"success\":true}]"_s << 10000 << true;
        QTest::newRow("refused") << u"ack [{\"success\":false}]"_s << 10000 << false;
        QTest::newRow("unanswered") << u"no-ack"_s << 400 << false;
    }
    void moveToAnotherStage()
    {
        QFETCH(QString, serverCommand);
        QFETCH(int, deadlineMs);
        QFETCH(bool, taken);
        QVERIFY2(m_socketProblem.isEmpty(), qPrintable(m_socketProblem));
        QVERIFY(opened());
        QVERIFY(socketConnected());
        QVERIFY(m_socketServer.command(serverCommand));
        m_board->ackDeadlineMs = deadlineMs;

        m_board->onDragStageItemToStageHandler(u"S1"_s, 1, u"S2"_s);
        QCOMPARE(taskIds(m_board->stageList().at(0)), (QStringList{u"T1"_s, u"T3"_s}));
        QVERIFY(m_board->isStageUpdating());
        QCOMPARE(m_board->updatingStageIds(), (QStringList{u"S1"_s, u"S2"_s}));
        QCOMPARE(
            m_socketServer.take(u"event"_s),
            uR"(["onTaskStageItemParentUpdated",{"itemId":"T2","oldStageId":"S1","newStageId":"S2"}])"_s);
        if (!taken && deadlineMs < 1000) {
            // Still waiting for the answer: nothing read yet.
            QTest::qWait(deadlineMs / 2);
            QCOMPARE(stageReads(), 1);
        }
        QVERIFY(QTest::qWaitFor([this] { return !m_board->isStageUpdating(); }));
        QCOMPARE(stageReads(), 2);
        QVERIFY(m_board->updatingStageIds().isEmpty());
        // The server's stages decide where the card stands.
        QCOMPARE(taskIds(m_board->stageList().at(0)), (QStringList{u"T1"_s, u"T2"_s, u"T3"_s}));
        QCOMPARE(
            m_fixture->toasts().texts().contains(u"The change was not taken, Please try again"_s),
            !taken);
    }

    // Dropped on its own column, from a stage not on the board, or a card the column no longer
    // holds: nothing sent, nothing read.
    void moveGoesNowhere_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("to");
        QTest::newRow("own column") << u"S1"_s << 0 << u"S1"_s;
        QTest::newRow("stage not on the board") << u"S9"_s << 0 << u"S2"_s;
        QTest::newRow("card no longer in its column") << u"S1"_s << 3 << u"S2"_s;
    }
    void moveGoesNowhere()
    {
        QFETCH(QString, from);
        QFETCH(int, index);
        QFETCH(QString, to);
        QVERIFY2(m_socketProblem.isEmpty(), qPrintable(m_socketProblem));
        QVERIFY(opened());
        QVERIFY(socketConnected());
        m_board->onDragStageItemToStageHandler(from, index, to);
        QVERIFY(!m_board->isStageUpdating());
        QTest::qWait(100);
        QCOMPARE(m_socketServer.count(u"event"_s), 0);
        QCOMPARE(stageReads(), 1);
        QCOMPARE(taskIds(m_board->stageList().at(0)), (QStringList{u"T1"_s, u"T2"_s, u"T3"_s}));
    }

    // Without a live socket a move or a reorder says so and the card stays where it was.
    void withoutSocket()
    {
        QVERIFY(opened());
        m_board->onDragStageItemToStageHandler(u"S1"_s, 0, u"S2"_s);
        m_board->onDragStageItemHandler(0, 2, u"S1"_s);
        QCOMPARE(m_fixture->toasts().texts(),
                 (QStringList{u"Socket not connected, Please try again"_s,
                              u"Socket not connected, Please try again"_s}));
        QCOMPARE(taskIds(m_board->stageList().at(0)), (QStringList{u"T1"_s, u"T2"_s, u"T3"_s}));
        QVERIFY(!m_board->isStageUpdating());
    }

    // The first of three dropped between the others: sent as reported (0, 2), shown in its new
    // place while only its column is busy, then read again.
    void reorderWithinStage()
    {
        QVERIFY2(m_socketProblem.isEmpty(), qPrintable(m_socketProblem));
        QVERIFY(opened());
        QVERIFY(socketConnected());
        QVERIFY(m_socketServer.command(u"ack [{\"success\":true}]"_s));
        m_board->onDragStageItemHandler(0, 2, u"S1"_s);
        QCOMPARE(taskIds(m_board->stageList().at(0)), (QStringList{u"T2"_s, u"T1"_s, u"T3"_s}));
        QCOMPARE(m_board->updatingStageIds(), QStringList{u"S1"_s});
        QCOMPARE(
            m_socketServer.take(u"event"_s),
            uR"(["onTaskStageItemIndexUpdated",{"parentStageId":"S1","itemId":"T1","oldIndex":0,"newIndex":2}])"_s);
        QVERIFY(QTest::qWaitFor([this] { return !m_board->isStageUpdating(); }));
        QCOMPARE(stageReads(), 2);
        // A drop that leaves the card in its place sends nothing.
        m_board->onDragStageItemHandler(1, 2, u"S1"_s);
        QVERIFY(!m_board->isStageUpdating());
    }

    // The board's own column order: (0, 3) puts the first last, (2, 0) the last first.
    void columnOrder_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("first to the end") << 0 << 3 << QStringList{u"S2"_s, u"S3"_s, u"S1"_s};
        QTest::newRow("last to the top") << 2 << 0 << QStringList{u"S3"_s, u"S1"_s, u"S2"_s};
        QTest::newRow("out of range") << 5 << 0 << QStringList{u"S1"_s, u"S2"_s, u"S3"_s};
    }
    void columnOrder()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, order);
        QVERIFY(opened());
        m_board->onDragStageHandler(from, to);
        QCOMPARE(stageIds(m_board->stageList()), order);
        QCOMPARE(stageReads(), 1);
    }

    // The stage manager's save: the whole list in the panel's order, a new stage with nulls and
    // no tasks; "Success" and a reload only when the reply says "success": true.
    void saveStages_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("saved");
        QTest::newRow("taken") << QByteArray(R"({"success":true})") << true;
        QTest::newRow("refused") << QByteArray(R"({"success":false})") << false;
        QTest::newRow("no success key") << QByteArray(R"({"message":"ok"})") << false;
    }
    // A refused save is told once, by the board.
    void saveStages()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, saved);
        QVERIFY(opened());
        m_fixture->server().onJson(u"PATCH"_s, u"task/stage/update"_s, 200, reply);
        QList<TaskStageModel> stages = m_board->stageList();
        stages.move(2, 0);
        TaskStageModel review;
        review.name = u"Review"_s;
        review.type = u"Hold"_s;
        review.color = TaskController::defaultStageColor();
        stages.append(review);
        std::optional<bool> result;
        [](TaskController *b, QList<TaskStageModel> s, std::optional<bool> *out) -> QCoro::Task<> {
            *out = co_await b->createStageSaveHandler(std::move(s));
        }(m_board, stages, &result);
        QVERIFY(QTest::qWaitFor([&result] { return result.has_value(); }));
        QCOMPARE(*result, saved);
        const auto patches = m_fixture->requestsTo(u"PATCH"_s, u"task/stage/update"_s);
        QCOMPARE(patches.size(), 1);
        const boost::json::array sent =
            boost::json::parse(patches.first().body.toStdString()).as_array();
        QCOMPARE(sent.size(), 4u);
        QCOMPARE(sent.at(0).at("_id").as_string(), "S3");
        QCOMPARE(sent.at(0).at("sortIndex").as_int64(), 2);
        QCOMPARE(sent.at(1).at("_id").as_string(), "S1");
        QCOMPARE(boost::json::serialize(sent.at(3)),
                 std::string(R"({"_id":null,"name":"Review","type":"Hold","color":"0xFF7c5ee9",)"
                             R"("sortIndex":null,"taskLines":[]})"));
        QCOMPARE(m_fixture->toasts().texts().contains(u"Success"_s), saved);
        QCOMPARE(m_fixture->toasts().texts().count(u"STAGES Adding Failed"_s), saved ? 0 : 1);
        if (saved)
            QVERIFY(QTest::qWaitFor([this] { return stageReads() == 2; }));
        else
            QCOMPARE(stageReads(), 1);
    }
    // The screen starts on "Dashboard"; "Task" shows a column a stage with its count ("1 Tasks",
    // no singular) over a border in the stage's colour; a small window lists the chosen stage.
    void screen()
    {
        QVERIFY(opened());
        TaskView large(m_board, false);
        QCOMPARE(large.tabs()->currentIndex(), 0);
        m_board->selectedTabIndex.set(1);
        QCOMPARE(large.tabs()->currentIndex(), 1);
        auto *home = large.findChild<TaskHomeView *>();
        QVERIFY(home);
        KanbanBoard *board = home->board();
        QCOMPARE(board->columnCount(), 3);
        QCOMPARE(board->cardCount(0), 3);
        QStringList counts;
        for (int i = 0; i < board->columnCount(); ++i)
            counts.append(board->headerOf(i)->findChild<CustomText *>(u"stageCount"_s)->text());
        QCOMPARE(counts, (QStringList{u"3 Tasks"_s, u"1 Tasks"_s, u"0 Tasks"_s}));
        QCOMPARE(qobject_cast<TaskStageHeader *>(board->headerOf(1))->edge().rgba(),
                 QRgb(0xFF22C55E));

        TaskView small(m_board, true);
        auto *list = small.findChild<TaskHomeSmallView *>();
        QVERIFY(list);
        QCOMPARE(list->cards()->count(), 3);
        m_board->selectedStageIndex.set(2);
        QCOMPARE(list->cards()->count(), 0);
        // A stage list that shrank below the chosen chip shows no cards.
        m_board->selectedStageIndex.set(7);
        QCOMPARE(list->cards()->count(), 0);
    }
    // "Manage Stages" edits a copy: a rename shows in the panel, not on the board; a name of
    // blanks is not added; a row added here goes at once, a saved one only after the question;
    // the list goes in the panel's order with the places as loaded, and the board reloads.
    void manageStages()
    {
        QVERIFY(opened());
        QWidget window;
        window.resize(1366, 768);
        window.show();
        CustomDialogue *dialog = task_stage_manager::open(m_board, &window);
        auto *draft = dialog->findChild<TaskStagesDraft *>();
        QVERIFY(draft);
        auto *rows = dialog->findChild<ReorderList *>(u"stageRows"_s);
        QTRY_COMPARE(rows->rowCount(), 3);

        QTest::keyClicks(rows->rowAt(0)->findChild<QLineEdit *>(u"stageName"_s), u"!"_s);
        QCOMPARE(draft->stages.at(0).name, u"To do!"_s);
        QCOMPARE(m_board->stageList().at(0).name, u"To do"_s);

        dialog->findChild<QAbstractButton *>(u"addStageSection"_s)->click();
        draft->stageNameText = u"   "_s;
        draft->selectedType = u"Hold"_s;
        QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"addStage"_s), Qt::LeftButton);
        QCOMPARE(draft->stages.size(), 3);
        QCOMPARE(draft->stageNameText.error(), u"This field can't be empty"_s);
        draft->stageNameText = u"Review"_s;
        QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"addStage"_s), Qt::LeftButton);
        QCOMPARE(draft->stages.size(), 4);
        QCOMPARE(draft->stageNameText(), QString());
        QCOMPARE(draft->selectedColor(), TaskController::defaultStageColor());
        QTRY_COMPARE(rows->rowCount(), 4);

        // The new row goes without a question.
        rows->rowAt(3)->findChild<QAbstractButton *>(u"removeStage"_s)->click();
        QCOMPARE(draft->stages.size(), 3);
        draft->stageNameText = u"Review"_s;
        draft->selectedType = u"Hold"_s;
        QVERIFY(draft->addStage());
        // A saved one asks; "No" keeps it.
        QTRY_COMPARE(rows->rowCount(), 4);
        rows->rowAt(1)->findChild<QAbstractButton *>(u"removeStage"_s)->click();
        CustomDialogue *question = nullptr;
        QTRY_VERIFY(found(question, CustomDialogue::topmost() != dialog ? CustomDialogue::topmost()
                                                                        : nullptr));
        QVERIFY(look_test::shownTexts(question).contains(u"Are sure want to delete stage ?"_s));
        QTest::mouseClick(dialog_test::button(question, u"No"_s), Qt::LeftButton);
        QTRY_VERIFY(CustomDialogue::topmost() == dialog);
        QCOMPARE(draft->stages.size(), 4);

        draft->move(2, 0);
        m_fixture->server().onJson(u"PATCH"_s, u"task/stage/update"_s, 200, R"({"success":true})");
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(m_fixture->requestsTo(u"PATCH"_s, u"task/stage/update"_s).size(), 1);
        const boost::json::array sent =
            boost::json::parse(m_fixture->requestsTo(u"PATCH"_s, u"task/stage/update"_s)
                                   .first()
                                   .body.toStdString())
                .as_array();
        QStringList order;
        QList<qint64> places;
        for (const boost::json::value &stage : sent) {
            order.append(QString::fromStdString(std::string(stage.at("name").as_string())));
            places.append(stage.at("sortIndex").is_null() ? -1 : stage.at("sortIndex").as_int64());
        }
        QCOMPARE(order, (QStringList{u"Done"_s, u"To do!"_s, u"Doing"_s, u"Review"_s}));
        QCOMPARE(places, (QList<qint64>{2, 0, 1, -1}));
        QCOMPARE(boost::json::serialize(sent.at(3)),
                 std::string(R"({"_id":null,"name":"Review","type":"Hold","color":"0xFF7c5ee9",)"
                             R"("sortIndex":null,"taskLines":[]})"));
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(m_fixture->toasts().texts().contains(u"Success"_s));
        QTRY_COMPARE(stageReads(), 2);
    }

    // A refused save keeps the panel with its rows as edited and the board as loaded; Cancel
    // leaves the board as it was and sends nothing; a blank row's name blocks Save.
    void manageStagesKeepsTheBoard()
    {
        QVERIFY(opened());
        QWidget window;
        window.resize(1366, 768);
        window.show();
        CustomDialogue *dialog = task_stage_manager::open(m_board, &window);
        auto *draft = dialog->findChild<TaskStagesDraft *>();
        draft->setName(1, u"  "_s);
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(draft->blankRows(), QSet<qsizetype>{1});
        auto *rows = dialog->findChild<ReorderList *>(u"stageRows"_s);
        QTRY_VERIFY(rows->rowAt(1)->findChild<QWidget *>(u"stageNameError"_s)->isVisible());
        QVERIFY(m_fixture->requestsTo(u"PATCH"_s, u"task/stage/update"_s).isEmpty());

        draft->setName(1, u"Doing now"_s);
        draft->removeStage(2);
        m_fixture->server().onJson(u"PATCH"_s, u"task/stage/update"_s, 200, R"({"success":false})");
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(m_fixture->requestsTo(u"PATCH"_s, u"task/stage/update"_s).size(), 1);
        QTRY_VERIFY(!draft->isSaving());
        QCOMPARE(CustomDialogue::topmost(), dialog);
        QCOMPARE(draft->stages.size(), 2);
        QCOMPARE(draft->stages.at(1).name, u"Doing now"_s);
        QCOMPARE(stageIds(m_board->stageList()), (QStringList{u"S1"_s, u"S2"_s, u"S3"_s}));
        QCOMPARE(m_board->stageList().at(1).name, u"Doing"_s);

        QTest::mouseClick(dialog->findChild<DialogFrame *>()->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(m_fixture->requestsTo(u"PATCH"_s, u"task/stage/update"_s).size(), 1);
        QCOMPARE(m_board->stageList().at(1).name, u"Doing"_s);
        QCOMPARE(stageReads(), 1);
    }
    // What the "Add Stage" section holds stays with the board: closed and opened again, the
    // panel shows it; once added, the next opening starts empty with the default colour.
    void addStageSectionIsKept()
    {
        QVERIFY(opened());
        QWidget window;
        window.resize(1366, 768);
        window.show();
        CustomDialogue *dialog = task_stage_manager::open(m_board, &window);
        auto *draft = dialog->findChild<TaskStagesDraft *>();
        draft->stageNameText = u"Review"_s;
        draft->selectedType = u"Hold"_s;
        draft->selectedColor = u"0xFF3BCF88"_s;
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!CustomDialogue::topmost());

        dialog = task_stage_manager::open(m_board, &window);
        draft = dialog->findChild<TaskStagesDraft *>();
        QCOMPARE(draft->stageNameText(), u"Review"_s);
        QCOMPARE(draft->selectedType(), u"Hold"_s);
        QCOMPARE(draft->selectedColor(), u"0xFF3BCF88"_s);
        QVERIFY(draft->addStage());
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!CustomDialogue::topmost());

        dialog = task_stage_manager::open(m_board, &window);
        draft = dialog->findChild<TaskStagesDraft *>();
        QCOMPARE(draft->stageNameText(), QString());
        QCOMPARE(draft->selectedType(), QString());
        QCOMPARE(draft->selectedColor(), TaskController::defaultStageColor());
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!CustomDialogue::topmost());
    }
    // With no stage loaded the board says how to make one, and a new task has nowhere to go:
    // the user is told, nothing opens.
    void addTaskNeedsAStage()
    {
        m_fixture->server().onJson(u"GET"_s, u"task/stage/get/all"_s, 200,
                                   R"({"success":true,"data":[]})");
        QVERIFY(opened());
        TaskView large(m_board, false);
        large.resize(1366, 768);
        large.show();
        m_board->selectedTabIndex.set(1);
        QTRY_VERIFY(large.findChild<QWidget *>(u"boardEmpty"_s)->isVisible());
        QVERIFY(!task_dialog::open(m_board, {}, &large));
        QVERIFY(m_fixture->toasts().texts().contains(u"Please add a stage first"_s));
        // The top bar's search is not there yet and says so.
        QTest::mouseClick(large.findChild<QWidget *>(u"taskSearch"_s), Qt::LeftButton);
        QVERIFY(m_fixture->toasts().texts().contains(u"Can't be used right now"_s));
    }

    // A new task from a column: its stage preset; an empty name or check-list entry is refused;
    // a tag chosen twice is kept once; a lone "." keeps the last figure; the body carries every
    // key in the record's order with the deadline to the minute; Save sends once.
    void createTask()
    {
        QVERIFY(opened());
        QWidget window;
        window.resize(1366, 768);
        window.show();
        CustomDialogue *dialog =
            task_dialog::open(m_board, {.stage = m_board->stageList().at(1)}, &window);
        QVERIFY(dialog);
        auto *c = dialog->findChild<AddTaskItemController *>();
        QCOMPARE(c->dialogTitle(), u"Add Task"_s);
        QCOMPARE(c->stage(), u"S2"_s);
        QVERIFY(!QCoro::waitFor(c->saveTaskHandler()));
        QCOMPARE(c->title.error(), u"This field can't be empty"_s);
        QVERIFY(!c->addCheckList());
        QVERIFY(m_fixture->toasts().texts().contains(u"Please Enter Valid Input!"_s));

        c->title = u"Hang the lights"_s;
        c->checkText = u"Ladder"_s;
        c->checkDone = true;
        QVERIFY(c->addCheckList());
        QCOMPARE(c->checkText(), QString());
        QVERIFY(!c->checkDone());
        c->tag = u"Fast"_s;
        c->tag = u"Fast"_s;
        QCOMPARE(c->tags(), QStringList{u"Fast"_s});
        c->percentage = u"12.5"_s;
        c->percentage = u"."_s;
        QCOMPARE(c->percentageValue(), std::optional<double>(12.5));
        c->deadline = QDateTime(QDate(2025, 3, 5), QTime(14, 30, 42));
        QCOMPARE(task_dates::twelveHour(c->deadline()), u"05-03-2025 2:30 PM"_s);
        // The dialog's field shows it so, and cannot be typed into.
        CustomInputDateFormField *deadline = nullptr;
        for (auto *field : dialog->findChildren<CustomInputDateFormField *>())
            if (field->isChosenOnly())
                deadline = field;
        QVERIFY(deadline);
        QTRY_COMPARE(deadline->text(), u"05-03-2025 2:30 PM"_s);
        QVERIFY(deadline->lineEdit()->isReadOnly());

        m_fixture->server().onJson(u"POST"_s, u"task/create"_s, 200, R"({"success":true})", 200);
        auto *save = dialog->findChild<DialogFrame *>()->saveButton();
        QTest::mouseClick(save, Qt::LeftButton);
        // Disabled while the request runs: a second press sends nothing.
        QVERIFY(!save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY(!CustomDialogue::topmost());
        const auto posts = m_fixture->requestsTo(u"POST"_s, u"task/create"_s);
        QCOMPARE(posts.size(), 1);
        const boost::json::object sent =
            boost::json::parse(posts.first().body.toStdString()).as_object();
        QStringList keys;
        for (const auto &entry : sent)
            keys.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
        QCOMPARE(keys.join(u','),
                 u"_id,business,location,title,isChild,isCompleted,parentTask,percentage,"
                 "assignedStaffs,assignedTeam,deadline,priority,comments,history,project,lead,"
                 "description,tags,parentStage,taskGroup,addedBy,checkLists,createdAt,updatedAt"_s);
        QVERIFY(sent.at("_id").is_null());
        QCOMPARE(sent.at("deadline").as_string(), "2025-03-05T14:30:00.000");
        QCOMPARE(sent.at("percentage").as_double(), 12.5);
        QCOMPARE(sent.at("parentStage").at("_id").as_string(), "S2");
        QCOMPARE(boost::json::serialize(sent.at("checkLists")),
                 std::string(R"([{"title":"Ladder","isCompleted":true}])"));
        QVERIFY(m_fixture->toasts().texts().contains(u"Task Create Success"_s));
        QTRY_COMPARE(stageReads(), 2);
    }

    // An edit works on a copy and leaves the server's history alone; its figure shows with two
    // decimals; a refusal is told once, keeps the dialog and what was typed, and the board's task
    // as loaded.
    void editTask()
    {
        m_fixture->server().onJson(
            u"GET"_s, u"task/stage/get/all"_s, 200,
            R"({"success":true,"data":[{"_id":"S1","name":"To do","taskLines":[)"
            R"({"_id":"T1","title":"One","percentage":12.5,"history":[{"action":"made"}],)"
            R"("parentStage":{"_id":"S1"}}]}]})");
        QVERIFY(opened());
        QWidget window;
        window.resize(1366, 768);
        window.show();
        const TaskModel task = m_board->stageList().at(0).taskLines.at(0);
        CustomDialogue *dialog =
            task_dialog::open(m_board, {.isEdit = true, .task = task}, &window);
        auto *c = dialog->findChild<AddTaskItemController *>();
        QCOMPARE(c->dialogTitle(), u"Edit Task"_s);
        QCOMPARE(c->percentage(), u"12.50"_s);
        c->title = u"Renamed"_s;
        QCOMPARE(m_board->stageList().at(0).taskLines.at(0).title, u"One"_s);

        m_fixture->server().onJson(u"PATCH"_s, u"task/update"_s, 200, R"({"success":false})");
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(m_fixture->requestsTo(u"PATCH"_s, u"task/update"_s).size(), 1);
        const boost::json::object sent =
            boost::json::parse(
                m_fixture->requestsTo(u"PATCH"_s, u"task/update"_s).first().body.toStdString())
                .as_object();
        QVERIFY(!sent.contains("history"));
        QCOMPARE(sent.at("_id").as_string(), "T1");
        QCOMPARE(sent.at("title").as_string(), "Renamed");
        QTest::qWait(50);
        QCOMPARE(CustomDialogue::topmost(), dialog);
        // The refusal is told once, by the dialog.
        QCOMPARE(m_fixture->toasts().texts().count(u"Task Update Failed"_s), 1);
        QCOMPARE(c->title(), u"Renamed"_s);
        QCOMPARE(m_board->stageList().at(0).taskLines.at(0).title, u"One"_s);

        m_fixture->server().onJson(u"PATCH"_s, u"task/update"_s, 200, R"({"success":true})");
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(m_fixture->toasts().texts().contains(u"Task Update Success"_s));
        QTRY_COMPARE(stageReads(), 2);
    }
    // "Group" offers the board's task groups and an edited task shows its own; the chosen group
    // goes out as the task's. The check list folds: closed, an item left without a title is not
    // checked; open, Save is refused with the message under that item and nothing is sent.
    void groupAndFoldingCheckList()
    {
        m_fixture->server().onJson(
            u"GET"_s, u"task/stage/get/all"_s, 200,
            R"({"success":true,"data":[{"_id":"S1","name":"To do","taskLines":[)"
            R"({"_id":"T1","title":"One","taskGroup":{"_id":"G1","name":"Stall"},)"
            R"("checkLists":[{"title":"Ladder","isCompleted":false}],)"
            R"("parentStage":{"_id":"S1"}}]}]})");
        QVERIFY(opened());
        TaskGroupModel stall;
        stall.id = u"G1"_s;
        stall.name = u"Stall"_s;
        TaskGroupModel hall;
        hall.id = u"G2"_s;
        hall.name = u"Hall"_s;
        m_board->taskGroupList.assign({stall, hall});
        QWidget window;
        window.resize(1366, 768);
        window.show();
        const TaskModel task = m_board->stageList().at(0).taskLines.at(0);
        CustomDialogue *dialog =
            task_dialog::open(m_board, {.isEdit = true, .task = task}, &window);
        auto *c = dialog->findChild<AddTaskItemController *>();
        auto *picker = dynamic_cast<TaskGroupDropDownSearch *>(
            dialog->findChild<QWidget *>(u"taskGroupPicker"_s));
        QVERIFY(picker);
        QCOMPARE(picker->text(), u"Stall"_s);
        picker->setText(QString());
        QTRY_COMPARE(picker->records().size(), 2);

        auto *section = dialog->findChild<CustomExpansionTile *>(u"checkListSection"_s);
        QVERIFY(section);
        QVERIFY(!section->isExpanded());
        c->setCheckTitle(0, QString());
        c->group = hall;
        m_fixture->server().onJson(u"PATCH"_s, u"task/update"_s, 200, R"({"success":true})");

        // Open: the untitled item refuses the save, under its row.
        section->setExpanded(true);
        QVERIFY(!QCoro::waitFor(c->saveTaskHandler()));
        QCOMPARE(m_fixture->requestsTo(u"PATCH"_s, u"task/update"_s).size(), 0);
        auto *refused = dialog->findChild<CustomText *>(u"checkTitleError"_s);
        QVERIFY(refused);
        QTRY_VERIFY(refused->isVisibleTo(section));

        // Closed again: the same item is not checked and the task goes out with its group.
        section->setExpanded(false);
        QVERIFY(QCoro::waitFor(c->saveTaskHandler()));
        const auto sent = m_fixture->requestsTo(u"PATCH"_s, u"task/update"_s);
        QCOMPARE(sent.size(), 1);
        const boost::json::object body =
            boost::json::parse(sent.first().body.toStdString()).as_object();
        QCOMPARE(body.at("taskGroup").at("_id").as_string(), "G2");
        QVERIFY(!refused->isVisibleTo(section));
        dialog->close();
    }

    // A failed read of the board is told once: a failed call in the server's words, a refusal by
    // what was not read (the task table's was told twice before, by its service and its list).
    void failedReadsAreToldOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("toasts");
        const QByteArray down = R"({"response":"Down"})";
        const QByteArray refused = R"({"success":false})";
        QTest::newRow("tasks failed") << u"task/get/all"_s << 500 << down << QStringList{u"Down"_s};
        QTest::newRow("tasks refused")
            << u"task/get/all"_s << 200 << refused << QStringList{u"Task Fetching Failed"_s};
        QTest::newRow("stages failed")
            << u"task/stage/get/all"_s << 500 << down << QStringList{u"Down"_s};
        QTest::newRow("stages refused") << u"task/stage/get/all"_s << 200 << refused
                                        << QStringList{u"STAGES Fetching Failed"_s};
    }
    void failedReadsAreToldOnce()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, toasts);
        m_fixture->server().onJson(u"GET"_s, path, status, reply);
        QVERIFY(opened());
        if (path == u"task/get/all"_s)
            m_board->tasks.reload();
        QTRY_VERIFY(!m_fixture->requestsTo(u"GET"_s, path).isEmpty());
        QTRY_VERIFY(!m_board->tasks.isLoading() && !m_board->isLoading());
        QTRY_COMPARE(m_fixture->toasts().texts(), toasts);
    }

    // The table asks for a page of all tasks; a reply without "limit" keeps 25 to a page; a
    // task without a deadline reads "No deadline"; back on the board the table goes.
    void taskTable()
    {
        QVERIFY(opened());
        m_fixture->server().onJson(
            u"GET"_s, u"task/get/all"_s, 200,
            R"({"success":true,"data":{"docs":[)"
            R"({"_id":"T1","title":"One","createdAt":"2025-03-05T14:30:00.000",)"
            R"("deadline":"2025-03-06T09:05:00.000","addedBy":{"_id":"U1","name":"Anil"},)"
            R"("assignedStaffs":[{"_id":"U2","name":"Divya"},{"_id":"U3","name":"Ravi"}]},)"
            R"({"_id":"T2","title":"Two"}],"totalDocs":2,"totalPages":1,"pageNo":0}})");
        TaskView large(m_board, false);
        large.resize(1366, 768);
        large.show();
        m_board->selectedTabIndex.set(1);
        auto *home = large.findChild<TaskHomeView *>();
        home->viewSwitch()->click();
        QVERIFY(home->table());
        QTRY_COMPARE(m_board->tasks.get().size(), 2);
        const auto asked = m_fixture->requestsTo(u"GET"_s, u"task/get/all"_s);
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().rawQuery.contains(u"limit=25"_s),
                 qPrintable(asked.first().rawQuery));
        QCOMPARE(m_board->tasks.limit(), 25);
        auto *model = home->table()->model();
        QTRY_COMPARE(model->rowCount(), 2);
        QCOMPARE(model->text(0, model->columnOf(u"deadline"_s)), u"06-03-2025 9:05 AM"_s);
        QCOMPARE(model->text(0, model->columnOf(u"createdAt"_s)), u"05-03-2025 2:30 PM"_s);
        QCOMPARE(model->text(0, model->columnOf(u"assignedStaffs"_s)), u"Divya, Ravi"_s);
        QCOMPARE(model->text(1, model->columnOf(u"deadline"_s)), u"No deadline"_s);
        QCOMPARE(model->text(1, model->columnOf(u"addedBy"_s)), QString());
        home->viewSwitch()->click();
        QVERIFY(!home->table());
        QCOMPARE(home->board()->columnCount(), 3);
    }
    // "Add Group": empty fields are refused under them; filled, the user is told groups cannot
    // be stored yet, nothing is sent and the dialog keeps what was typed.
    void addGroup()
    {
        QVERIFY(opened());
        TaskView large(m_board, false);
        large.resize(1366, 768);
        large.show();
        m_board->selectedTabIndex.set(2);
        auto *add = large.findChild<QAbstractButton *>(u"addGroup"_s);
        QVERIFY(add && add->isVisible());
        QTest::mouseClick(add, Qt::LeftButton);
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        auto *draft = dialog->findChild<TaskGroupDraft *>();
        QVERIFY(draft);
        auto *save = dialog->findChild<DialogFrame *>()->saveButton();
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_COMPARE(draft->name.error(), u"This field can't be empty"_s);
        QCOMPARE(draft->percentage.error(), u"This field can't be empty"_s);
        draft->name = u"Wedding preparation"_s;
        draft->percentage = u"40"_s;
        const qsizetype before = m_fixture->server().requests().size();
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY(m_fixture->toasts().texts().contains(u"Task groups cannot be stored yet"_s));
        QCOMPARE(CustomDialogue::topmost(), dialog);
        QCOMPARE(draft->name(), u"Wedding preparation"_s);
        QCOMPARE(m_fixture->server().requests().size(), before);
        CustomDialogue::closeWith(dialog, false);
    }
    // A card's drag image: 380 wide, the owner's avatar without the name and one "AS S" avatar
    // however many staff the task has; the card itself shows each of them, and shows them as the
    // image does while it is dragged.
    void dragImageOfACard()
    {
        TaskModel task;
        task.title = u"Hang the lights"_s;
        UserModel owner;
        owner.name = u"Anil Kumar"_s;
        task.addedBy = owner;
        for (const QString &who : {u"Divya"_s, u"Ravi"_s, u"Meera"_s}) {
            UserModel staff;
            staff.name = who;
            task.assignedStaffs.append(staff);
        }
        TaskStageItem card(task, true);
        card.show();
        QCOMPARE(card.findChildren<QWidget *>(u"taskAssignee"_s).size(), 3);
        QVERIFY(card.findChild<QWidget *>(u"taskOwner"_s)->isVisible());
        QVERIFY(!card.findChild<QWidget *>(u"taskDragStaff"_s)->isVisible());
        // Its place while it is dragged: the people as the drag image shows them.
        card.setDragged(true);
        QVERIFY(!card.findChild<QWidget *>(u"taskOwner"_s)->isVisible());
        for (QWidget *staff : card.findChildren<QWidget *>(u"taskAssignee"_s))
            QVERIFY(!staff->isVisible());
        QVERIFY(card.findChild<QWidget *>(u"taskDragStaff"_s)->isVisible());
        card.setDragged(false);
        QVERIFY(card.findChild<QWidget *>(u"taskOwner"_s)->isVisible());
        const std::unique_ptr<TaskStageItem> image(TaskStageItem::dragImage(task));
        QCOMPARE(image->width(), TaskStageItem::dragImageWidth);
        QCOMPARE(image->height(), TaskStageItem::boardHeight);
        QVERIFY(!image->findChild<QWidget *>(u"taskOwner"_s));
        const QList<AvatharWidget *> staff =
            image->findChildren<AvatharWidget *>(u"taskAssignee"_s);
        QCOMPARE(staff.size(), 1);
        const std::unique_ptr<AvatharWidget> fixed(
            AvatharHelper::getAvatharCustomSize(u"AS S"_s, 26, 15));
        QCOMPARE(staff.first()->shownText(), fixed->shownText());
        QVERIFY(!fixed->shownText().isEmpty());
    }

    // The Group tab's table: its heads and no row while no group is held; a group
    // held shows as a row whose edit opens "Edit Task Group" with its figure at two decimals.
    void groupTable()
    {
        QVERIFY(opened());
        TaskView large(m_board, false);
        large.resize(1366, 768);
        large.show();
        m_board->selectedTabIndex.set(2);
        auto *table = large.findChild<DataGrid *>(u"taskGroupTable"_s);
        QVERIFY(table);
        QTRY_VERIFY(table->isVisible());
        QStringList heads;
        for (int i = 0; i < table->model()->columnCount(); ++i)
            heads.append(table->model()->headerData(i, Qt::Horizontal).toString());
        for (const QString &head :
             {u"S/n"_s, u"Name"_s, u"Description"_s, u"Percentage"_s, u"Parent"_s})
            QVERIFY2(heads.contains(head), qPrintable(heads.join(u',')));
        QCOMPARE(table->model()->rowCount(), 0);

        TaskGroupModel stall;
        stall.id = u"G1"_s;
        stall.name = u"Stall"_s;
        stall.percentage = 12.5;
        m_board->taskGroupList.assign({stall});
        QTRY_COMPARE(table->model()->rowCount(), 1);
        Q_EMIT table->actionTriggered(0, u"edit"_s);
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        auto *draft = dialog->findChild<TaskGroupDraft *>();
        QVERIFY(draft);
        QCOMPARE(draft->name(), u"Stall"_s);
        QCOMPARE(draft->percentage(), u"12.50"_s);
        QVERIFY(look_test::shownTexts(dialog).contains(u"Edit Task Group"_s));
        CustomDialogue::closeWith(dialog, false);
        m_board->taskGroupList.assign({});
    }
    // A small window's "Change Stage": one mark, on the task's own stage; another stage moves
    // the task as a drop on its column does.
    void changeStageFromTheList()
    {
        QVERIFY2(m_socketProblem.isEmpty(), qPrintable(m_socketProblem));
        QVERIFY(opened());
        QVERIFY(socketConnected());
        QVERIFY(m_socketServer.command(u"ack [{\"success\":true}]"_s));
        TaskView small(m_board, true);
        small.resize(700, 900);
        small.show();
        m_board->selectedTabIndex.set(1);
        auto *list = small.findChild<TaskHomeSmallView *>();
        QWidget *card = nullptr;
        QTRY_VERIFY(found(card, list->cards()->tileAt(1)));
        auto *change = card->findChild<QAbstractButton *>(u"Change Stage"_s);
        QVERIFY(change);
        QTest::mouseClick(change, Qt::LeftButton);
        QList<QRadioButton *> tiles;
        QTRY_VERIFY(
            !(tiles = small.window()->findChildren<QRadioButton *>(u"stageTile"_s)).isEmpty() ||
            !(tiles =
                  QApplication::activeWindow()
                      ? QApplication::activeWindow()->findChildren<QRadioButton *>(u"stageTile"_s)
                      : QList<QRadioButton *>())
                 .isEmpty());
        QCOMPARE(tiles.size(), 3);
        QList<bool> marked;
        for (QRadioButton *tile : tiles)
            marked.append(tile->isChecked());
        QCOMPARE(marked, (QList<bool>{true, false, false}));
        tiles.at(2)->click();
        QCOMPARE(
            m_socketServer.take(u"event"_s),
            uR"(["onTaskStageItemParentUpdated",{"itemId":"T2","oldStageId":"S1","newStageId":"S3"}])"_s);
        QTRY_VERIFY(!m_board->isStageUpdating());
    }
    // A row's colour circle opens "Pick a color!": "Select" with the wheel untouched keeps the
    // text as it was; a colour chosen is kept as "0xFF" and six upper-case digits.
    void pickAStageColour()
    {
        QVERIFY(opened());
        QWidget window;
        window.resize(1366, 768);
        window.show();
        CustomDialogue *dialog = task_stage_manager::open(m_board, &window);
        auto *draft = dialog->findChild<TaskStagesDraft *>();
        auto *rows = dialog->findChild<ReorderList *>(u"stageRows"_s);
        QTRY_COMPARE(rows->rowCount(), 3);
        const auto pick = [&](std::optional<QColor> colour) {
            rows->rowAt(1)->findChild<QAbstractButton *>(u"stageColor"_s)->click();
            CustomDialogue *picker = nullptr;
            QTRY_VERIFY(found(
                picker, CustomDialogue::topmost() != dialog ? CustomDialogue::topmost() : nullptr));
            QVERIFY(look_test::shownTexts(picker).contains(u"Pick a color!"_s));
            if (colour)
                picker->findChild<QColorDialog *>(u"colorWheel"_s)->setCurrentColor(*colour);
            QTest::mouseClick(dialog_test::button(picker, u"Select"_s), Qt::LeftButton);
            QTRY_VERIFY(CustomDialogue::topmost() == dialog);
        };
        pick(std::nullopt);
        QTRY_COMPARE(draft->stages.at(1).color, u"22c55e"_s);
        pick(QColor(0x12, 0xab, 0x34));
        QTRY_COMPARE(draft->stages.at(1).color, u"0xFF12AB34"_s);
        QCOMPARE(m_board->stageList().at(1).color, u"22c55e"_s);
        CustomDialogue::closeWith(dialog, false);
    }
};

ORVANE_TEST_MAIN(TstTaskBoard)
#include "tst_task_board.moc"

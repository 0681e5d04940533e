// The CRM board against the fake server: the pipelines it asks for and the first load, the
// leads split over the stages, a stage change with its busy columns and reload, a reorder
// without a live socket, and a slow reply overtaken by a later search.
#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/helpers/socket/socket_io_client.h"
#include "app/helpers/socket_service.h"
#include "app/modules/crm_landing/controllers/crm_board_controller.h"
#include "app/utils/start_task.h"
#include "crm_board_test_support.h"
#include "support/session_fixture.h"
#include "support/socket_test_server.h"
#include "support/test_main.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using crm_board_test::idsOf;

namespace {

// Two pipelines; the first has three stages and a filter-enabled custom field, the second none.
const QByteArray pipelines =
    R"({"success":true,"data":[)"
    R"({"_id":"P1","name":"Sales","isActive":true,"stageLines":[)"
    R"({"_id":"S1","name":"New","type":"Open","parent":"P1"},)"
    R"({"_id":"S2","name":"Won","type":"Closed Won","parent":"P1"},)"
    R"({"_id":"S3","name":"Lost","type":"Closed Lost","parent":"P1"}],)"
    R"("generalFormLines":[{"_id":"F1","title":"Budget","type":"number","sortIndex":2,)"
    R"("enabledInFilterMenu":true,"showInListView":true}],)"
    R"("additionalFormLines":[{"_id":"F2","title":"Notes","type":"text","sortIndex":1,)"
    R"("enabledInFilterMenu":false,"showInListView":true}]},)"
    R"({"_id":"P2","name":"Empty","isActive":true,"stageLines":[]}]})";

QByteArray leadsPage(const QByteArray &docs, int total)
{
    return R"({"success":true,"data":{"docs":[)" + docs + R"(],"totalDocs":)" +
           QByteArray::number(total) + R"(,"totalPages":1,"pageNo":0,"limit":25,"from":1,"to":)" +
           QByteArray::number(total) + "}}";
}

// Stage S1 holds leads of sortIndex 3, none and 1; S2 one lead.
const QByteArray firstPage =
    leadsPage(R"({"_id":"L3","name":"Three","parent":"S1","sortIndex":3},)"
              R"({"_id":"L0","name":"None","parent":"S1"},)"
              R"({"_id":"L1","name":"One","parent":"S1","sortIndex":1},)"
              R"({"_id":"L9","name":"Won one","parent":"S2","sortIndex":0})",
              4);

} // namespace

class TstCrmBoard : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    CrmBoardController *m_board = nullptr;
    SocketTestServer m_socketServer;
    QString m_socketProblem;

    // The board's live socket, connected to the test's Socket.IO server; the REST calls keep
    // going to the fake server.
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

    FakeServer &server() { return m_fixture->server(); }
    QList<FakeServer::Request> searches() const
    {
        return m_fixture->requestsTo(u"GET"_s, u"crm/lead/search"_s);
    }
    bool opened()
    {
        m_board = CrmBoardController::open();
        return QTest::qWaitFor([this] { return searches().size() == 1 && !m_board->isLoading(); });
    }

private Q_SLOTS:
    void initTestCase() { m_socketProblem = m_socketServer.start(); }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        server().onJson(u"GET"_s, u"crm/pipeline/get"_s, 200, pipelines);
        server().onJson(u"GET"_s, u"crm/lead/search"_s, 200, firstPage);
        server().onJson(u"PATCH"_s, u"crm/lead/stage/update/*"_s, 200, R"({"success":true})");
        m_fixture->toasts().clear();
    }
    void cleanup()
    {
        if (Container::isPrepared<SocketService>())
            SocketService::instance()->closeSocket();
        if (m_socketProblem.isEmpty())
            QVERIFY(m_socketServer.reset());
        Container::remove<CrmLandingController>({}, true);
        m_board = nullptr;
        m_fixture.reset();
    }

    // Active pipelines only; the first is made active and searched over all its stages.
    void firstLoad()
    {
        QVERIFY(opened());
        QCOMPARE(m_fixture->requestsTo(u"GET"_s, u"crm/pipeline/get"_s).first().rawQuery,
                 u"isActive=true"_s);
        QCOMPARE(searches().first().rawQuery,
                 u"isKanbanMode=true&pageNo=0&limit=25&parent=S1%2CS2%2CS3"_s);
        QCOMPARE(m_board->activePipelineId(), u"P1"_s);
        QCOMPARE(m_board->activeFilterCount(), 0);
        QCOMPARE(m_board->stagesQuickAccessTabsList(),
                 (QStringList{u"All"_s, u"New"_s, u"Won"_s, u"Lost"_s}));
        QCOMPARE(idsOf(m_board->stages().at(0)), (QStringList{u"L0"_s, u"L1"_s, u"L3"_s}));
        QCOMPARE(idsOf(m_board->stages().at(1)), QStringList{u"L9"_s});
        QVERIFY(m_board->stages().at(2).stageItemLines.isEmpty());
        QCOMPARE(m_board->stageItems.size(), 4);
        QCOMPARE(m_board->totalDocs, 4);
        // The filter lines follow the pipeline's filter-enabled fields, the list columns both.
        QCOMPARE(m_board->customFieldFilterLines().size(), 1);
        QCOMPARE(m_board->customFieldFilterLines().first().customFieldId, u"F1"_s);
        QCOMPARE(m_board->listViewEnabledCustomFields().size(), 2);
        // The live updates find this board.
        QCOMPARE(Container::find<CrmLandingController>(), m_board);
    }

    // A pipeline without stages sends nothing and says so; no pipelines, no search.
    void noStages()
    {
        QVERIFY(opened());
        startTask(m_board->changeActivePipeLineHandler(1));
        QVERIFY(QTest::qWaitFor(
            [this] { return m_fixture->toasts().texts().contains(u"No stages found"_s); }));
        QCOMPARE(searches().size(), 1);
    }
    void noPipelines()
    {
        server().onJson(u"GET"_s, u"crm/pipeline/get"_s, 200, R"({"success":true,"data":[]})");
        m_board = CrmBoardController::open();
        QVERIFY(QTest::qWaitFor([this] {
            return !m_fixture->requestsTo(u"GET"_s, u"crm/pipeline/get"_s).isEmpty() &&
                   !m_board->isLoading();
        }));
        QTest::qWait(50);
        QVERIFY(searches().isEmpty());
        QVERIFY(m_board->pipelines.isEmpty());
    }

    // A failed search keeps the board as it was and ends the loading state.
    void failedSearch()
    {
        QVERIFY(opened());
        server().onJson(u"GET"_s, u"crm/lead/search"_s, 500, R"({"success":false})");
        startTask(m_board->getStageItems());
        QVERIFY(
            QTest::qWaitFor([this] { return searches().size() == 2 && !m_board->isLoading(); }));
        QCOMPARE(idsOf(m_board->stages().at(0)), (QStringList{u"L0"_s, u"L1"_s, u"L3"_s}));
        QCOMPARE(m_board->stageItems.size(), 4);
    }

    // The global search sends the text and the stages alone; the tab goes back to All.
    void globalSearch()
    {
        QVERIFY(opened());
        m_board->filters.selectedStageTabIndex = 2;
        m_board->filters.searchText = u"ab"_s;
        startTask(m_board->getStageItems(true));
        QVERIFY(QTest::qWaitFor([this] { return searches().size() == 2; }));
        QCOMPARE(searches().last().rawQuery, u"search=ab&parent=S1%2CS2%2CS3"_s);
        QCOMPARE(m_board->filters.selectedStageTabIndex, 0);
        QCOMPARE(m_board->activeFilterCount(), 1);
    }

    // Dropped on another column: the card leaves its column at once, both columns are busy
    // until the page read after the change is back, and the page is read once more.
    void moveToAnotherStage_data()
    {
        QTest::addColumn<bool>("isMobile");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("board") << false << 200 << QStringList();
        QTest::newRow("small window confirms")
            << true << 200 << QStringList{u"Lead Stage Updated"_s};
        QTest::newRow("refused: reloaded all the same") << true << 400 << QStringList();
    }
    void moveToAnotherStage()
    {
        QFETCH(bool, isMobile);
        QFETCH(int, status);
        QFETCH(QStringList, toasts);
        QVERIFY(opened());
        server().onJson(u"PATCH"_s, u"crm/lead/stage/update/*"_s, status,
                        status == 200 ? R"({"success":true})"
                                      : R"({"success":false,"response":"Not allowed"})",
                        100);
        m_fixture->toasts().clear();
        bool done = false;
        [](CrmBoardController *b, bool mobile, bool *flag) -> QCoro::Task<> {
            co_await b->onDragStageItemToStageHandler(u"S1"_s, 1, u"S2"_s, mobile);
            *flag = true;
        }(m_board, isMobile, &done);
        QCOMPARE(idsOf(m_board->stages().at(0)), (QStringList{u"L0"_s, u"L3"_s}));
        QCOMPARE(m_board->updatingStageIds(), (QStringList{u"S1"_s, u"S2"_s}));
        QVERIFY(m_board->isStageUpdating());
        QVERIFY(QTest::qWaitFor([&done] { return done; }));
        const auto patches = m_fixture->requestsTo(u"PATCH"_s, u"crm/lead/stage/update/L1"_s);
        QCOMPARE(patches.size(), 1);
        QCOMPARE(patches.first().body, QByteArray(R"({"parent":"S2"})"));
        QCOMPARE(searches().size(), 2);
        QVERIFY(!m_board->isStageUpdating());
        QVERIFY(m_board->updatingStageIds().isEmpty());
        // The server's page decides where the lead stands.
        QCOMPARE(idsOf(m_board->stages().at(0)), (QStringList{u"L0"_s, u"L1"_s, u"L3"_s}));
        QStringList told = m_fixture->toasts().texts();
        told.removeAll(u"Not allowed"_s);
        QCOMPARE(told, toasts);
    }

    void moveGoesNowhere_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("to");
        QTest::newRow("own column") << u"S1"_s << 0 << u"S1"_s;
        QTest::newRow("stage not on the board") << u"S9"_s << 0 << u"S2"_s;
        QTest::newRow("lead no longer in its column") << u"S1"_s << -1 << u"S2"_s;
    }
    void moveGoesNowhere()
    {
        QFETCH(QString, from);
        QFETCH(int, index);
        QFETCH(QString, to);
        QVERIFY(opened());
        bool done = false;
        [](CrmBoardController *b, QString f, int i, QString t, bool *flag) -> QCoro::Task<> {
            co_await b->onDragStageItemToStageHandler(f, i, t);
            *flag = true;
        }(m_board, from, index, to, &done);
        QVERIFY(QTest::qWaitFor([&done] { return done; }));
        QVERIFY(m_fixture->requestsTo(u"PATCH"_s, u"crm/lead/stage/update/L0"_s).isEmpty());
        QCOMPARE(searches().size(), 1);
        QCOMPARE(idsOf(m_board->stages().at(0)), (QStringList{u"L0"_s, u"L1"_s, u"L3"_s}));
    }

    // Without a live socket a reorder says so and leaves the column as it was.
    void reorderWithoutSocket()
    {
        QVERIFY(opened());
        m_fixture->toasts().clear();
        m_board->onDragStageItemHandler(0, 3, u"S1"_s);
        QCOMPARE(m_fixture->toasts().texts(),
                 QStringList{u"Socket not connected, Please try again"_s});
        QCOMPARE(idsOf(m_board->stages().at(0)), (QStringList{u"L0"_s, u"L1"_s, u"L3"_s}));
        QVERIFY(!m_board->isStageUpdating());
    }

    // Card 1 dropped at place 4: the column shows the move at once and is busy until the
    // server answers; a refused or unanswered move reads the page again, a taken one does not.
    void reorderOverTheSocket_data()
    {
        QTest::addColumn<QString>("serverCommand");
        QTest::addColumn<int>("deadlineMs");
        QTest::addColumn<bool>("reloaded");
        QTest::newRow("taken") << u"ack [{\"success\":true}]"_s << 10000 << false;
        QTest::newRow("taken, plain answer") << u"ack []"_s << 10000 << false;
        QTest::newRow("refused") << u"ack [{\"success\":false}]"_s << 10000 << true;
        QTest::newRow("unanswered") << u"no-ack"_s << 200 << true;
    }
    void reorderOverTheSocket()
    {
        QFETCH(QString, serverCommand);
        QFETCH(int, deadlineMs);
        QFETCH(bool, reloaded);
        QVERIFY2(m_socketProblem.isEmpty(), qPrintable(m_socketProblem));
        QVERIFY(opened());
        QVERIFY(socketConnected());
        QVERIFY(m_socketServer.command(serverCommand));
        m_board->reorderDeadlineMs = deadlineMs;

        m_board->onDragStageItemHandler(0, 3, u"S1"_s);
        QCOMPARE(idsOf(m_board->stages().at(0)), (QStringList{u"L1"_s, u"L3"_s, u"L0"_s}));
        QVERIFY(m_board->isStageUpdating());
        QCOMPARE(m_board->updatingStageIds(), QStringList{u"S1"_s});
        QCOMPARE(m_socketServer.take(u"event"_s),
                 uR"(["onCRMStageItemIndexUpdated",{"id":"L0","oldIndex":0,"newIndex":2}])"_s);
        QVERIFY(QTest::qWaitFor([this] { return !m_board->isStageUpdating(); }));
        QVERIFY(m_board->updatingStageIds().isEmpty());
        if (reloaded) {
            QVERIFY(QTest::qWaitFor([this] { return searches().size() == 2; }));
            QVERIFY(QTest::qWaitFor([this] { return !m_board->isLoading(); }));
            QCOMPARE(idsOf(m_board->stages().at(0)), (QStringList{u"L0"_s, u"L1"_s, u"L3"_s}));
        } else {
            QTest::qWait(100);
            QCOMPARE(searches().size(), 1);
            QCOMPARE(idsOf(m_board->stages().at(0)), (QStringList{u"L1"_s, u"L3"_s, u"L0"_s}));
        }
    }

    // A stage column moved to a drop place counted with it still in its place: the board and
    // the pipeline's own list take the new order; nothing is sent; a place off the board or the
    // column's own place changes nothing.
    void stageColumnReordered_data()
    {
        QTest::addColumn<qsizetype>("from");
        QTest::addColumn<qsizetype>("to");
        QTest::addColumn<QStringList>("order");
        const QStringList kept{u"S1"_s, u"S2"_s, u"S3"_s};
        QTest::newRow("first to the end")
            << qsizetype(0) << qsizetype(3) << QStringList{u"S2"_s, u"S3"_s, u"S1"_s};
        QTest::newRow("last to the front")
            << qsizetype(2) << qsizetype(0) << QStringList{u"S3"_s, u"S1"_s, u"S2"_s};
        QTest::newRow("first past the second")
            << qsizetype(0) << qsizetype(2) << QStringList{u"S2"_s, u"S1"_s, u"S3"_s};
        QTest::newRow("onto its own place") << qsizetype(1) << qsizetype(1) << kept;
        QTest::newRow("just after itself") << qsizetype(1) << qsizetype(2) << kept;
        QTest::newRow("past the end") << qsizetype(0) << qsizetype(4) << kept;
        QTest::newRow("from no column") << qsizetype(-1) << qsizetype(0) << kept;
    }
    void stageColumnReordered()
    {
        QFETCH(qsizetype, from);
        QFETCH(qsizetype, to);
        QFETCH(QStringList, order);
        QVERIFY(opened());
        const qsizetype requests = m_fixture->server().requests().size();
        m_board->onDragStageHandler(from, to);
        const auto idsOfStages = [](const QList<StageModel> &stages) {
            QStringList ids;
            for (const StageModel &stage : stages)
                ids.append(stage.id.value_or(QString()));
            return ids;
        };
        QCOMPARE(idsOfStages(m_board->stages()), order);
        QCOMPARE(idsOfStages(m_board->getActivePipeLine()->stageLines), order);
        // Each column keeps its own leads.
        const qsizetype newAt = order.indexOf(u"S1"_s);
        QCOMPARE(idsOf(m_board->stages().at(newAt)), (QStringList{u"L0"_s, u"L1"_s, u"L3"_s}));
        QCOMPARE(m_fixture->server().requests().size(), requests);
    }

    // A slow search overtaken by a later one: the later one's page stands, whichever reply
    // comes last, and the board is not left loading.
    void laterSearchWins()
    {
        QVERIFY(opened());
        server().onJson(u"GET"_s, u"crm/lead/search"_s, 200,
                        leadsPage(R"({"_id":"OLD","parent":"S3"})", 1), 300);
        startTask(m_board->getStageItems());
        QVERIFY(QTest::qWaitFor([this] { return searches().size() == 2; }));
        server().onJson(u"GET"_s, u"crm/lead/search"_s, 200,
                        leadsPage(R"({"_id":"NEW","parent":"S2"})", 1));
        m_board->filters.selectedStageTabIndex = 2;
        startTask(m_board->getStageItems());
        QVERIFY(QTest::qWaitFor([this] { return searches().size() == 3; }));
        QVERIFY(QTest::qWaitFor([this] { return m_board->stageItems.size() == 1; }));
        QTest::qWait(500); // past the slow reply
        QCOMPARE(m_board->stageItems.at(0).id, u"NEW"_s);
        QCOMPARE(idsOf(m_board->stages().at(1)), QStringList{u"NEW"_s});
        QVERIFY(m_board->stages().at(2).stageItemLines.isEmpty());
        QVERIFY(!m_board->isLoading());
    }
};

ORVANE_TEST_MAIN(TstCrmBoard)
#include "tst_crm_board.moc"

// "/task-detail" against the fake server: the task read by its id, the stage strip marked up
// to the board's stage, missing values as "N/A", and a failed read.
#include "app/core/container.h"
#include "app/modules/task/controllers/task_controller.h"
#include "app/modules/task_detail/controllers/task_detail_controller.h"
#include "app/modules/task_detail/views/task_detail_view.h"
#include "app/widgets/custom_text.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TstTaskDetail : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    // A board of four stages, as the page finds it under itself.
    void putBoard()
    {
        auto *board = new TaskController;
        QList<TaskStageModel> stages;
        for (const QString &name : {u"A"_s, u"B"_s, u"C"_s, u"D"_s}) {
            TaskStageModel stage;
            stage.id = name;
            stage.name = name;
            stages.append(stage);
        }
        board->stageList.assign(stages);
        Container::put<TaskController>(board);
    }
    TaskDetailController *opened(int stageIndex)
    {
        auto *c = new TaskDetailController(route_args::TaskDetail{u"T1"_s, stageIndex});
        Container::put<TaskDetailController>(c);
        return c;
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        m_fixture->toasts().clear();
        putBoard();
    }
    void cleanup()
    {
        Container::remove<TaskDetailController>({}, true);
        Container::remove<TaskController>({}, true);
        m_fixture.reset();
    }

    // The task by its id; its project, owner and start date; no deadline
    // reads "N/A" in red; markers up to the board's stage coloured, dashes after all but the
    // last.
    void readsTheTask()
    {
        m_fixture->server().onJson(
            u"GET"_s, u"task/get/T1"_s, 200,
            R"({"success":true,"data":{"_id":"T1","title":"Hang the lights",)"
            R"("project":{"_id":"P1","name":"Nair wedding","agreedFee":0},"addedBy":{"_id":"U1","name":"Anil Kumar"},)"
            R"("assignedStaffs":[{"_id":"U2","name":"Divya Menon"},{"_id":"U3","name":"Ravi"}],)"
            R"("createdAt":"2025-03-05T10:00:00.000"}})");
        TaskDetailController *c = opened(1);
        TaskDetailView view(false);
        QTRY_VERIFY2(!c->isLoading() && c->task().id.has_value(),
                     qPrintable(m_fixture->toasts().texts().join(u'|')));
        QCOMPARE(view.title(), u"Hang the lights"_s);
        QCOMPARE(view.valueOf(u"Project Name :"_s), u"Nair wedding"_s);
        QCOMPARE(view.valueOf(u"Start Date :"_s), u"05-03-2025"_s);
        QCOMPARE(view.valueOf(u"End Date :"_s), u"N/A"_s);
        QList<bool> reached, dashed;
        for (int i = 0; i < view.strip()->count(); ++i) {
            reached.append(view.strip()->isReached(i));
            dashed.append(view.strip()->hasConnector(i));
        }
        QCOMPARE(reached, (QList<bool>{true, true, false, false}));
        QCOMPARE(dashed, (QList<bool>{true, true, true, false}));
    }

    // A refused or failed read says so once and leaves the empty record; the strip still follows
    // the board.
    void failedRead_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("told");
        QTest::newRow("refused") << 200 << QByteArray(R"({"success":false})")
                                 << u"Task Fetching Failed"_s;
        QTest::newRow("server error") << 500 << QByteArray(R"({"response":"Down"})") << u"Down"_s;
    }
    void failedRead()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, told);
        m_fixture->server().onJson(u"GET"_s, u"task/get/T1"_s, status, reply);
        TaskDetailController *c = opened(0);
        TaskDetailView view(true);
        QTRY_COMPARE(m_fixture->toasts().texts(), QStringList{told});
        QTRY_VERIFY(!c->isLoading());
        QCOMPARE(view.valueOf(u"Project Name :"_s), u"N/A"_s);
        QCOMPARE(view.valueOf(u"End Date :"_s), u"N/A"_s);
        QCOMPARE(view.strip()->count(), 4);
        QVERIFY(view.strip()->isReached(0));
        QVERIFY(!view.strip()->isReached(1));
    }
};

ORVANE_TEST_MAIN(TstTaskDetail)
#include "tst_task_detail.moc"

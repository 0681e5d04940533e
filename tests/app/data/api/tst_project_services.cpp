// The project and task calls as the server sees them (method, path with its ids encoded) and
// what each outcome gives: a reply counts only when its "success" is true; nothing is told by a
// call (its screen tells it).
#include "app/core/app_config.h"
#include "app/data/api/services/project_services.h"
#include "app/data/api/services/task_services.h"
#include "app/data/api/session_location.h"
#include "support/fake_server.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QStandardPaths>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// What a call answers when refused: a read (or a write that answers a record) a refusal, a write
// false. No call tells anything: its screen does, with the text the table names for it (a
// project screen tells a failure by the client's text then that text, a refused read by that
// text alone; the task screens tell a failure by the client's text alone).
enum class Told { projectRead, projectWrite, task, taskWrite };

// A call reduced to whether it gave a value: the value's truth for a write, "has one" for a read.
using ProjectCall = std::function<std::optional<bool>()>;

template<typename T>
std::optional<bool> outcome(QCoro::Task<api::Result<T>> task)
{
    api::Result<T> result = QCoro::waitFor(std::move(task));
    if (!result)
        return std::nullopt;
    if constexpr (std::is_same_v<T, bool>)
        return *result;
    else
        return true;
}

const QByteArray projectJson = R"({"_id":"J1","name":"Shop fit-out","agreedFee":100})";

} // namespace

Q_DECLARE_METATYPE(ProjectCall)
Q_DECLARE_METATYPE(Told)

class TstProjectServices : public QObject
{
    Q_OBJECT

    FakeServer *m_server = nullptr;
    ToastRecorder m_toasts;
    QString m_location = u"L 1"_s;

    void addCallColumns()
    {
        QTest::addColumn<ProjectCall>("call");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");     // as declared to the fake server
        QTest::addColumn<QString>("sentPath"); // as the request carried it, still encoded
        QTest::addColumn<QByteArray>("granted");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<Told>("told");
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        api::setSelectedLocationSource([this] { return m_location; });
    }
    void cleanupTestCase() { api::setSelectedLocationSource({}); }
    void init()
    {
        m_server = new FakeServer(this);
        QVERIFY(m_server->start());
        AppConfig config;
        config.baseUrl = m_server->baseUrl();
        config.apiKey = u"key"_s;
        AppConfig::setCurrent(config);
        m_location = u"L 1"_s;
        m_toasts.clear();
    }
    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
    }

    void calls_data()
    {
        addCallColumns();
        const QByteArray page = R"({"success":true,"data":{"docs":[)" + projectJson +
                                R"(],"totalDocs":1,"totalPages":1,"pageNo":0,"limit":25}})";
        const QByteArray one = R"({"success":true,"data":)" + projectJson + "}";
        const QByteArray list = R"({"success":true,"data":[{"_id":"G1","name":"Fit-outs"}]})";
        const QByteArray map = R"({"success":true,"data":{"totalProjects":2}})";
        const QByteArray yes = R"({"success":true})";
        const QByteArray body = R"({"name":"x"})";
        // An id that would reach another resource were it put into the path as it is.
        const QString odd = u"a/b?c#d"_s;
        QTest::newRow("projects page") << ProjectCall([] {
            return outcome(ProjectServices::getAllProjects({{u"search"_s, u"a&b"_s}}));
        }) << u"GET"_s << u"project"_s << u"/api/v1/project"_s
                                       << page << u"Projects Fetching Failed"_s
                                       << Told::projectRead;
        QTest::newRow("delete") << ProjectCall([odd] {
            return outcome(ProjectServices::deleteProject(odd));
        }) << u"DELETE"_s << u"project/delete/*"_s
                                << u"/api/v1/project/delete/a%2Fb%3Fc%23d"_s << yes
                                << u"Project Delete Failed"_s << Told::projectWrite;
        QTest::newRow("detail") << ProjectCall([odd] {
            return outcome(ProjectServices::getProjectDetails(odd));
        }) << u"GET"_s << u"project/detail/*"_s
                                << u"/api/v1/project/detail/a%2Fb%3Fc%23d"_s << one
                                << u"Project Data Fetching Failed"_s << Told::projectRead;
        QTest::newRow("report") << ProjectCall([] {
            return outcome(ProjectServices::getProjectReport(u"J1"_s));
        }) << u"GET"_s << u"project/report/*"_s
                                << u"/api/v1/project/report/J1"_s << map
                                << u"Project Report Fetching Failed"_s << Told::projectRead;
        QTest::newRow("groups") << ProjectCall([] {
            return outcome(ProjectServices::getAllProjectGroups());
        }) << u"GET"_s << u"project/group"_s
                                << u"/api/v1/project/group"_s << list
                                << u"Project Groups Fetching Failed"_s << Told::projectRead;
        QTest::newRow("group added")
            << ProjectCall([body] { return outcome(ProjectServices::createProjectGroups(body)); })
            << u"POST"_s << u"project/group"_s << u"/api/v1/project/group"_s
            << QByteArray(R"({"success":true,"data":{"_id":"G2","name":"New"}})")
            << u"Project Groups Adding Failed"_s << Told::projectRead;
        QTest::newRow("group edited")
            << ProjectCall([body] { return outcome(ProjectServices::editProjectGroups(body)); })
            << u"PATCH"_s << u"project/group"_s << u"/api/v1/project/group"_s
            << QByteArray(R"({"success":true,"data":{"_id":"G2","name":"New"}})")
            << u"Project Groups Edit Failed"_s << Told::projectRead;
        QTest::newRow("dashboard")
            << ProjectCall([] { return outcome(ProjectServices::getDashboardData()); }) << u"GET"_s
            << u"project/app/dashboard/report"_s << u"/api/v1/project/app/dashboard/report"_s << map
            << QString() << Told::projectRead;
        QTest::newRow("stage groups")
            << ProjectCall([] { return outcome(ProjectServices::getStageGroups()); }) << u"GET"_s
            << u"project/stage-group/get/all"_s << u"/api/v1/project/stage-group/get/all"_s
            << QByteArray(R"({"success":true,"data":[]})")
            << u"Project Stage Group Fetching Failed"_s << Told::projectRead;
        QTest::newRow("stages") << ProjectCall([] { return outcome(ProjectServices::getStages()); })
                                << u"GET"_s << u"project/stage/get/all"_s
                                << u"/api/v1/project/stage/get/all"_s
                                << QByteArray(R"({"success":true,"data":[]})")
                                << u"Project Stage Fetching Failed"_s << Told::projectRead;
        QTest::newRow("project added")
            << ProjectCall([body] { return outcome(ProjectServices::createProject(body)); })
            << u"POST"_s << u"project"_s << u"/api/v1/project"_s << one
            << u"Project Adding Failed"_s << Told::projectRead;
        QTest::newRow("project updated")
            << ProjectCall([body] { return outcome(ProjectServices::updateProjects(body)); })
            << u"PATCH"_s << u"project"_s << u"/api/v1/project"_s << one
            << u"Projects Update Failed"_s << Told::projectRead;
        QTest::newRow("stage added")
            << ProjectCall([body] { return outcome(ProjectServices::createStage(body)); })
            << u"POST"_s << u"project/stage/create"_s << u"/api/v1/project/stage/create"_s << yes
            << u"Create Project Stage Failed"_s << Told::projectWrite;
        QTest::newRow("stage updated")
            << ProjectCall([body, odd] { return outcome(ProjectServices::updateStage(odd, body)); })
            << u"PATCH"_s << u"project/stage/update/*"_s
            << u"/api/v1/project/stage/update/a%2Fb%3Fc%23d"_s << yes
            << u"Update Project Stage Failed"_s << Told::projectWrite;
        QTest::newRow("stage group added")
            << ProjectCall([body] { return outcome(ProjectServices::createStageGroup(body)); })
            << u"POST"_s << u"project/stage-group/create"_s
            << u"/api/v1/project/stage-group/create"_s << yes
            << u"Create Project Stage Group Failed"_s << Told::projectWrite;
        QTest::newRow("stage group updated") << ProjectCall([body] {
            return outcome(ProjectServices::updateStageGroup(u"S1"_s, body));
        }) << u"PATCH"_s << u"project/stage-group/update/*"_s
                                             << u"/api/v1/project/stage-group/update/S1"_s << yes
                                             << u"Update Project Stage Group Failed"_s
                                             << Told::projectWrite;
        const QByteArray tasks =
            R"({"success":true,"data":{"docs":[],"totalDocs":0,"totalPages":0}})";
        QTest::newRow("task added")
            << ProjectCall([body] { return outcome(TaskServices::addTask(body)); }) << u"POST"_s
            << u"task/create"_s << u"/api/v1/task/create"_s << yes << u"Task Adding Failed"_s
            << Told::taskWrite;
        QTest::newRow("tasks page") << ProjectCall([] {
            return outcome(TaskServices::getAllTask({{u"pageNo"_s, u"0"_s}}));
        }) << u"GET"_s << u"task/get/all"_s
                                    << u"/api/v1/task/get/all"_s << tasks
                                    << u"Task Fetching Failed"_s << Told::task;
        QTest::newRow("board stages")
            << ProjectCall([] { return outcome(TaskServices::getStages()); }) << u"GET"_s
            << u"task/stage/get/all"_s << u"/api/v1/task/stage/get/all"_s
            << QByteArray(R"({"success":true,"data":[{"_id":"T1","name":"Hold"}]})")
            << u"STAGES Fetching Failed"_s << Told::task;
        QTest::newRow("task updated")
            << ProjectCall([body] { return outcome(TaskServices::updateTask(body)); }) << u"PATCH"_s
            << u"task/update"_s << u"/api/v1/task/update"_s << yes << u"Task Update Failed"_s
            << Told::taskWrite;
        QTest::newRow("task") << ProjectCall([odd] { return outcome(TaskServices::getTask(odd)); })
                              << u"GET"_s << u"task/get/*"_s << u"/api/v1/task/get/a%2Fb%3Fc%23d"_s
                              << QByteArray(R"({"success":true,"data":{"_id":"T1"}})")
                              << u"Task Fetching Failed"_s << Told::task;
        QTest::newRow("board stages saved")
            << ProjectCall([body] { return outcome(TaskServices::addStages(body)); }) << u"PATCH"_s
            << u"task/stage/update"_s << u"/api/v1/task/stage/update"_s << yes
            << u"STAGES Adding Failed"_s << Told::taskWrite;
    }

    // Granted: a value, nothing told, the request where it belongs with its id encoded.
    void calls()
    {
        QFETCH(ProjectCall, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, sentPath);
        QFETCH(QByteArray, granted);
        m_server->onJson(method, path, 200, granted);
        QCOMPARE(call(), std::optional<bool>(true));
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(m_server->requests().first().method, method);
        QCOMPARE(m_server->requests().first().rawPath, sentPath);
        QVERIFY2(m_toasts.isEmpty(), qPrintable(m_toasts.texts().join(u" | "_s)));
    }

    // A reply without "success", or with it false, grants nothing: a read gives no value and a
    // write false, told by nobody here.
    void refusals_data() { calls_data(); }
    void refusals()
    {
        QFETCH(ProjectCall, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(Told, told);
        for (const QByteArray &reply :
             {QByteArray(R"({"data":{}})"), QByteArray(R"({"success":false,"data":{}})"),
              QByteArray(R"({"success":"true","data":{}})")}) {
            m_toasts.clear();
            m_server->onJson(method, path, 200, reply);
            const std::optional<bool> got = call();
            if (told == Told::projectWrite || told == Told::taskWrite)
                QCOMPARE(got, std::optional<bool>(false));
            else
                QVERIFY2(!got, reply.constData());
            const QStringList shown = m_toasts.texts();
            QVERIFY2(shown.isEmpty(), qPrintable(shown.join(u" | "_s)));
        }
    }

    // No usable reply: no value, told by nobody here.
    void failures_data() { calls_data(); }
    void failures()
    {
        QFETCH(ProjectCall, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        m_server->onJson(method, path, 500, R"({"success":false,"response":"Server down"})");
        QVERIFY(!call());
        QVERIFY2(m_toasts.isEmpty(), qPrintable(m_toasts.texts().join(u" | "_s)));
    }

    // The screens' way of telling a project call's failure: the client's text then what failed;
    // a refusal the server answered, what failed alone.
    void screensTellWhatFailed()
    {
        m_server->onJson(u"GET"_s, u"project/detail/*"_s, 500, R"({"response":"Server down"})");
        const auto failed = QCoro::waitFor(ProjectServices::getProjectDetails(u"P1"_s));
        QVERIFY(!failed);
        api::failureToast(failed.error(), project_failures::told(project_failures::project));
        m_server->onJson(u"GET"_s, u"project/detail/*"_s, 200, R"({"success":false})");
        const auto refused = QCoro::waitFor(ProjectServices::getProjectDetails(u"P1"_s));
        QVERIFY(!refused);
        QVERIFY(api::isAnsweredRefusal(refused.error()));
        api::failureToast(refused.error(), project_failures::told(project_failures::project));
        QCOMPARE(m_toasts.texts(), (QStringList{u"Server down"_s, u"Project Data Fetching Failed"_s,
                                                u"Project Data Fetching Failed"_s}));
    }

    // The location and the queries go as values: "&", "=", "#" and "%" stay inside them; a
    // location without an id still asks, with an empty value.
    void queriesKeepTheirValues()
    {
        m_server->onJson(u"GET"_s, u"project"_s, 200,
                         R"({"success":true,"data":{"docs":[],"totalDocs":0}})");
        QVERIFY(outcome(ProjectServices::getAllProjects(
            {{u"location"_s, u"L1"_s}, {u"search"_s, u"a&b=c#d%e"_s}})));
        QCOMPARE(m_server->lastRequest(u"GET"_s, u"project"_s)->rawQuery,
                 u"location=L1&search=a%26b%3Dc%23d%25e"_s);
        m_server->onJson(u"GET"_s, u"project/app/dashboard/report"_s, 200,
                         R"({"success":true,"data":{}})");
        QVERIFY(outcome(ProjectServices::getDashboardData()));
        QCOMPARE(m_server->lastRequest(u"GET"_s, u"project/app/dashboard/report"_s)->rawQuery,
                 u"location=L%201"_s);
        m_location.clear();
        QVERIFY(outcome(ProjectServices::getDashboardData()));
        QCOMPARE(m_server->lastRequest(u"GET"_s, u"project/app/dashboard/report"_s)->rawQuery,
                 u"location="_s);
        // The stage lists are asked with their "?", the board's stages without one.
        m_server->onJson(u"GET"_s, u"project/stage/get/all"_s, 200,
                         R"({"success":true,"data":[]})");
        QVERIFY(outcome(ProjectServices::getStages()));
        QCOMPARE(m_server->lastRequest(u"GET"_s, u"project/stage/get/all"_s)->rawQuery, QString());
    }

    // A page without "docs" is an empty page; a group comes back as the server sends it.
    void whatTheRepliesHold()
    {
        m_server->onJson(u"GET"_s, u"project"_s, 200, R"({"success":true,"data":{"totalDocs":0}})");
        const auto empty = QCoro::waitFor(ProjectServices::getAllProjects({}));
        QVERIFY(empty);
        QVERIFY(empty->records.isEmpty());
        m_server->onJson(u"POST"_s, u"project/group"_s, 200,
                         R"({"success":true,"data":{"_id":"G9","name":"As stored"}})");
        const auto group = QCoro::waitFor(ProjectServices::createProjectGroups("{}"));
        QVERIFY(group);
        QCOMPARE(group->name, std::optional<QString>(u"As stored"_s));
        // A page of the wrong shape is a failure, not a refusal: the screen tells it as one.
        m_server->onJson(u"GET"_s, u"project"_s, 200, R"({"success":true,"data":[1,2]})");
        const auto odd = QCoro::waitFor(ProjectServices::getAllProjects({}));
        QVERIFY(!odd);
        QVERIFY(!api::isAnsweredRefusal(odd.error()));
    }
};

ORVANE_TEST_GUILESS_MAIN(TstProjectServices)
#include "tst_project_services.moc"

#include "app/core/container.h"
#include "app/data/json/codec.h"
#include "app/helpers/startup_helper.h"
#include "app/session/userstate_controller.h"
#include "app/widgets/snackbar.h"
#include "app/widgets/svg_picture.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <QHash>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString startupBusinessUser = u"orvane_user"_s;

// The load of one step as the feature that owns its list provides it: each start is counted,
// and `then` stands for what the load reports.
struct StepLoad
{
    int runs = 0;
    std::function<void()> then;
};

} // namespace

class TstStartupHelper : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    UserstateController *m_session = nullptr;
    FakeServer *m_server = nullptr;

    const StartupControllerModel &model() const { return m_session->startupModel(); }

    QString statusOf(const QString &step) const
    {
        for (const ItemLine &line : model().itemLines) {
            if (line.name == step)
                return line.status;
        }
        return {};
    }

    void setAll(const QString &status)
    {
        for (const QString &step : StartupHelper::stepNames())
            StartupHelper::setStatusHandler(step, status);
    }

    QHash<QString, std::shared_ptr<StepLoad>> m_loads;

    // Provides the step's loader, as its feature does when it registers.
    std::shared_ptr<StepLoad> loaderOf(const QString &step, std::function<void()> then = {})
    {
        std::shared_ptr<StepLoad> &load = m_loads[step];
        if (!load) {
            load = std::make_shared<StepLoad>();
            StartupHelper::provideLoader(step, [load] {
                ++load->runs;
                if (load->then)
                    load->then();
                return true;
            });
        }
        if (then)
            load->then = std::move(then);
        return load;
    }

    // Finishes the series that handleLoading started: everything is reported completed.
    void finishSeries()
    {
        setAll(u"completed"_s);
        QTRY_VERIFY(model().isCompleted.value_or(false));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Short rounds keep the test quick; nothing here depends on how long a round takes.
        StartupHelper::setRoundInterval(10ms);
    }

    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_server = &m_fixture->server();
        m_server->onJson(u"GET"_s, u"dayRegister/get"_s, 200, R"({"data":{"_id":"dr1"}})");
        m_session = Container::find<UserstateController>();
    }

    void cleanup()
    {
        // Whatever series is still waiting finds the checklist gone and ends.
        m_fixture.reset();
        m_server = nullptr;
        for (auto it = m_loads.cbegin(); it != m_loads.cend(); ++it)
            StartupHelper::provideLoader(it.key(), {});
        m_loads.clear();
    }

    void recordJson()
    {
        StartupControllerModel m;
        m.isLoading = true;
        m.isCompleted = false;
        m.errors = {u"Brands"_s};
        m.itemLines = {ItemLine{u"Brands"_s, u"error"_s}};
        const std::string text = codec::encode(m.toJson());
        QCOMPARE(
            QByteArray::fromStdString(text),
            QByteArray(R"({"isLoading":true,"isCompleted":false,"isError":null,)"
                       R"("errors":["Brands"],"itemLines":[{"name":"Brands","status":"error"}]})"));
        QCOMPARE(StartupControllerModel::fromJson(codec::parseObject(text)), m);
        // Unset flags and absent lists read as the empty checklist.
        QCOMPARE(StartupControllerModel::fromJson(codec::parseObject("{}")),
                 StartupControllerModel{});
    }

    // In the program a step no feature provides a loader for completes by itself, while a step
    // whose feature provided one (users here) is still waited for.
    void stepsWithoutALoaderCompleteInTheProgram()
    {
        StartupHelper::setStepsWithoutLoaderComplete(true);
        const auto restore =
            qScopeGuard([] { StartupHelper::setStepsWithoutLoaderComplete(false); });
        loaderOf(u"Users Master"_s);
        QVERIFY(!StartupHelper::hasLoader(u"Brands"_s));
        QVERIFY(StartupHelper::hasLoader(u"users master"_s));
        QVERIFY(StartupHelper::hasLoader(u"Day Register"_s));
        QVERIFY(!StartupHelper::runLoader(u"Brands"_s));

        StartupHelper::handleLoading(u"orvane_user"_s);
        QTRY_COMPARE(statusOf(u"Brands"_s), u"completed"_s);
        QCOMPARE(statusOf(u"Categories"_s), u"completed"_s);
        QCOMPARE(statusOf(u"Repair Checklist Master"_s), u"completed"_s);
        QCOMPARE(statusOf(u"Users Master"_s), u"Pending"_s);
        QVERIFY(!model().isCompleted.value_or(false));

        StartupHelper::setStatusHandler(u"Users Master"_s, u"completed"_s);
        StartupHelper::setStatusHandler(u"Day Register"_s, u"completed"_s);
        QTRY_VERIFY(model().isCompleted.value_or(false));
    }

    void handleLoading_data()
    {
        QTest::addColumn<QString>("userType");
        QTest::addColumn<bool>("hasChecklist");
        QTest::newRow("business user") << startupBusinessUser << true;
        QTest::newRow("portal employee") << u"orvane_hrm_user"_s << false;
    }

    void handleLoading()
    {
        QFETCH(QString, userType);
        QFETCH(bool, hasChecklist);

        StartupHelper::handleLoading(userType);
        if (!hasChecklist) {
            QCOMPARE(model(), StartupControllerModel{});
            return;
        }
        const QList<QString> expectedSteps{u"Categories"_s,
                                           u"Users Master"_s,
                                           u"Variations"_s,
                                           u"Brands"_s,
                                           u"Day Register"_s,
                                           u"Repair Status Master"_s,
                                           u"Repair Checklist Master"_s};
        QList<QString> names;
        for (const ItemLine &line : model().itemLines) {
            names << line.name;
            QCOMPARE(line.status, u"Pending"_s);
        }
        QCOMPARE(names, expectedSteps);
        QCOMPARE(model().isCompleted, std::optional(false));
        QCOMPARE(model().isLoading, std::optional(true));
        finishSeries();
    }

    void handleLoadingWithoutSession()
    {
        Container::reset();
        ToastRecorder &toasts = m_fixture->toasts();
        toasts.clear();
        StartupHelper::handleLoading(startupBusinessUser);
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().first, AlertType::error);
        QCOMPARE(toasts.first().second, u"Startup Controller ERRFLD"_s);
    }

    void setStatusHandler_data()
    {
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("changedStep"); // empty: nothing changes
        QTest::newRow("as spelt") << u"Users Master"_s << u"Users Master"_s;
        QTest::newRow("small letters") << u"users master"_s << u"Users Master"_s;
        QTest::newRow("capitals") << u"DAY REGISTER"_s << u"Day Register"_s;
        QTest::newRow("unknown step") << u"Taxes"_s << QString();
        QTest::newRow("part of a name") << u"Users"_s << QString();
    }

    void setStatusHandler()
    {
        QFETCH(QString, reported);
        QFETCH(QString, changedStep);

        StartupHelper::handleLoading(startupBusinessUser);
        StartupHelper::setStatusHandler(reported, u"loading"_s);
        for (const ItemLine &line : model().itemLines)
            QCOMPARE(line.status, line.name == changedStep ? u"loading"_s : u"Pending"_s);
        finishSeries();
    }

    // Everything reported at once: the next round completes the checklist.
    void completesWhenEveryStepCompleted()
    {
        StartupHelper::handleLoading(startupBusinessUser);
        setAll(u"completed"_s);
        QTRY_COMPARE(model().isCompleted, std::optional(true));
        QCOMPARE(model().isLoading, std::optional(false));
        QCOMPARE(model().isError, std::optional(false));
        QVERIFY(model().errors.isEmpty());
    }

    // Only the exact text "completed" finishes a step; the series gives up after the last
    // round, with nothing rerun for a step that is not in "error".
    void finishedOnlyWhenExactlyCompleted()
    {
        StartupHelper::handleLoading(startupBusinessUser);
        setAll(u"completed"_s);
        StartupHelper::setStatusHandler(u"Brands"_s, u"Completed"_s);
        const std::shared_ptr<StepLoad> brands = loaderOf(u"Brands"_s);
        QTRY_COMPARE(model().isError, std::optional(true));
        QCOMPARE(model().isCompleted, std::optional(false));
        QCOMPARE(model().isLoading, std::optional(false));
        QCOMPARE(brands->runs, 0);
    }

    void failedStepIsRerun_data()
    {
        QTest::addColumn<QString>("step");
        for (const QString &step : StartupHelper::stepNames())
            QTest::newRow(qPrintable(step)) << step;
    }

    // A step in "error" is rerun by its loader; once it reports "completed" the checklist
    // completes. The day register is the session's own loader and asks the server again.
    void failedStepIsRerun()
    {
        QFETCH(QString, step);

        StartupHelper::handleLoading(startupBusinessUser);
        setAll(u"completed"_s);
        std::shared_ptr<StepLoad> load;
        if (step != u"Day Register") {
            load =
                loaderOf(step, [step] { StartupHelper::setStatusHandler(step, u"completed"_s); });
        }
        StartupHelper::setStatusHandler(step, u"error"_s);

        QTRY_COMPARE(model().isCompleted, std::optional(true));
        if (load)
            QCOMPARE(load->runs, 1);
        else
            QVERIFY(m_server->lastRequest(u"GET"_s, u"dayRegister/get"_s));
        QCOMPARE(statusOf(step), u"completed"_s);
    }

    // Failing twice and then succeeding: one rerun per round while the step is in "error".
    void completesAfterRepeatedFailures()
    {
        StartupHelper::handleLoading(startupBusinessUser);
        setAll(u"completed"_s);
        std::shared_ptr<StepLoad> variations = loaderOf(u"Variations"_s);
        variations->then = [load = variations.get()] {
            StartupHelper::setStatusHandler(u"Variations"_s,
                                            load->runs < 2 ? u"error"_s : u"completed"_s);
        };
        StartupHelper::setStatusHandler(u"Variations"_s, u"error"_s);

        QTRY_COMPARE(model().isCompleted, std::optional(true));
        QCOMPARE(variations->runs, 2);
        QCOMPARE(model().isError, std::optional(false));
    }

    void givesUpAfterTheLastRound_data()
    {
        QTest::addColumn<int>("rounds");
        QTest::newRow("the program's eight") << StartupHelper::maxRounds;
        QTest::newRow("a test's own three") << 3;
    }

    // A step that keeps failing is rerun in every round, eight times unless a test set another
    // count, and then the checklist gives up for good: no further round runs.
    void givesUpAfterTheLastRound()
    {
        QFETCH(int, rounds);
        StartupHelper::setRounds(rounds);
        const auto program =
            qScopeGuard([] { StartupHelper::setRounds(StartupHelper::maxRounds); });
        StartupHelper::handleLoading(startupBusinessUser);
        setAll(u"completed"_s);
        const std::shared_ptr<StepLoad> categories = loaderOf(u"Categories"_s);
        StartupHelper::setStatusHandler(u"Categories"_s, u"error"_s);

        QTRY_COMPARE(model().isError, std::optional(true));
        QCOMPARE(model().isLoading, std::optional(false));
        QCOMPARE(model().isCompleted, std::optional(false));
        QCOMPARE(model().errors, QList<QString>{u"Categories"_s});
        QCOMPARE(categories->runs, rounds);
        // Several round lengths later still nothing more has run.
        QTest::qWait(int(StartupHelper::roundInterval().count()) * 5);
        QCOMPARE(categories->runs, rounds);
        QCOMPARE(model().isError, std::optional(true));
    }

    void retryRerunsUnfinishedSteps_data()
    {
        QTest::addColumn<QString>("statusBeforeRetry");
        QTest::addColumn<bool>("rerun");
        QTest::newRow("never reported back") << u"loading"_s << true;
        QTest::newRow("never started") << u"Pending"_s << true;
        QTest::newRow("failed") << u"error"_s << true;
        QTest::newRow("completed") << u"completed"_s << false;
    }

    // After the checklist gave up, "Retry" turns every step that has not completed into
    // "error" and a new series reruns them; completed steps are left alone.
    void retryRerunsUnfinishedSteps()
    {
        QFETCH(QString, statusBeforeRetry);
        QFETCH(bool, rerun);

        StartupHelper::handleLoading(startupBusinessUser);
        setAll(u"completed"_s);
        // The users list keeps the checklist from completing until it is fixed below.
        StartupHelper::setStatusHandler(u"Users Master"_s, u"loading"_s);
        StartupHelper::setStatusHandler(u"Brands"_s, statusBeforeRetry);
        QTRY_COMPARE(model().isError, std::optional(true));

        const std::shared_ptr<StepLoad> brands = loaderOf(
            u"Brands"_s, [] { StartupHelper::setStatusHandler(u"Brands"_s, u"completed"_s); });
        const int callsBefore = brands->runs;
        const std::shared_ptr<StepLoad> users = loaderOf(u"Users Master"_s, [] {
            StartupHelper::setStatusHandler(u"Users Master"_s, u"completed"_s);
        });

        StartupHelper::retryHandler();
        QCOMPARE(statusOf(u"Users Master"_s), u"error"_s);
        QCOMPARE(statusOf(u"Brands"_s), rerun ? u"error"_s : u"completed"_s);
        QCOMPARE(model().isError, std::optional(false));
        QCOMPARE(model().isLoading, std::optional(true));

        QTRY_COMPARE(model().isCompleted, std::optional(true));
        QCOMPARE(brands->runs - callsBefore, rerun ? 1 : 0);
        QCOMPARE(users->runs, 1);
    }

    // A session that ends while a series waits leaves no checklist behind: the series ends
    // without marking the emptied checklist completed.
    void sessionEndStopsTheSeries()
    {
        StartupHelper::handleLoading(startupBusinessUser);
        m_session->resetSession();
        QTest::qWait(int(StartupHelper::roundInterval().count()) * 5);
        QCOMPARE(model(), StartupControllerModel{});
    }

    // A new sign-in's checklist is judged by its own series only.
    void newChecklistReplacesTheOldSeries()
    {
        StartupHelper::handleLoading(startupBusinessUser);
        setAll(u"error"_s);
        StartupHelper::handleLoading(startupBusinessUser);
        const std::shared_ptr<StepLoad> categories = loaderOf(u"Categories"_s);
        QTest::qWait(int(StartupHelper::roundInterval().count()) * 5);
        // The old series would have rerun the step it saw in "error".
        QCOMPARE(categories->runs, 0);
        QCOMPARE(statusOf(u"Categories"_s), u"Pending"_s);
        finishSeries();
    }

    void getStatusWidget_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Pending") << u"Pending"_s << u"statusPending"_s << QSize(25, 25);
        QTest::newRow("loading") << u"loading"_s << u"statusLoading"_s << QSize(30, 30);
        QTest::newRow("completed") << u"completed"_s << u"statusCompleted"_s << QSize(25, 25);
        QTest::newRow("COMPLETED") << u"COMPLETED"_s << u"statusCompleted"_s << QSize(25, 25);
        QTest::newRow("error") << u"error"_s << u"statusError"_s << QSize(25, 25);
        QTest::newRow("other") << u"waiting"_s << u"statusNone"_s << QSize(25, 25);
    }

    void getStatusWidget()
    {
        QFETCH(QString, status);
        QFETCH(QString, mark);
        QFETCH(QSize, size);
        QWidget parent;
        QWidget *widget = StartupHelper::getStatusWidget(status, &parent);
        QCOMPARE(widget->parent(), &parent);
        QCOMPARE(widget->objectName(), mark);
        QCOMPARE(widget->size(), size);
        // Drawn without trouble in either case; the failure mark is a picture of the assets.
        QVERIFY(!widget->grab().isNull());
        if (auto *picture = qobject_cast<SvgPicture *>(widget))
            QVERIFY(picture->isValid());
        QCOMPARE(qobject_cast<SvgPicture *>(widget) != nullptr, mark == u"statusError");
    }
};

ORVANE_TEST_MAIN(TstStartupHelper)
#include "tst_startup_helper.moc"

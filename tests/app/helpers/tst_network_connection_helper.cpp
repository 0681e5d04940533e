#include "app/core/container.h"
#include "app/helpers/internet_checker.h"
#include "app/helpers/network_connection_helper.h"
#include "app/helpers/network_state_source.h"
#include "app/helpers/no_internet_dialog.h"
#include "support/test_main.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

#include <QCoroSignal>

using namespace Qt::StringLiterals;

namespace {

// Network-state reports on the test's command.
class ScriptedSource : public NetworkStateSource
{
public:
    void start() override { started = true; }
    void report() { Q_EMIT networkStateChanged(); }
    bool started = false;
};

// A reachability check that answers what the test says; while held, checks wait until the test
// releases them, so several can be pending at once.
class ScriptedChecker
    : public QObject
    , public InternetChecker
{
    Q_OBJECT
public:
    QCoro::Task<bool> hasInternetAccess() override
    {
        ++calls;
        if (held)
            co_await qCoro(this, &ScriptedChecker::released);
        co_return online;
    }
    void release()
    {
        held = false;
        Q_EMIT released();
    }

    bool online = true;
    bool held = false;
    int calls = 0;

Q_SIGNALS:
    void released();
};

} // namespace

class TstNetworkConnectionHelper : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    ScriptedSource *m_source = nullptr;
    std::shared_ptr<ScriptedChecker> m_checker;
    NetworkManager *m_manager = nullptr;
    NoInternetDialogHost *m_host = nullptr;
    int m_dialogsOpened = 0;

    void report()
    {
        const int before = m_checker->calls;
        m_source->report();
        QTRY_COMPARE(m_checker->calls, before + 1);
        QCoreApplication::processEvents();
    }

    void retry()
    {
        QVERIFY(m_host->dialog());
        const int before = m_checker->calls;
        m_host->dialog()->retryButton()->click();
        QTRY_COMPARE(m_checker->calls, before + 1);
        QCoreApplication::processEvents();
    }

    bool dialogShown() const { return m_host->dialog() && m_host->dialog()->isVisible(); }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(800, 600);
        m_window->show();
        auto source = std::make_unique<ScriptedSource>();
        m_source = source.get();
        m_checker = std::make_shared<ScriptedChecker>();
        m_manager = Container::put(new NetworkManager(std::move(source), m_checker),
                                   {.tag = {}, .permanent = true});
        m_host = new NoInternetDialogHost(m_manager, m_window.get());
        m_dialogsOpened = 0;
        connect(m_manager, &NetworkManager::dialogRequested, this, [this] { ++m_dialogsOpened; });
        m_manager->onInit();
    }

    void cleanup()
    {
        m_window.reset();
        Container::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void startsFollowingTheNetworkAtInit()
    {
        QVERIFY(m_source->started);
        QCOMPARE(m_manager->getConnectivity(), m_source);
        QVERIFY(!m_manager->connectionStatus());
        QVERIFY(!m_manager->isDialogOpen());
    }

    void reachableInternetChangesNothing()
    {
        report();
        QVERIFY(m_manager->connectionStatus());
        QCOMPARE(m_dialogsOpened, 0);
        QVERIFY(!m_host->dialog());
    }

    // Unplugged while idle: one dialog, however many reports follow; the network coming back
    // does not close it.
    void lostInternetShowsOneDialog()
    {
        m_checker->online = false;
        report();
        QVERIFY(dialogShown());
        QVERIFY(m_host->dialog()->isModal());
        for (int i = 0; i < 3; ++i)
            report();
        m_checker->online = true;
        report();

        QCOMPARE(m_dialogsOpened, 1);
        QVERIFY(dialogShown());
        QVERIFY(m_manager->isDialogOpen());
        QVERIFY(m_manager->connectionStatus());
    }

    // Esc does not close it; only Retry does.
    void dialogIgnoresEscape()
    {
        m_checker->online = false;
        report();
        QTest::keyClick(m_host->dialog(), Qt::Key_Escape);
        QVERIFY(dialogShown());
    }

    void retryOnlineClosesTheDialogForGood()
    {
        m_checker->online = false;
        report();
        QPointer<NoInternetDialog> dialog = m_host->dialog();
        m_checker->online = true;
        retry();

        QVERIFY(!m_host->dialog());
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(!m_manager->isDialogOpen());
        report();
        QCOMPARE(m_dialogsOpened, 1);
    }

    void retryOfflineReopensTheDialog()
    {
        m_checker->online = false;
        report();
        QPointer<NoInternetDialog> first = m_host->dialog();
        retry();

        QTRY_VERIFY(first.isNull());
        QCOMPARE(m_dialogsOpened, 2);
        QVERIFY(dialogShown());
        QVERIFY(m_manager->isDialogOpen());
    }

    // Checks that finish together after several reports still open one dialog.
    void concurrentChecksOpenOneDialog()
    {
        m_checker->online = false;
        m_checker->held = true;
        for (int i = 0; i < 3; ++i)
            m_source->report();
        QCOMPARE(m_checker->calls, 3);
        m_checker->release();
        QTRY_VERIFY(dialogShown());
        QCoreApplication::processEvents();
        QCOMPARE(m_dialogsOpened, 1);
    }

    void tcpProbeFindsAListeningEndpoint_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("one endpoint answers") << true << true;
        QTest::newRow("none answers") << false << false;
    }

    void tcpProbeFindsAListeningEndpoint()
    {
        QFETCH(bool, listening);
        QFETCH(bool, reachable);

        QTcpServer refused;
        QVERIFY(refused.listen(QHostAddress::LocalHost));
        const quint16 closedPort = refused.serverPort();
        refused.close();
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const quint16 port = listening ? server.serverPort() : closedPort;

        TcpProbeInternetChecker checker({{u"127.0.0.1"_s, closedPort}, {u"127.0.0.1"_s, port}});
        QCOMPARE(QCoro::waitFor(checker.hasInternetAccess()), reachable);
    }

    void tcpProbeWithoutEndpointsIsOffline()
    {
        TcpProbeInternetChecker checker(QList<TcpProbeInternetChecker::Endpoint>{});
        QVERIFY(!QCoro::waitFor(checker.hasInternetAccess()));
    }

    // Without system reports a changed answer of the check is the report; the first answer is
    // only the starting point.
    void pollingReportsChangedAnswers()
    {
        auto checker = std::make_shared<ScriptedChecker>();
        checker->online = false;
        PollingNetworkStateSource source(checker, 5);
        QSignalSpy changes(&source, &NetworkStateSource::networkStateChanged);
        source.start();
        QTRY_VERIFY(checker->calls >= 3);
        QCOMPARE(changes.size(), 0);

        checker->online = true;
        QTRY_COMPARE(changes.size(), 1);
        const int calls = checker->calls;
        QTRY_VERIFY(checker->calls >= calls + 3);
        QCOMPARE(changes.size(), 1);
    }
};

ORVANE_TEST_MAIN(TstNetworkConnectionHelper)
#include "tst_network_connection_helper.moc"

#include "app/utils/net/network.h"
#include "app/utils/net/network_engine.h"
#include "support/test_main.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

// The network's work is done by a module the program opens after its first window. A program
// whose module is missing or cannot be opened must fail each exchange at once with a reason
// that names it, never inside the call that asked, and never crash.
class TestNetworkWithoutModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { net::engine::replaceTable(nullptr); }
    void cleanup() { net::engine::restoreTable(); }

    void exchangesFailWithTheReason_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("get") << u"get"_s;
        QTest::newRow("post") << u"post"_s;
        QTest::newRow("send a body") << u"send"_s;
    }
    void exchangesFailWithTheReason()
    {
        QFETCH(QString, how);
        net::Client client;
        const net::Request request{.url = QUrl(u"http://127.0.0.1:9/x"_s)};
        net::Reply *reply = nullptr;
        if (how == u"get")
            reply = client.get(request);
        else if (how == u"post")
            reply = client.post(request, "{}");
        else
            reply = client.send(request, "PATCH", std::make_shared<QBuffer>());
        QSignalSpy finished(reply, &net::Reply::finished);
        QVERIFY2(!reply->isFinished(), "not finished inside the call that asked");
        QVERIFY(finished.wait(2000));
        QCOMPARE(finished.count(), 1);
        QVERIFY(reply->isFinished());
        QCOMPARE(reply->failure(), net::Failure::unreached);
        QCOMPARE(reply->status(), 0);
        QCOMPARE(reply->errorString(), net::missingReason());
        QVERIFY(reply->errorString().contains(u"orvane_network"_s));
        QVERIFY(reply->readAll().isEmpty());
        reply->abort(); // nothing to abort: harmless
        QVERIFY(!client.diskCache());
    }

    void socketsFailWithTheReason()
    {
        net::TcpSocket tcp;
        QSignalSpy tcpFailed(&tcp, &net::TcpSocket::errorOccurred);
        tcp.connectToHost(u"127.0.0.1"_s, 9100);
        // A printer's connection reads the state at once and reports the reason.
        QCOMPARE(tcp.state(), net::SocketState::unconnected);
        QCOMPARE(tcp.errorString(), net::missingReason());
        QCOMPARE(tcp.write("x"), qint64(-1));
        QVERIFY(tcpFailed.wait(2000));
        QCOMPARE(tcpFailed.count(), 1);

        net::WebSocket web;
        QSignalSpy webFailed(&web, &net::WebSocket::errorOccurred);
        web.open(QUrl(u"ws://127.0.0.1:9/socket.io/"_s));
        QVERIFY(webFailed.wait(2000));
        QCOMPARE(webFailed.count(), 1);
        QCOMPARE(webFailed.first().at(0).value<net::SocketError>(), net::SocketError::other);
        QCOMPARE(web.state(), net::SocketState::unconnected);
        QCOMPARE(web.errorString(), net::missingReason());
        web.sendTextMessage(u"2probe"_s);
        web.close();
    }

    void theRestAnswersAsWithoutANetwork()
    {
        QVERIFY(!net::available());
        QVERIFY(!net::isHostAddress(u"192.168.1.20"_s));
        QVERIFY(!net::systemReportsAvailable());
        QCOMPARE(net::systemReport().reachability, -1);
        QCOMPARE(net::systemReport().medium, -1);
        net::watchSystemReports(this, [] {});
    }

    // The start-up's hand-over: its work runs on the thread that asked, once the opening has
    // ended, and is dropped with its context.
    void preloadHandsBackOnTheAskingThread()
    {
        QThread *asking = QThread::currentThread();
        QThread *ran = nullptr;
        bool sawModule = true;
        QObject context;
        net::preload(&context, [&] {
            ran = QThread::currentThread();
            sawModule = net::available();
        });
        QTRY_VERIFY(ran != nullptr);
        QCOMPARE(ran, asking);
        QVERIFY(!sawModule);

        bool ranForGone = false;
        {
            QObject gone;
            net::preload(&gone, [&] { ranForGone = true; });
        }
        QTest::qWait(200);
        QVERIFY(!ranForGone);
    }

    // With the module, as the runners build it beside themselves.
    void theModuleIsOpened_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("address");
        QTest::newRow("IPv4") << u"192.168.1.20"_s << true;
        QTest::newRow("IPv6") << u"fe80::1"_s << true;
        QTest::newRow("host name") << u"printer.local"_s << false;
        QTest::newRow("out of range") << u"300.1.1.1"_s << false;
    }
    void theModuleIsOpened()
    {
        QFETCH(QString, text);
        QFETCH(bool, address);
        net::engine::restoreTable();
        QVERIFY(net::available());
        QCOMPARE(net::isHostAddress(text), address);
    }
};

ORVANE_TEST_GUILESS_MAIN(TestNetworkWithoutModule)
#include "tst_network_without_module.moc"

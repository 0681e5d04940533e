#include "platform/printing/tcp_printer_connection.h"
#include "support/test_main.h"

#include "capture_listener.h"
#include "receipt.h"
#include "wait_for_result.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort(); // nothing listens once the probe is gone
}

} // namespace

class TestTcpPrinterConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void receiptArrivesWhole()
    {
        CaptureListener printer;
        QVERIFY(printer.listen());
        TcpPrinterConnection connection(u"127.0.0.1"_s, printer.port());
        QCOMPARE(TcpPrinterConnection::defaultTimeout, std::chrono::milliseconds(5000));

        const QByteArray receipt = hundredLineReceipt();
        const PrintResult result = waitForResult(connection.send(receipt));
        QVERIFY2(result.ok, qPrintable(result.error));
        QTRY_COMPARE_WITH_TIMEOUT(printer.received.value(0).size(), receipt.size(), 10000);
        QCOMPARE(printer.received.value(0), receipt);
        QCOMPARE(printer.received.size(), 1);
    }

    // Printers drop idle connections; the next job must find its way in again, after the
    // earlier job, not instead of it.
    void reconnectsAfterThePrinterHungUp()
    {
        CaptureListener printer;
        QVERIFY(printer.listen());
        TcpPrinterConnection connection(u"127.0.0.1"_s, printer.port());
        QVERIFY(waitForResult(connection.open()).ok);
        QVERIFY(waitForResult(connection.send("first\n")).ok);
        QVERIFY(waitForResult(connection.send("second\n")).ok);
        QTRY_COMPARE_WITH_TIMEOUT(printer.received.value(0), QByteArray("first\nsecond\n"), 10000);

        printer.peers.value(0)->disconnectFromHost();
        QTRY_VERIFY_WITH_TIMEOUT(!connection.isOpen(), 10000);
        const PrintResult again = waitForResult(connection.send("third\n"));
        QVERIFY2(again.ok, qPrintable(again.error));
        QTRY_COMPARE_WITH_TIMEOUT(printer.received.value(1), QByteArray("third\n"), 10000);
    }

    // Two jobs started together (a receipt and its kitchen ticket) share one connection
    // attempt and arrive one after the other, whole.
    void jobsStartedTogetherArriveInOrder()
    {
        CaptureListener printer;
        QVERIFY(printer.listen());
        TcpPrinterConnection connection(u"127.0.0.1"_s, printer.port());
        auto first = connection.send("receipt\n");
        auto second = connection.send("kitchen ticket\n");
        const PrintResult firstResult = waitForResult(std::move(first));
        const PrintResult secondResult = waitForResult(std::move(second));
        QVERIFY2(firstResult.ok, qPrintable(firstResult.error));
        QVERIFY2(secondResult.ok, qPrintable(secondResult.error));
        QTRY_COMPARE_WITH_TIMEOUT(printer.received.value(0),
                                  QByteArray("receipt\nkitchen ticket\n"), 10000);
        QCOMPARE(printer.received.size(), 1);
    }

    void refusedPeerFails()
    {
        TcpPrinterConnection connection(u"127.0.0.1"_s, closedPort());
        const PrintResult result = waitForResult(connection.send("x"));
        QVERIFY(!result.ok);
        QVERIFY2(result.error.startsWith(u"Cannot reach the printer at 127.0.0.1:"_s),
                 qPrintable(result.error));
        QVERIFY(!connection.isOpen());
    }

    void missingAddressFails()
    {
        TcpPrinterConnection connection(u" "_s);
        const PrintResult result = waitForResult(connection.send("x"));
        QCOMPARE(result.error, u"The network printer has no address"_s);
    }

    // A listener that never accepts, with a full queue: the kernel drops further connection
    // attempts, as a printer that hangs while starting does.
    void stalledConnectFailsWithinTheTimeOut()
    {
        QTcpServer stalled;
        stalled.setListenBacklogSize(0);
        QVERIFY(stalled.listen(QHostAddress::LocalHost));
        stalled.pauseAccepting();
        std::vector<std::unique_ptr<QTcpSocket>> queued;
        for (int i = 0; i < 3; ++i) {
            queued.push_back(std::make_unique<QTcpSocket>());
            queued.back()->connectToHost(QHostAddress::LocalHost, stalled.serverPort());
        }
        QTest::qWait(200);

        TcpPrinterConnection connection(u"127.0.0.1"_s, stalled.serverPort());
        const PrintResult result = waitForResult(connection.open());
        if (result.ok)
            QSKIP("this kernel accepted a connection beyond the listener's queue");
        QCOMPARE(result.error, u"the printer at 127.0.0.1:%1 did not answer within 5 s"_s.arg(
                                   stalled.serverPort()));
        QVERIFY(!connection.isOpen());
    }

    // The printer is connected but takes nothing: the job fails once no byte has moved for the
    // time-out, and the connection is dropped so that the rest never lands in the next job.
    void stalledPeerFailsWithinTheTimeOut()
    {
        QTcpServer stalled;
        QVERIFY(stalled.listen(QHostAddress::LocalHost));
        stalled.pauseAccepting(); // connected in the kernel's queue, never read
        TcpPrinterConnection connection(u"127.0.0.1"_s, stalled.serverPort());
        QVERIFY(waitForResult(connection.open()).ok);

        const PrintResult result = waitForResult(connection.send(QByteArray(64 << 20, 'x')));
        QVERIFY(!result.ok);
        QCOMPARE(result.error,
                 u"the printer at 127.0.0.1:%1 took no data for 5 s"_s.arg(stalled.serverPort()));
        QVERIFY(!connection.isOpen());
    }
};

ORVANE_TEST_GUILESS_MAIN(TestTcpPrinterConnection)
#include "tst_tcp_printer_connection.moc"

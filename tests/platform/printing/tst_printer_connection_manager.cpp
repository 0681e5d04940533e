#include "platform/printing/printer_connection_manager.h"
#include "support/test_main.h"

#include "capture_listener.h"
#include "receipt.h"
#include "wait_for_result.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPrinterConnectionManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("usb") << u"PrinterType.usb"_s << int(PrinterType::Usb);
        QTest::newRow("bluetooth") << u"PrinterType.bluetooth"_s << int(PrinterType::Bluetooth);
        QTest::newRow("network") << u"PrinterType.network"_s << int(PrinterType::Network);
        QTest::newRow("other case") << u"PrinterType.USB"_s << -1;
        QTest::newRow("empty") << QString() << -1;
    }

    void typeNames()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        const auto parsed = printerTypeFromName(name);
        QCOMPARE(parsed ? int(*parsed) : -1, type);
    }

    // A dead or missing printer must never look like a printed job.
    void sendWithoutAConnectionFails_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("error");
        QTest::newRow("usb") << int(PrinterType::Usb) << u"No USB printer is connected"_s;
        QTest::newRow("bluetooth")
            << int(PrinterType::Bluetooth) << u"No Bluetooth printer is connected"_s;
        QTest::newRow("network") << int(PrinterType::Network)
                                 << u"No network printer is connected"_s;
    }

    void sendWithoutAConnectionFails()
    {
        QFETCH(int, type);
        QFETCH(QString, error);
        PrinterConnectionManager manager;
        QCOMPARE(waitForResult(manager.send(PrinterType(type), "x")).error, error);
        QVERIFY(!manager.isConnected(PrinterType(type)));
    }

    void connectsSendsAndDisconnectsANetworkPrinter()
    {
        CaptureListener printer;
        QVERIFY(printer.listen());
        PrinterConnectionManager::Options options;
        options.networkPort = printer.port();
        PrinterConnectionManager manager(options);

        const PrintResult connected = waitForResult(
            manager.connectPrinter(PrinterType::Network, u"Counter"_s, u"127.0.0.1"_s));
        QVERIFY2(connected.ok, qPrintable(connected.error));
        QVERIFY(manager.isConnected(PrinterType::Network));
        QVERIFY(!manager.isConnected(PrinterType::Usb));

        const QByteArray receipt = hundredLineReceipt();
        QVERIFY(waitForResult(manager.send(PrinterType::Network, receipt)).ok);
        QTRY_COMPARE_WITH_TIMEOUT(printer.received.value(0), receipt, 10000);

        // Connecting the same printer again keeps its connection.
        QVERIFY(waitForResult(
                    manager.connectPrinter(PrinterType::Network, u"Counter"_s, u"127.0.0.1"_s))
                    .ok);
        QCOMPARE(printer.received.size(), 1);

        manager.disconnectPrinter(PrinterType::Network);
        QVERIFY(!manager.isConnected(PrinterType::Network));
        QCOMPARE(waitForResult(manager.send(PrinterType::Network, "x")).error,
                 u"No network printer is connected"_s);
    }

    // One connection per type: a second printer of the type takes the first one's place, and
    // jobs no longer go to the first, even when the second cannot be reached.
    void anotherPrinterOfTheTypeReplacesTheConnection()
    {
        CaptureListener printer;
        QVERIFY(printer.listen());
        PrinterConnectionManager::Options options;
        options.networkPort = printer.port();
        PrinterConnectionManager manager(options);
        QVERIFY(
            waitForResult(manager.connectPrinter(PrinterType::Network, u"A"_s, u"127.0.0.1"_s)).ok);
        QCOMPARE(
            waitForResult(manager.connectPrinter(PrinterType::Network, u"B"_s, QString())).error,
            u"The network printer has no address"_s);
        QVERIFY(!manager.isConnected(PrinterType::Network));
        QCOMPARE(waitForResult(manager.send(PrinterType::Network, "x")).error,
                 u"The network printer has no address"_s);
        QTest::qWait(50);
        QCOMPARE(printer.received.value(0), QByteArray());
    }

    void usbAndBluetoothFailuresComeBack()
    {
        QTemporaryDir empty;
        PrinterConnectionManager::Options options;
        options.sysfsRoot = empty.path();
        options.devRoot = empty.path();
        PrinterConnectionManager manager(options);
        QCOMPARE(
            waitForResult(manager.connectPrinter(PrinterType::Usb, u"TM-T82"_s, QString())).error,
            u"No USB printer named \"TM-T82\" is connected"_s);
        QCOMPARE(waitForResult(manager.send(PrinterType::Usb, "x")).error,
                 u"No USB printer named \"TM-T82\" is connected"_s);
        QCOMPARE(
            waitForResult(manager.connectPrinter(PrinterType::Bluetooth, u"RPP02N"_s, QString()))
                .error,
            u"The Bluetooth printer \"RPP02N\" has no address"_s);
    }
};

ORVANE_TEST_GUILESS_MAIN(TestPrinterConnectionManager)
#include "tst_printer_connection_manager.moc"

#include "platform/printing/bluetooth_library.h"
#include "platform/printing/bluetooth_printer_connection.h"
#include "support/test_main.h"

#include "wait_for_result.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Build machines have no Bluetooth adapter: what must hold there is a clear failure, never a
// hang or a send reported as done.
class TestBluetoothPrinterConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failsCleanly_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("error");
        QTest::newRow("no address")
            << QString() << u"The Bluetooth printer \"RPP02N\" has no address"_s;
        QTest::newRow("not an address")
            << u"printer"_s << u"\"printer\" is not a Bluetooth device address"_s;
        QTest::newRow("no adapter")
            << u"66:22:B3:C1:07:9A"_s << u"This computer has no Bluetooth adapter"_s;
    }

    void failsCleanly()
    {
        QFETCH(QString, address);
        QFETCH(QString, error);
        // Qt Bluetooth is a module built beside the program: were it not found, an address would
        // fail with the one "part of the program is missing" message instead of its own.
        const bluetooth::Library *library = bluetooth::library();
        QVERIFY(library);
        if (error.contains(u"adapter"_s) && library->hasAdapter())
            QSKIP("this machine has a Bluetooth adapter");
        BluetoothPrinterConnection connection(u"RPP02N"_s, address);
        QCOMPARE(waitForResult(connection.open()).error, error);
        QCOMPARE(waitForResult(connection.send("\x1b@")).error, error);
        QVERIFY(!connection.isOpen());
        connection.close();
    }
};

ORVANE_TEST_GUILESS_MAIN(TestBluetoothPrinterConnection)
#include "tst_bluetooth_printer_connection.moc"

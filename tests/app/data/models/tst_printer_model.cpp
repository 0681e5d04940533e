#include "app/data/models/printer_model.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString readPrinters(const QByteArray &text)
{
    try {
        printerModelsFromJson(text.toStdString());
        return u"ok"_s;
    } catch (const codec::ReadError &e) {
        return u"error "_s + e.key();
    }
}

} // namespace

class TstPrinterModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void entrySavedBeforeKotAndBillType()
    {
        const QList<PrinterModel> printers = printerModelsFromJson(
            R"([{"name":"POS-80","type":"PrinterType.usb","isForInvoice":true,)"
            R"("isForBarcode":false,"isForReports":false,"method":1}])");
        QCOMPARE(printers.size(), 1);
        QCOMPARE(printers[0].isForKot, false);
        QCOMPARE(printers[0].billType, 0);
        QVERIFY(!printers[0].address);
        QCOMPARE(printerModelsToJson(printers),
                 R"([{"name":"POS-80","type":"PrinterType.usb","isForInvoice":true,)"
                 R"("isForKot":false,"isForBarcode":false,"isForReports":false,"method":1,)"
                 R"("address":null,"port":null,"vendorId":null,"productId":null,"billType":0}])");
    }

    void damagedEntryFailsTheList_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("result");
        const boost::json::object good =
            codec::parseObject(record_test::fixture(u"printer.json"_s));
        auto list = [&](const boost::json::object &second) {
            return QByteArray::fromStdString(codec::encode(boost::json::array{good, second}));
        };
        for (const char *key :
             {"name", "type", "isForInvoice", "isForBarcode", "isForReports", "method"}) {
            boost::json::object o = good;
            o.erase(key);
            QTest::addRow("without %s", key) << list(o) << u"error [1]."_s + QLatin1StringView(key);
        }
        boost::json::object fractional = good;
        fractional["method"] = 1.0;
        QTest::newRow("method 1.0") << list(fractional) << u"error [1].method"_s;
        boost::json::object textBillType = good;
        textBillType["billType"] = "2";
        QTest::newRow("billType as text") << list(textBillType) << u"error [1].billType"_s;
        QTest::newRow("not a list") << QByteArray("{}") << u"error "_s;
        QTest::newRow("empty list") << QByteArray("[]") << u"ok"_s;
    }

    void damagedEntryFailsTheList()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, result);
        QCOMPARE(readPrinters(text), result);
    }

    void listRoundTrip()
    {
        PrinterModel added; // as the settings screen adds one: every role off
        added.name = u"Kitchen"_s;
        added.type = u"PrinterType.bluetooth"_s;
        added.address = u"00:11:22:33:44:55"_s;
        PrinterModel system;
        system.name = system.address.emplace(u"HP LaserJet \"Office\""_s);
        system.type = u"PrinterType.usb"_s;
        system.isForReports = true;
        system.method = 1;
        system.billType = -1;
        const QList<PrinterModel> printers{added, system};
        QCOMPARE(printerModelsFromJson(printerModelsToJson(printers)), printers);
    }
};

ORVANE_TEST_GUILESS_MAIN(TstPrinterModel)
#include "tst_printer_model.moc"

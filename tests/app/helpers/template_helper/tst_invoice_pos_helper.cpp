#include "app/data/json/codec.h"
#include "app/helpers/template_helper/invoice_pos/invoice_pos_helper.h"
#include "receipt_test_support.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"
#include "template_test_support.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <boost/json.hpp>

using namespace Qt::StringLiterals;

using ReceiptRun = std::function<QByteArray()>;
Q_DECLARE_METATYPE(ReceiptRun)

namespace receipt_engine_test {

using namespace template_test;
using namespace receipt_test;

using Node = TemplateWidgetModel;

QByteArray print(const TemplateModel &t, const SaleModel &s)
{
    return InvoicePosHelper::getInvoicePosTemplate(t, s);
}

QByteArray printTicket(const TemplateModel &t, const KotModel &k)
{
    return InvoicePosHelper::getInvoicePosTemplate(t, k);
}

// The bytes of one node between the reset and the cut of a receipt.
QByteArray oneNode(const Node &n, const QString &pageFormat = u"Roll80"_s)
{
    return print(v1Template(u"InvoicePos"_s, {n}, pageFormat), sale());
}

Node column(const QString &title, const QString &value, qint64 flex,
            const QString &align = QString())
{
    return v1Node(u"tbHead"_s, [&](Node &c) {
        c.title = title;
        c.value = value;
        c.flex = flex;
        if (!align.isEmpty())
            c.color = align;
    });
}

Node style(const QString &type, bool nameLine, bool bold = false)
{
    return v1Node(type, [&](Node &s) {
        s.topBorder = nameLine;
        s.fullWidth = bold;
    });
}

Node saleTable(bool nameLine)
{
    return v1Node(u"table"_s, [&](Node &t) {
        t.children = {column(u"Item"_s, u"$itemName"_s, 5), column(u"Qty"_s, u"$quantity"_s, 1),
                      column(u"Price"_s, u"$unitPrice"_s, 3, u"Right"_s),
                      column(u"Amount"_s, u"$totalAmount"_s, 3, u"Right"_s)};
        t.tableStyles = {style(u"headerStyle"_s, false, true), style(u"itemStyle"_s, nameLine)};
    });
}

Node ticketTable(bool nameLine)
{
    return v1Node(u"table"_s, [&](Node &t) {
        t.children = {column(u"Item"_s, u"$itemName"_s, 8), column(u"Qty"_s, u"$qty"_s, 4)};
        t.tableStyles = {style(u"headerStyle"_s, false), style(u"itemStyle"_s, nameLine)};
    });
}

SaleModel twoLines()
{
    return sale({saleLine(u"Tea"_s, 2, 10, 0, 5), saleLine(u"Samosa"_s, 1, 15, 0, 5)});
}

SaleModel taxed(const std::optional<QString> &gstType)
{
    SaleModel s = sale({saleLine(u"Tea"_s, 1, 1000, 180, 18)});
    s.gstType = gstType;
    sale_model::TaxData tax;
    sale_model::TaxIdSummary entry;
    entry.taxId = u"0902"_s;
    entry.taxPercentage = 18;
    entry.taxableAmount = 1000;
    entry.taxAmount = 180;
    tax.taxIdSummary = {entry};
    s.taxData = tax;
    return s;
}

KotModel ticket()
{
    KotModel k;
    k.kotNo = u"K-12"_s;
    k.orderItems = {orderItem(u"Tea"_s, 2, u"Large"_s, u"less sugar"_s),
                    orderItem(u"Vada"_s, 1, u""_s)};
    return k;
}

const QByteArray reset = hex("1B 40");
const QByteArray cut = hex("0A 0A 0A 0A 0A 1D 56 30");

class TestInvoicePosHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Printers act on every byte: these compare whole streams.
    void producesExactBytes_data()
    {
        QTest::addColumn<ReceiptRun>("run");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("no nodes: the cut alone")
            << ReceiptRun([] { return print(v1Template(u"InvoicePos"_s, {}), sale()); })
            << reset + cut;
        QTest::newRow("a page template prints nothing") << ReceiptRun([] {
            return print(v1Template(u"Invoice"_s, {v1Node(u"text"_s)}), sale());
        }) << QByteArray();
        QTest::newRow("a node type of no receipt")
            << ReceiptRun([] { return oneNode(v1Node(u"column"_s)); })
            << reset + hex("1B 64 00") + cut;
        QTest::newRow("2.5 lines feed 3") << ReceiptRun([] {
            return oneNode(v1Node(u"verticalSpace"_s, [](Node &n) { n.height = 2.5; }));
        }) << reset + hex("1B 64 03") + cut;
        QTest::newRow("300 lines feed nothing") << ReceiptRun([] {
            return oneNode(v1Node(u"verticalSpace"_s, [](Node &n) { n.height = 300; }));
        }) << reset + cut;
        QTest::newRow("barcode of nothing: 'no data' in code set B")
            << ReceiptRun([] { return oneNode(v1Node(u"barcode"_s)); })
            << reset + hex("1D 48 02 1D 66 00 1D 77 05 1D 68 14") +
                   hex("1D 6B 49 09 7B 42 6E 6F 20 64 61 74 61") + cut;
        QTest::newRow("barcode text above, no height, font B") << ReceiptRun([] {
            return oneNode(v1Node(u"barcode"_s, [](Node &n) {
                n.title = u"ab"_s;
                n.fillColor = u"Above"_s;
                n.height = 0;
                n.color = u"FontB"_s;
                n.width = 2;
            }));
        }) << reset + hex("1D 48 01 1D 66 01 1D 77 02 1D 6B 49 04 7B 42 61 62") + cut;
        QTest::newRow("barcode centred")
            << ReceiptRun([] {
                   return oneNode(v1Node(u"barcode"_s, [](Node &n) {
                       n.title = u"A1"_s;
                       n.color = u"Center"_s;
                       n.width = 3;
                   }));
               })
            << reset + hex("1B 61 31 1D 48 02 1D 66 00 1D 77 03 1D 68 14 1D 6B 49 04 7B 42 41 31") +
                   cut;
        QTest::newRow("no logo") << ReceiptRun([] { return oneNode(v1Node(u"image"_s)); })
                                 << reset + hex("1B 64 00") + cut;
        QTest::newRow("QR level L, module 3")
            << ReceiptRun([] {
                   return oneNode(v1Node(u"qrcode"_s, [](Node &n) {
                       n.title = u"Hi"_s;
                       n.textHeight = u"Size3"_s;
                       n.textWidth = u"QRCorrection L"_s;
                   }));
               })
            << reset + hex("1D 28 6B 04 00 31 41 32 00 1D 28 6B 03 00 31 43 03") +
                   hex("1D 28 6B 03 00 31 45 30 1D 28 6B 05 00 31 50 30 48 69") +
                   hex("1D 28 6B 03 00 31 51 30") + cut;
        QTest::newRow("QR level unset is H")
            << ReceiptRun(
                   [] { return oneNode(v1Node(u"qrcode"_s, [](Node &n) { n.title = u"Hi"_s; })); })
            << reset + hex("1D 28 6B 04 00 31 41 32 00 1D 28 6B 03 00 31 43 01") +
                   hex("1D 28 6B 03 00 31 45 33 1D 28 6B 05 00 31 50 30 48 69") +
                   hex("1D 28 6B 03 00 31 51 30") + cut;
        QTest::newRow("tax table without a GST type") << ReceiptRun([] {
            return print(
                v1Template(u"InvoicePos"_s, {v1Node(u"taxTable"_s), v1Node(u"taxSummary"_s)}),
                taxed(u""_s));
        }) << reset + hex("1B 64 00 1B 64 00") + cut;
    }

    void producesExactBytes()
    {
        QFETCH(ReceiptRun, run);
        QFETCH(QByteArray, expected);
        TemplateSession session;
        QCOMPARE(spacedHex(run()), spacedHex(expected));
    }

    void refusesWhatCannotPrintWhole_data()
    {
        QTest::addColumn<ReceiptRun>("run");
        QTest::addColumn<QString>("message");
        QTest::newRow("widths 5, 1, 3") << ReceiptRun([] {
            return oneNode(v1Node(u"row"_s, [](Node &n) {
                n.children = {column(u"a"_s, {}, 5), column(u"b"_s, {}, 1), column(u"c"_s, {}, 3)};
            }));
        }) << u"Total columns width must be equal to 12"_s;
        QTest::newRow("a row without columns")
            << ReceiptRun([] { return oneNode(v1Node(u"row"_s)); })
            << u"Total columns width must be equal to 12"_s;
        QTest::newRow("a width of 13") << ReceiptRun([] {
            return oneNode(
                v1Node(u"row"_s, [](Node &n) { n.children = {column(u"a"_s, {}, 13)}; }));
        }) << u"Column width must be between 1..12"_s;
        QTest::newRow("a table without its item style") << ReceiptRun([] {
            Node t = saleTable(false);
            t.tableStyles.removeLast();
            return oneNode(t);
        }) << u"The table has no \"itemStyle\""_s;
        QTest::newRow("a ticket sent to a receipt")
            << ReceiptRun([] { return printTicket(v1Template(u"InvoicePos"_s, {}), ticket()); })
            << u"A receipt template prints a sale"_s;
        QTest::newRow("a sale sent to a ticket")
            << ReceiptRun([] { return print(v1Template(u"KotPos"_s, {}), sale()); })
            << u"A ticket template prints a kitchen order ticket"_s;
    }

    void refusesWhatCannotPrintWhole()
    {
        QFETCH(ReceiptRun, run);
        QFETCH(QString, message);
        TemplateSession session;
        QString error;
        QByteArray bytes;
        try {
            bytes = run();
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        }
        QCOMPARE(error, message);
        QVERIFY(bytes.isEmpty());
    }

    void printsLines_data()
    {
        QTest::addColumn<ReceiptRun>("run");
        QTest::addColumn<int>("dots");
        QTest::addColumn<QStringList>("lines");

        const auto rule = [](const QString &format) {
            return ReceiptRun([format] {
                return oneNode(v1Node(u"horizontalLine"_s, [](Node &n) { n.title = u"=*"_s; }),
                               format);
            });
        };
        QTest::newRow("rule on 80 mm")
            << rule(u"Roll80"_s) << 576 << QStringList{QString(48, u'=')};
        QTest::newRow("rule on 58 mm")
            << rule(u"Roll58"_s) << 384 << QStringList{QString(32, u'=')};
        QTest::newRow("57 mm is not a width of its own")
            << rule(u"Roll57"_s) << 576 << QStringList{QString(48, u'=')};
        QTest::newRow("rule of ten, then two lines") << ReceiptRun([] {
            return oneNode(v1Node(u"horizontalLine"_s, [](Node &n) {
                n.title = u"-"_s;
                n.height = 10;
                n.width = 2;
            }));
        }) << 576 << QStringList{u"----------"_s, QString(), QString()};
        QTest::newRow("value, then title") << ReceiptRun([] {
            return oneNode(v1Node(u"text"_s, [](Node &n) {
                n.value = u"$invoiceNumber"_s;
                n.title = u" paid"_s;
            }));
        }) << 576 << QStringList{u"INV/24:07 paid"_s};
        QTest::newRow("values joined") << ReceiptRun([] {
            return oneNode(v1Node(u"rowV2"_s, [](Node &n) {
                n.valuesList = {u"$invoiceNumber"_s, u"$invoiceDate"_s};
                n.title2 = u" | "_s;
            }));
        }) << 576 << QStringList{u"INV/24:07 | 05-03-2024"_s};
        QTest::newRow("rupee sign") << ReceiptRun([] {
            return oneNode(v1Node(u"text"_s, [](Node &n) { n.title = u"Total ₹ 10"_s; }));
        }) << 576 << QStringList{u"Total Rs. 10"_s};
        QTest::newRow("row: value then title; no title, no text") << ReceiptRun([] {
            return oneNode(v1Node(u"row"_s, [](Node &n) {
                n.children = {column(u" only"_s, u"$invoiceNumber"_s, 6),
                              v1Node(u"tbHead"_s, [](Node &c) {
                                  c.value = u"$invoiceNumber"_s;
                                  c.flex = 6;
                              })};
            }));
        }) << 576 << QStringList{u"INV/24:07 only"_s};
    }

    void printsLines()
    {
        QFETCH(ReceiptRun, run);
        QFETCH(int, dots);
        QFETCH(QStringList, lines);
        TemplateSession session;
        const Printed printed(run(), dots);
        QVERIFY2(printed.ok, qPrintable(printed.error));
        QStringList shown = printed.lines();
        // The cut's five feeds end the receipt.
        QCOMPARE(shown.mid(shown.size() - 5), QStringList(5, QString()));
        shown.resize(shown.size() - 5);
        QCOMPARE(shown, lines);
    }

    void styledText()
    {
        TemplateSession session;
        const Printed printed(oneNode(v1Node(u"text"_s, [](Node &n) {
            n.title = u"Bill"_s;
            n.fullWidth = true;
            n.leftBorder = true;
            n.bottomBorder = true;
            n.yAlignment = u"FontB"_s;
            n.color = u"Center"_s;
            n.textHeight = u"Size2"_s;
            n.textWidth = u"Size3"_s;
        })));
        QVERIFY2(printed.ok, qPrintable(printed.error));
        const EscPosPrinter::Output line = printed.textLines().first();
        const EscPosPrinter::Mode mode = line.runs.first().mode;
        QVERIFY(mode.bold && mode.reverse && mode.underline && mode.fontB && !mode.turn90);
        QCOMPARE(mode.height, 2);
        QCOMPARE(mode.width, 3);
        QCOMPARE(line.align, EscPosPrinter::Align::Center);
    }

    void mapsOptions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("barcodeFont");
        QTest::addColumn<int>("textPosition");
        QTest::addColumn<int>("correction");
        QTest::newRow("Size1") << u"Size1"_s << 1 << 0 << 2 << 51;
        QTest::newRow("Size8") << u"Size8"_s << 8 << 0 << 2 << 51;
        QTest::newRow("Size9") << u"Size9"_s << 1 << 0 << 2 << 51;
        QTest::newRow("FontB") << u"FontB"_s << 1 << 1 << 2 << 51;
        QTest::newRow("FontE") << u"FontE"_s << 1 << 4 << 2 << 51;
        QTest::newRow("SpecialA") << u"SpecialA"_s << 1 << 97 << 2 << 51;
        QTest::newRow("SpecialB") << u"SpecialB"_s << 1 << 98 << 2 << 51;
        QTest::newRow("Above") << u"Above"_s << 1 << 0 << 1 << 51;
        QTest::newRow("Both") << u"Both"_s << 1 << 0 << 3 << 51;
        QTest::newRow("None") << u"None"_s << 1 << 0 << 0 << 51;
        QTest::newRow("QRCorrection L") << u"QRCorrection L"_s << 1 << 0 << 2 << 48;
        QTest::newRow("QRCorrection M") << u"QRCorrection M"_s << 1 << 0 << 2 << 49;
        QTest::newRow("QRCorrection Q") << u"QRCorrection Q"_s << 1 << 0 << 2 << 50;
        QTest::newRow("QRCorrection H") << u"QRCorrection H"_s << 1 << 0 << 2 << 51;
        QTest::newRow("lower case is another text") << u"size2"_s << 1 << 0 << 2 << 51;
    }

    void mapsOptions()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(int, barcodeFont);
        QFETCH(int, textPosition);
        QFETCH(int, correction);
        QCOMPARE(InvoicePosHelper::getPosTextSize(text), size);
        QCOMPARE(InvoicePosHelper::getQrSize(text), size);
        QCOMPARE(int(InvoicePosHelper::getPosBarcodeFont(text)), barcodeFont);
        QCOMPARE(int(InvoicePosHelper::getPosBarcodeTextPos(text)), textPosition);
        QCOMPARE(int(InvoicePosHelper::getQrType(text)), correction);
        QCOMPARE(InvoicePosHelper::getPosTextSize(std::nullopt), 1);
        QCOMPARE(int(InvoicePosHelper::getQrType(std::nullopt)), 51);
    }

    void paymentLinkWithoutUpiIdWarnsAndPrints()
    {
        TemplateSession session;
        session.setUpiId(std::nullopt);
        ToastRecorder toasts;
        const Printed printed(
            oneNode(v1Node(u"qrcode"_s, [](Node &n) { n.value = u"$paymentLink"_s; })));
        QVERIFY2(printed.ok, qPrintable(printed.error));
        QCOMPARE(toasts.texts(), QStringList{u"Please add upi id in settings"_s});
        QCOMPARE(toasts.first().first, AlertType::warning);
        const QList<EscPosPrinter::Output> codes = printed.of(EscPosPrinter::Kind::Qr);
        QCOMPARE(codes.size(), 1);
        QCOMPARE(codes.first().data,
                 TemplateHelper::getInvoiceValue(u"$paymentLink"_s, sale()).toLatin1());
        QVERIFY(codes.first().data.startsWith("upi://pay?pa=&pn=MG%20Road&am=1234.5&tr=INV_24_07"));
    }

    void logoOnItsCanvas()
    {
        TemplateSession session;
        QTemporaryDir dir;
        QImage logo(260, 65, QImage::Format_RGB32);
        logo.fill(Qt::black);
        const QString path = dir.filePath(u"logo.png"_s);
        QVERIFY(logo.save(path));
        session.setLogoPath(path);
        const Printed printed(oneNode(v1Node(u"image"_s, [](Node &n) { n.color = u"Center"_s; })));
        QVERIFY2(printed.ok, qPrintable(printed.error));
        const QList<EscPosPrinter::Output> images = printed.of(EscPosPrinter::Kind::Raster);
        QCOMPARE(images.size(), 1);
        QCOMPARE(images.first().width, 384); // 380 dots in whole bytes
        QCOMPARE(images.first().height, 130);
        QCOMPARE(images.first().align, EscPosPrinter::Align::Center);
    }

    void saleTables_data()
    {
        QTest::addColumn<bool>("nameLine");
        QTest::addColumn<QList<QStringList>>("rows");
        // A twelfth of 48 characters holds three: "2.00" goes on under itself.
        QTest::newRow("grid") << false
                              << QList<QStringList>{{u"Item"_s, u"Qty"_s, u"Price"_s, u"Amount"_s},
                                                    {QString(48, u'-')},
                                                    {u"Tea"_s, u"2.0"_s, u"10.00"_s, u"20.00"_s},
                                                    {u"0"_s},
                                                    {u"Samosa"_s, u"1.0"_s, u"15.00"_s, u"15.00"_s},
                                                    {u"0"_s}};
        QTest::newRow("name line")
            << true
            << QList<QStringList>{{u"Item"_s, u"Qty"_s, u"Price"_s, u"Amount"_s},
                                  {QString(48, u'-')},
                                  {u"Tea"_s},
                                  {u"2.0"_s, u"10.00"_s, u"20.00"_s},
                                  {u"0"_s},
                                  {u"Samosa"_s},
                                  {u"1.0"_s, u"15.00"_s, u"15.00"_s},
                                  {u"0"_s}};
    }

    void saleTables()
    {
        QFETCH(bool, nameLine);
        QFETCH(QList<QStringList>, rows);
        TemplateSession session;
        const Printed printed(
            print(v1Template(u"InvoicePos"_s, {saleTable(nameLine)}), twoLines()));
        QVERIFY2(printed.ok, qPrintable(printed.error));
        QList<QStringList> shown;
        for (const EscPosPrinter::Output &line : printed.textLines())
            shown.append(Printed::cells(line));
        QCOMPARE(shown, rows);
        // The quantity column starts past the name column's five twelfths.
        const EscPosPrinter::Output row = printed.textLines().at(nameLine ? 3 : 2);
        const EscPosPrinter::Run quantity = row.runs.at(nameLine ? 0 : 1);
        QCOMPARE(quantity.text, QByteArray("2.0"));
        QVERIFY(quantity.x >= 576 * 5 / 12 - 1);
        // The header is bold, the items are not.
        QVERIFY(printed.textLines().first().runs.first().mode.bold);
        QVERIFY(!quantity.mode.bold);
    }

    // The receipt designs the demo server serves (kept in the test data as well), of both
    // versions: every sale line prints on a line of its own with its name, quantity and amount,
    // the bill's total after them, and no placeholder is left as text.
    void demoReceiptDesigns_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("dots");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("version 2, 80 mm") << u"Receipt 80mm"_s << 576
                                          << QList<QStringList>{{u"Item"_s, u"Qty"_s, u"Amount"_s},
                                                                {u"Tea"_s, u"2.0"_s, u"20.00"_s},
                                                                {u"Samosa"_s, u"1.0"_s, u"15.00"_s},
                                                                {u"Total 6800.00"_s}};
        // Narrow paper: the name on a line of its own, the figures under it.
        QTest::newRow("version 1, 58 mm") << u"Classic Receipt 58mm"_s << 384
                                          << QList<QStringList>{{u"Item"_s, u"Qty"_s, u"Amount"_s},
                                                                {u"Tea"_s},
                                                                {u"2.00"_s, u"20.00"_s},
                                                                {u"Samosa"_s},
                                                                {u"1.00"_s, u"15.00"_s},
                                                                {u"Total"_s, u"6,800.00"_s}};
    }

    void demoReceiptDesigns()
    {
        QFETCH(QString, title);
        QFETCH(int, dots);
        QFETCH(QList<QStringList>, rows);
        TemplateSession session;
        session.setUpiId(u"shop@upi"_s);
        QFile file(qEnvironmentVariable("ORVANE_SOURCE_DIR") +
                   u"/tests/data/records/templates.json"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const boost::json::value designs = codec::parse(file.readAll().toStdString());
        std::optional<TemplateModel> design;
        for (const boost::json::value &row : designs.as_array())
            if (row.as_object().at("title").as_string() == title.toStdString())
                design = templateModelFromServer(row.as_object());
        QVERIFY(design);
        QCOMPARE(design->type, u"InvoicePos"_s);

        const Printed printed(print(*design, twoLines()), dots);
        QVERIFY2(printed.ok, qPrintable(printed.error));
        const QList<EscPosPrinter::Output> lines = printed.textLines();
        QList<QStringList> shown;
        for (const EscPosPrinter::Output &line : lines)
            shown.append(Printed::cells(line));
        // The rows in order, whatever the design prints around them.
        QStringList receipt;
        for (const QStringList &cells : shown)
            receipt.append(cells.join(u'|'));
        qsizetype from = 0;
        for (const QStringList &row : rows) {
            from = shown.indexOf(row, from);
            QVERIFY2(from >= 0, qPrintable(row.join(u'|') + u" in\n"_s + receipt.join(u'\n')));
            // A version-1 node left without its border keys reads them as on, which a receipt
            // prints as reversed, turned and underlined text.
            for (const EscPosPrinter::Run &run : lines.at(from).runs)
                QVERIFY2(!run.mode.reverse && !run.mode.turn90 && !run.mode.underline,
                         qPrintable(row.join(u'|')));
        }
        for (const QString &line : printed.lines())
            QVERIFY2(!line.contains(u'$'), qPrintable(line));
    }

    void variableProductOnTheNameLine()
    {
        TemplateSession session;
        sale_model::ItemLine line = saleLine(u"Shirt"_s, 1, 500);
        line.product->isVariable = true;
        ProductVariationModel variation;
        product_variation_model::Variation size;
        VariationModel attribute;
        attribute.name = u"Size"_s;
        size.id = attribute;
        size.value = u"XL"_s;
        variation.variation1 = size;
        line.variationId = variation;
        line.sellLineNote = u"gift wrap"_s;
        sale_model::ItemLine plain = saleLine(u"Cap"_s, 1, 100);
        plain.sellLineNote = u"not shown"_s;
        const Printed printed(
            print(v1Template(u"InvoicePos"_s, {saleTable(true)}), sale({line, plain})));
        QVERIFY2(printed.ok, qPrintable(printed.error));
        QStringList texts;
        for (const EscPosPrinter::Output &l : printed.textLines())
            texts.append(Printed::cells(l).join(u'|'));
        QCOMPARE(texts.mid(2),
                 (QStringList{u"Shirt"_s, u"Size: XL"_s, u"gift wrap"_s, u"1.0|500.00|500.00"_s,
                              u"0"_s, u"Cap"_s, u"1.0|100.00|100.00"_s, u"0"_s}));
    }

    void ticketTables_data()
    {
        QTest::addColumn<bool>("nameLine");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<bool>>("smallFont");
        // Line texts after the header and its rule, the cut's feeds left out.
        QTest::newRow("grid: variation and note under the name, none for an empty variation")
            << false << QStringList{u"Tea|2.0"_s, u"Large"_s, u"less sugar"_s, u"Vada|1.0"_s}
            << QList<bool>{false, true, true, false};
        QTest::newRow("name line: an empty variation is an empty line")
            << true << QStringList{u"Tea"_s,  u"Large"_s, u"less sugar"_s, u"2.0"_s,
                                   u"Vada"_s, QString(),  u"1.0"_s}
            << QList<bool>{false, true, true, false, false, false, false};
    }

    void ticketTables()
    {
        QFETCH(bool, nameLine);
        QFETCH(QStringList, lines);
        QFETCH(QList<bool>, smallFont);
        TemplateSession session;
        const Printed printed(
            printTicket(v1Template(u"KotPos"_s, {ticketTable(nameLine)}, u"Roll58"_s), ticket()),
            384);
        QVERIFY2(printed.ok, qPrintable(printed.error));
        QStringList shown;
        QList<bool> small;
        const QList<EscPosPrinter::Output> outputs = printed.printer.outputs();
        for (qsizetype i = 2; i < outputs.size() - 6; ++i) {
            shown.append(Printed::cells(outputs.at(i)).join(u'|'));
            small.append(!outputs.at(i).runs.isEmpty() && outputs.at(i).runs.first().mode.fontB);
        }
        QCOMPARE(shown, lines);
        QCOMPARE(small, smallFont);
    }

    void taxBlocks_data()
    {
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<QList<QStringList>>("rows");
        const QString rule(64, u'-'); // in font B, as the rows before it
        QTest::newRow("IGST") << u"IGST"_s
                              << QList<QStringList>{
                                     {QString(48, u'-')},
                                     {u"HSN/SAC"_s, u"Taxable"_s, u"IGST"_s, u"SGST"_s, u"Tax"_s},
                                     {rule},
                                     {u"0902(18.0%)"_s, u"1000.00"_s, u"180.00"_s, u"180.00"_s},
                                     {rule},
                                     {u"IGST 18.0%"_s, u"180.0"_s}};
        QTest::newRow("LGST") << u"LGST"_s
                              << QList<QStringList>{
                                     {QString(48, u'-')},
                                     {u"HSN/SAC"_s, u"Taxable"_s, u"CGST"_s, u"SGST"_s, u"Tax"_s},
                                     {rule},
                                     {u"0902(18.0%)"_s, u"1000.00"_s, u"90.00"_s, u"90.00"_s,
                                      u"180.00"_s},
                                     {rule},
                                     {u"CGST 9.0%"_s, u"90.0"_s},
                                     {u"SGST 9.0%"_s, u"90.0"_s}};
        QTest::newRow("VAT") << u"Domestic"_s
                             << QList<QStringList>{
                                    {QString(48, u'-')},
                                    {u"HSN/SAC"_s, u"Taxable"_s, u"VAT"_s, u"SGST"_s, u"Tax"_s},
                                    {rule},
                                    {u"0902(18.0%)"_s, u"1000.00"_s, u"180.00"_s, u"180.00"_s},
                                    {rule},
                                    {u"VAT 18.0%"_s, u"180.0"_s}};
    }

    void taxBlocks()
    {
        QFETCH(QString, gstType);
        QFETCH(QList<QStringList>, rows);
        TemplateSession session;
        const Printed printed(
            print(v1Template(u"InvoicePos"_s, {v1Node(u"taxTable"_s), v1Node(u"taxSummary"_s)}),
                  taxed(gstType)));
        QVERIFY2(printed.ok, qPrintable(printed.error));
        QList<QStringList> shown;
        for (const EscPosPrinter::Output &line : printed.textLines())
            shown.append(Printed::cells(line));
        QCOMPARE(shown, rows);
        // The tax and the summary amounts end at the right edge.
        const EscPosPrinter::Run tax = printed.textLines().at(3).runs.last();
        QVERIFY(tax.x + tax.dots > 576 - 24);
    }

    void goldenStreams_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<ReceiptRun>("run");
        QTest::addColumn<int>("dots");
        QTest::newRow("sale receipt") << u"sale_receipt_roll80"_s << ReceiptRun([] {
            const QList<Node> nodes{
                v1Node(u"text"_s,
                       [](Node &n) {
                           n.value = u"$businessName"_s;
                           n.title = QString();
                           n.fullWidth = true;
                           n.color = u"Center"_s;
                           n.textHeight = u"Size2"_s;
                       }),
                v1Node(u"rowV2"_s,
                       [](Node &n) {
                           n.valuesList = {u"$address1"_s, u"$address2"_s};
                           n.title2 = u", "_s;
                           n.color = u"Center"_s;
                       }),
                v1Node(u"horizontalLine"_s, [](Node &n) { n.title = u"-"_s; }),
                v1Node(u"text"_s,
                       [](Node &n) {
                           n.title = QString();
                           n.value = u"Bill: $invoiceNumber $invoiceNeram"_s;
                       }),
                saleTable(false),
                v1Node(u"horizontalLine"_s, [](Node &n) { n.title = u"="_s; }),
                v1Node(u"row"_s,
                       [](Node &n) {
                           n.children = {column(u"Total ₹"_s, QString(), 6),
                                         column(QString(), u"$totalAmount"_s, 6, u"Right"_s)};
                           n.children[0].fullWidth = true;
                       }),
                v1Node(u"taxTable"_s),
                v1Node(u"taxSummary"_s),
                v1Node(u"qrcode"_s,
                       [](Node &n) {
                           n.value = u"$paymentLink"_s;
                           n.color = u"Center"_s;
                           n.textHeight = u"Size4"_s;
                           n.textWidth = u"QRCorrection M"_s;
                       }),
                v1Node(u"barcode"_s,
                       [](Node &n) {
                           n.value = u"$invoiceNumber"_s;
                           n.color = u"Center"_s;
                       }),
                v1Node(u"verticalSpace"_s, [](Node &n) { n.height = 1; }),
                v1Node(u"text"_s,
                       [](Node &n) {
                           n.title = u"Thank you, visit again"_s;
                           n.color = u"Center"_s;
                       }),
            };
            SaleModel s = twoLines();
            s.gstType = u"LGST"_s;
            s.taxData = taxed(u"LGST"_s).taxData;
            s.finalTotal = 35;
            s.dueAmount = 35;
            return print(v1Template(u"InvoicePos"_s, nodes), s);
        }) << 576;
        QTest::newRow("kitchen ticket") << u"kitchen_ticket_roll58"_s << ReceiptRun([] {
            const QList<Node> nodes{
                v1Node(u"text"_s,
                       [](Node &n) {
                           n.title = QString();
                           n.value = u"KOT $kotNumber"_s;
                           n.fullWidth = true;
                           n.textHeight = u"Size2"_s;
                           n.textWidth = u"Size2"_s;
                       }),
                ticketTable(true),
                v1Node(u"horizontalLine"_s),
                v1Node(u"text"_s,
                       [](Node &n) {
                           n.value = u"$totalQty"_s;
                           n.title = u" items"_s;
                       }),
            };
            return printTicket(v1Template(u"KotPos"_s, nodes, u"Roll58"_s), ticket());
        }) << 384;
    }

    void goldenStreams()
    {
        QFETCH(QString, name);
        QFETCH(ReceiptRun, run);
        QFETCH(int, dots);
        TemplateSession session;
        const QByteArray bytes = run();
        QCOMPARE(spacedHex(bytes), spacedHex(golden(name, bytes)));

        // What the printer makes of it: one job from a reset to one cut after five feeds.
        QVERIFY(bytes.startsWith(reset));
        QVERIFY(bytes.endsWith(cut));
        // A printer that starts in double-byte mode after the reset is taken out of it once,
        // before the first text, and reads every character as one Latin-1 byte.
        const Printed printed(bytes, dots, true);
        QVERIFY2(printed.ok, qPrintable(printed.error));
        QCOMPARE(printed.printer.doubleByteCancels(), 1);
        QCOMPARE(printed.printer.doubleByteCharacters(), 0);
        QCOMPARE(printed.of(EscPosPrinter::Kind::Cut).size(), 1);
        QCOMPARE(printed.printer.ignoredAlignments(), 0);
        if (name.startsWith(u"sale")) {
            const QList<EscPosPrinter::Output> barcodes = printed.of(EscPosPrinter::Kind::Barcode);
            QCOMPARE(barcodes.size(), 1);
            QCOMPARE(barcodes.first().data, QByteArray("{BINV/24:07"));
            QVERIFY(barcodes.first().printed);
            const QList<EscPosPrinter::Output> codes = printed.of(EscPosPrinter::Kind::Qr);
            QCOMPARE(codes.size(), 1);
            QCOMPARE(codes.first().data,
                     QByteArray("upi://pay?pa=shop@upi&pn=MG%20Road&am=35.0&tr=INV_24_07"
                                "&tn=Payment%20against%20Invoice%20No%20INV_24_07&cu=INR"));
            QVERIFY(printed.lines().join(u'\n').contains(u"Total Rs."_s));
        } else {
            QCOMPARE(printed.lines().first(), u"KOT K-12"_s);
            QVERIFY(printed.lines().contains(u"3.00 items"_s));
        }
    }
};

} // namespace receipt_engine_test

using receipt_engine_test::TestInvoicePosHelper;

ORVANE_TEST_MAIN(TestInvoicePosHelper)
#include "tst_invoice_pos_helper.moc"

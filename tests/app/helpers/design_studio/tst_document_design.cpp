#include "../template_helper/document_pages.h"
#include "../template_helper/template_test_support.h"
#include "app/data/models/account_model.h"
#include "app/data/models/transaction_model.h"
#include "app/helpers/design_studio/template_helper/invoice/document_design.h"
#include "app/session/pdf_asset_store.h"
#include "support/fake_server.h"
#include "support/outside_readers.h"
#include "support/test_main.h"

#include <QBuffer>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace document_design_test {

using namespace design_studio;
using namespace design_studio::invoice_v2;
using namespace document_pages;
using namespace pdf_read_back;
using template_test::jobSheetOf;
using template_test::kotOf;
using template_test::purchaseOf;
using template_test::voucherOf;

// A heading and a table of serial numbers: which lines a page lists is read back from them.
constexpr const char *serialTable = R"([
    {"id":"h","type":"text","title":"Heading"},
    {"id":"t","type":"table","children":[
        {"id":"c0","type":"tbHead","title":"No","value":"$sNo","width":1}],
     "tableStyles":[{"id":"hs","type":"headerStyle"},{"id":"is","type":"itemStyle"},
                    {"id":"fs","type":"footerStyle"}]}
])";

TemplateModel templateOf(const QString &type, std::optional<QString> format,
                         const char *json = serialTable)
{
    TemplateModel t;
    t.type = type;
    t.version = 2;
    t.pageFormat = std::move(format);
    t.margin = 10;
    t.widgetLinesV2 = templateWidgetModelsV2FromJson(json);
    return t;
}

template<typename Document>
InvoiceDesign written(TemplateModel t, Document document)
{
    DocumentSnapshot<Document> snapshot;
    snapshot.assets = RenderAssets::fromSession(t.widgetLinesV2, {});
    snapshot.templateModel = std::move(t);
    snapshot.document = std::move(document);
    // Written on a worker, as printing does.
    return writeDesign(std::move(snapshot)).result();
}

// The document of that kind with `count` lines (items, complaints) and the purchase's summary
// rows, written on a worker.
InvoiceDesign designOf(Kind kind, const TemplateModel &t, int count, int summaryRows = 0)
{
    switch (kind) {
    case Kind::invoice: break; // the version-2 invoice takes its own snapshot
    case Kind::jobSheet: return written(t, jobSheetOf(count));
    case Kind::voucher: return written(t, voucherOf(count));
    case Kind::purchase: return written(t, purchaseOf(count, summaryRows));
    case Kind::kot: return written(t, kotOf(count));
    }
    return {};
}

BarcodeItemModel productLabel(const QString &name, const QString &sku, qint64 count)
{
    BarcodeItemModel item;
    item.itemName = name;
    item.sku = sku;
    item.labelCount = count;
    return item;
}

// Each label: the product's name.
constexpr const char *nameLabelNodes =
    R"([{"id":"n","type":"text","title":"","value":"$itemName"}])";

// Each label: the product's name over a Code 128 barcode of its SKU.
constexpr const char *productLabelNodes = R"([
    {"id":"n","type":"text","title":"","value":"$itemName"},
    {"id":"b","type":"barcode","barcodeType":"Code128","value":"$sku","width":80,"height":24}
])";

TemplateModel labelTemplate(const QString &type, std::optional<QString> format, qint64 perPage,
                            qint64 perRow, const char *json = productLabelNodes)
{
    TemplateModel t = templateOf(type, std::move(format), json);
    t.margin.reset();
    t.noOfItemPerPage = perPage;
    t.noOfItemPerRow = perRow;
    return t;
}

QList<BarcodeItemModel> productLabels(int items)
{
    QList<BarcodeItemModel> labels;
    for (int i = 1; i <= items; ++i)
        labels.append(productLabel(u"L%1"_s.arg(i), u"ORV%1"_s.arg(i, 4, 10, QChar(u'0')), 1));
    return labels;
}

// Row by row from the top, left to right within a row (pdftotext may read a grid by columns).
bool readingOrder(const Word &a, const Word &b)
{
    if (qAbs(a.box.top() - b.box.top()) > 2)
        return a.box.top() < b.box.top();
    return a.box.left() < b.box.left();
}

class TestDocumentDesign : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString checked(const InvoiceDesign &result, const QString &name)
    {
        return document_pages::checked(result, m_dir, name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (toolsMissing())
            QSKIP("poppler-utils and qpdf are needed");
        loadPdfAssets();
    }

    void cleanupTestCase() { PdfAssetStore::instance()->reset(); }

    // How each document is cut into pages, what size they are, what ends each page and which
    // lines each page lists.
    void pages_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<std::optional<QString>>("format");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("summaryRows");
        QTest::addColumn<bool>("hsnSummary");
        QTest::addColumn<QSizeF>("size"); // height 0: a roll, as long as its content
        // Per page: "Page i of n|Continued..." for a footer, "continued..." for the mark of a
        // page that more follow, "" for neither.
        QTest::addColumn<QStringList>("ends");
        QTest::addColumn<QList<QList<int>>>("listed"); // per page, the serials of the table

        const QSizeF a4(595.28, 841.89);
        const QSizeF roll80(226.77, 0);
        const QSizeF roll57(161.57, 0);
        const std::optional<QString> A4 = u"A4"_s;

        QTest::newRow("voucher of 10 lines")
            << Kind::voucher << A4 << 10 << 0 << false << a4 << QStringList{u"Page 1 of 1|"_s}
            << QList<QList<int>>{range(1, 10)};
        QTest::newRow("voucher of 11 lines")
            << Kind::voucher << A4 << 11 << 0 << false << a4
            << QStringList{u"Page 1 of 2|Continued..."_s, u"Page 2 of 2|"_s}
            << QList<QList<int>>{range(1, 10), {11}};
        QTest::newRow("voucher without lines")
            << Kind::voucher << A4 << 0 << 0 << false << a4 << QStringList{u"Page 1 of 1|"_s}
            << QList<QList<int>>{{}};
        QTest::newRow("voucher of 25 lines on Roll80")
            << Kind::voucher << std::optional(u"Roll80"_s) << 25 << 0 << false << roll80
            << QStringList{QString()} << QList<QList<int>>{range(1, 25)};
        QTest::newRow("voucher without lines on Roll57")
            << Kind::voucher << std::optional(u"Roll57"_s) << 0 << 0 << false << roll57
            << QStringList{QString()} << QList<QList<int>>{{}};

        const QString more = u"continued..."_s;
        QTest::newRow("purchase of 25 lines and 8 summary rows at 5")
            << Kind::purchase << A4 << 25 << 8 << true << a4
            << QStringList{more, more, more, more, QString()}
            << QList<QList<int>>{range(1, 10), range(11, 20), range(21, 25), {}, {}};
        QTest::newRow("purchase summary not asked for")
            << Kind::purchase << A4 << 5 << 6 << false << a4 << QStringList{QString()}
            << QList<QList<int>>{range(1, 5)};
        QTest::newRow("purchase without lines") << Kind::purchase << A4 << 0 << 0 << false << a4
                                                << QStringList{QString()} << QList<QList<int>>{{}};
        QTest::newRow("purchase on Roll80")
            << Kind::purchase << std::optional(u"Roll80"_s) << 25 << 8 << true << roll80
            << QStringList{QString()} << QList<QList<int>>{range(1, 25)};

        QTest::newRow("ticket of 4 items on Roll57")
            << Kind::kot << std::optional(u"Roll57"_s) << 4 << 0 << false << roll57
            << QStringList{QString()} << QList<QList<int>>{range(1, 4)};
        QTest::newRow("ticket of 25 items on A4 prints on the 80 mm roll")
            << Kind::kot << A4 << 25 << 0 << false << roll80 << QStringList{more, more, QString()}
            << QList<QList<int>>{range(1, 10), range(11, 20), range(21, 25)};
        QTest::newRow("ticket without a format or items")
            << Kind::kot << std::optional<QString>() << 0 << 0 << false << roll80
            << QStringList{QString()} << QList<QList<int>>{{}};

        QTest::newRow("job sheet of 12 complaints at 10")
            << Kind::jobSheet << A4 << 12 << 0 << false << a4 << QStringList{QString(), QString()}
            << QList<QList<int>>{range(1, 10), range(11, 12)};
        QTest::newRow("job sheet without complaint")
            << Kind::jobSheet << A4 << 0 << 0 << false << a4 << QStringList{QString()}
            << QList<QList<int>>{{1}};
        QTest::newRow("job sheet on Roll80")
            << Kind::jobSheet << std::optional(u"Roll80"_s) << 3 << 0 << false << roll80
            << QStringList{QString()} << QList<QList<int>>{range(1, 3)};
    }

    void pages()
    {
        QFETCH(Kind, kind);
        QFETCH(std::optional<QString>, format);
        QFETCH(int, count);
        QFETCH(int, summaryRows);
        QFETCH(bool, hsnSummary);
        QFETCH(QSizeF, size);
        QFETCH(QStringList, ends);
        QFETCH(QList<QList<int>>, listed);
        TemplateModel t = templateOf(typeOf(kind), format);
        t.isHsnSummary = hsnSummary;
        t.hsnLinePerPage = 5;
        const InvoiceDesign result = designOf(kind, t, count, summaryRows);
        QVERIFY2(result.ok(), qPrintable(result.error));
        const QString path = checked(result, u"pages.pdf"_s);
        QVERIFY(!path.isEmpty());

        const QList<QSizeF> sizes = pageSizes(path);
        QCOMPARE(sizes.size(), ends.size());
        compareSizes(sizes, size);
        if (QTest::currentTestFailed())
            return;
        const QStringList texts = pagesText(path);
        QCOMPARE(texts.size(), listed.size());
        for (qsizetype i = 0; i < texts.size(); ++i) {
            QVERIFY2(texts[i].contains(u"Heading"_s), qPrintable(texts[i]));
            QCOMPARE(serials(texts[i]), listed[i]);
        }
        compareEnds(texts, ends);
    }

    // "continued..." sits at the right edge of the content, under the page's nodes.
    void continuedAtTheRight()
    {
        const InvoiceDesign result =
            designOf(Kind::purchase, templateOf(u"PurchaseVoucher"_s, u"A4"_s), 11);
        const QString path = checked(result, u"continued.pdf"_s);
        QVERIFY2(!path.isEmpty(), qPrintable(result.error));
        const QList<QList<Word>> pages = pageWords(path);
        QCOMPARE(pages.size(), 2);
        const auto mark = std::find_if(pages[0].cbegin(), pages[0].cend(),
                                       [](const Word &w) { return w.text == u"continued..."_s; });
        QVERIFY(mark != pages[0].cend());
        QVERIFY2(qAbs(mark->box.right() - (595.28 - 10)) < 1.5,
                 qPrintable(QString::number(mark->box.right())));
        const auto heading = std::find_if(pages[0].cbegin(), pages[0].cend(),
                                          [](const Word &w) { return w.text == u"Heading"_s; });
        QVERIFY(heading != pages[0].cend() && heading->box.top() < mark->box.top());
    }

    // Where a roll page's content starts and ends across: the roll formats keep 25 points more
    // on the right, except a job sheet and a ticket cut into pages, which have `margin` all
    // round.
    void rollMargins_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("right"); // margin at the right, points

        QTest::newRow("voucher on Roll80") << Kind::voucher << u"Roll80"_s << 226.77 << 35.0;
        QTest::newRow("purchase on Roll57") << Kind::purchase << u"Roll57"_s << 161.57 << 35.0;
        QTest::newRow("ticket on Roll57") << Kind::kot << u"Roll57"_s << 161.57 << 35.0;
        QTest::newRow("ticket paged on the 80 mm roll") << Kind::kot << u"A4"_s << 226.77 << 10.0;
        QTest::newRow("job sheet on Roll80") << Kind::jobSheet << u"Roll80"_s << 226.77 << 10.0;
    }

    void rollMargins()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, format);
        QFETCH(double, width);
        QFETCH(double, right);
        const TemplateModel t = templateOf(typeOf(kind), format, leftAndRight);
        const InvoiceDesign result = designOf(kind, t, 1);
        const QString path = checked(result, u"margins.pdf"_s);
        QVERIFY2(!path.isEmpty(), qPrintable(result.error));
        const QList<QList<Word>> pages = pageWords(path);
        QCOMPARE(pages.size(), 1);
        const QHash<QString, QRectF> boxes = boxesOf(pages[0]);
        QVERIFY(boxes.contains(u"LEFT"_s) && boxes.contains(u"RIGHT"_s));
        QVERIFY2(qAbs(boxes[u"LEFT"_s].left() - 10) < 1.5,
                 qPrintable(QString::number(boxes[u"LEFT"_s].left())));
        QVERIFY2(qAbs(boxes[u"RIGHT"_s].right() - (width - right)) < 1.5,
                 qPrintable(QString::number(boxes[u"RIGHT"_s].right())));
    }

    // Labels per page and page sizes: the item repeated by its count, sheets filled up with
    // empty cells, rolls and unbounded "Custom" pages holding everything.
    void labelPages_data()
    {
        QTest::addColumn<std::optional<QString>>("format");
        QTest::addColumn<qint64>("perPage");
        QTest::addColumn<qint64>("perRow");
        QTest::addColumn<QList<qint64>>("counts");         // per item
        QTest::addColumn<std::optional<double>>("margin"); // mm
        QTest::addColumn<QSizeF>("size");                  // height 0: unbounded
        QTest::addColumn<QList<QStringList>>("labels");    // per page, in reading order

        auto names = [](int first, int last) {
            QStringList list;
            for (int i = first; i <= last; ++i)
                list << u"L%1"_s.arg(i);
            return list;
        };
        const QSizeF a4(595.28, 841.89);
        QTest::newRow("counts 2, 0 and 1")
            << std::optional(u"A6"_s) << qint64(4) << qint64(1) << QList<qint64>{2, 0, 1}
            << std::optional<double>() << QSizeF(297.64, 419.53)
            << QList<QStringList>{{u"L1"_s, u"L1"_s, u"L3"_s}};
        QList<qint64> seventy(70, 1);
        QTest::newRow("70 labels at 65 a page in rows of 5")
            << std::optional(u"A4"_s) << qint64(65) << qint64(5) << seventy
            << std::optional<double>() << a4 << QList<QStringList>{names(1, 65), names(66, 70)};
        QTest::newRow("130 labels fill two sheets")
            << std::optional(u"A4"_s) << qint64(65) << qint64(5) << QList<qint64>(130, 1)
            << std::optional<double>() << a4 << QList<QStringList>{names(1, 65), names(66, 130)};
        // 7 labels in rows of 2 on 80 mm less 2 and 27 mm: four rows of 25.5 mm squares.
        QTest::newRow("Roll80, 7 labels in rows of 2")
            << std::optional(u"Roll80"_s) << qint64(1) << qint64(2) << QList<qint64>(7, 1)
            << std::optional<double>(2) << QSizeF(226.77, 106 * pdf::mm)
            << QList<QStringList>{names(1, 7)};
        QTest::newRow("Roll58 prints on a 58 mm roll")
            << std::optional(u"Roll58"_s) << qint64(1) << qint64(1) << QList<qint64>(2, 1)
            << std::optional<double>() << QSizeF(164.41, 0) << QList<QStringList>{names(1, 2)};
        QTest::newRow("Custom, 10 labels at 4 a page")
            << std::optional(u"Custom"_s) << qint64(4) << qint64(2) << QList<qint64>(10, 1)
            << std::optional<double>() << QSizeF(100 * pdf::mm, 60 * pdf::mm)
            << QList<QStringList>{names(1, 4), names(5, 8), names(9, 10)};
    }

    void labelPages()
    {
        QFETCH(std::optional<QString>, format);
        QFETCH(qint64, perPage);
        QFETCH(qint64, perRow);
        QFETCH(QList<qint64>, counts);
        QFETCH(std::optional<double>, margin);
        QFETCH(QSizeF, size);
        QFETCH(QList<QStringList>, labels);
        TemplateModel t = labelTemplate(u"Barcode"_s, format, perPage, perRow, nameLabelNodes);
        t.pageWidth = 100;
        t.height = 60;
        t.aspectRatio = 0.5;
        t.margin = margin;
        QList<BarcodeItemModel> items = productLabels(int(counts.size()));
        for (qsizetype i = 0; i < counts.size(); ++i)
            items[i].labelCount = counts[i];
        const InvoiceDesign result = written(t, items);
        const QString path = checked(result, u"labels.pdf"_s);
        QVERIFY2(!path.isEmpty(), qPrintable(result.error));

        const QList<QSizeF> sizes = pageSizes(path);
        QCOMPARE(sizes.size(), labels.size());
        compareSizes(sizes, size);
        if (QTest::currentTestFailed())
            return;
        const QList<QList<Word>> pages = pageWords(path);
        QCOMPARE(pages.size(), labels.size());
        for (qsizetype p = 0; p < pages.size(); ++p) {
            QList<Word> words = pages[p];
            std::stable_sort(words.begin(), words.end(), readingOrder);
            QStringList read;
            for (const Word &w : words)
                read << w.text;
            QCOMPARE(read, labels[p]);
        }
    }

    // The labels of a page that is not full take the first cells, the rest stay empty: the
    // second sheet's five labels make its first row, and each label stands centred in its cell.
    void lastSheetStartsAtTheTop()
    {
        const TemplateModel t = labelTemplate(u"Barcode"_s, u"A4"_s, 65, 5, nameLabelNodes);
        const InvoiceDesign result = written(t, productLabels(70));
        const QString path = checked(result, u"sheet.pdf"_s);
        QVERIFY2(!path.isEmpty(), qPrintable(result.error));
        const QList<QList<Word>> pages = pageWords(path);
        QCOMPARE(pages.size(), 2);
        QList<Word> last = pages[1];
        QCOMPARE(last.size(), 5);
        std::stable_sort(last.begin(), last.end(), readingOrder);
        const double cell = 595.28 / 5;
        for (qsizetype i = 0; i < last.size(); ++i) {
            const Word &w = last[i];
            QVERIFY2(w.box.top() < 841.89 / 13, qPrintable(w.text));
            // A word's box takes in its glyphs' side bearings: within 3 points of the centre.
            QVERIFY2(qAbs(w.box.center().x() - (i + 0.5) * cell) < 3,
                     qPrintable(w.text + u" at "_s + QString::number(w.box.center().x())));
        }
    }

    // Every label's barcode scans as its own item's code.
    void labelBarcodesScan()
    {
        if (scannersMissing())
            QSKIP("pdftoppm and zbarimg are needed");
        const QList<BarcodeItemModel> items = productLabels(70);
        const InvoiceDesign result = written(labelTemplate(u"Barcode"_s, u"A4"_s, 65, 5), items);
        const QString path = checked(result, u"barcodes.pdf"_s);
        QVERIFY2(!path.isEmpty(), qPrintable(result.error));
        QString error;
        const QStringList scanned = scannedCodes(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList codes;
        for (const BarcodeItemModel &item : items)
            codes << item.sku;
        QCOMPARE(scanned, codes);
    }

    // Job-sheet labels show their own job sheet, and the "Custom" gaps are millimetres as for
    // product labels: 100 mm in two columns 5 mm apart puts the second label's centre 52.5 mm
    // to the right of the first's.
    void jobSheetLabels()
    {
        TemplateModel t = labelTemplate(u"JobSheetLabel"_s, u"Custom"_s, 4, 2,
                                        R"([{"id":"n","type":"text","value":"$jobSheetNo"}])");
        t.pageWidth = 100;
        t.isHeightInfinity = true;
        t.horizontalPadding = 5;
        t.verticalPadding = 10;
        JobSheetModel first;
        first.jobSheetNo = u"JS-1"_s;
        JobSheetModel second;
        second.jobSheetNo = u"JS-2"_s;
        const InvoiceDesign result =
            written(t, QList<BarcodeJobSheetModel>{{1, first}, {0, first}, {2, second}});
        const QString path = checked(result, u"job-labels.pdf"_s);
        QVERIFY2(!path.isEmpty(), qPrintable(result.error));
        const QList<QList<Word>> pages = pageWords(path);
        QCOMPARE(pages.size(), 1);
        QList<Word> words = pages[0];
        QCOMPARE(words.size(), 3);
        std::stable_sort(words.begin(), words.end(), readingOrder);
        QCOMPARE(words[0].text, u"JS-1"_s);
        QCOMPARE(words[1].text, u"JS-2"_s);
        QCOMPARE(words[2].text, u"JS-2"_s);
        const double cell = 47.5 * pdf::mm;
        QVERIFY2(qAbs(words[0].box.center().x() - cell / 2) < 3,
                 qPrintable(QString::number(words[0].box.center().x())));
        const double across = words[1].box.center().x() - words[0].box.center().x();
        QVERIFY2(qAbs(across - 52.5 * pdf::mm) < 3, qPrintable(QString::number(across)));
        // The rows: a cell as high as it is wide, then the 10 mm gap.
        const double down = words[2].box.top() - words[0].box.top();
        QVERIFY2(qAbs(down - cell - 10 * pdf::mm) < 1.5, qPrintable(QString::number(down)));
    }

    // What cannot be printed says why and gives no file.
    void errors_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("labelCount");
        QTest::addColumn<QString>("error");

        const QByteArray badLine(R"([{"id":"c","type":"container","fixed":true,"children":[
            {"id":"l","type":"horizontalLine","width":2,"color":"black"}]}])");
        for (const QString &type :
             {u"JobSheet"_s, u"Voucher"_s, u"PurchaseVoucher"_s, u"KOT"_s, u"Barcode"_s})
            QTest::addRow("colour that does not parse, %s", qPrintable(type))
                << type << badLine << qint64(1) << u"\"horizontalLine\" node: \"color\""_s;
        QTest::newRow("no label to print") << u"Barcode"_s << QByteArray(productLabelNodes)
                                           << qint64(0) << u"There is nothing to print"_s;
    }

    void errors()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, json);
        QFETCH(qint64, labelCount);
        QFETCH(QString, error);
        TemplateModel t = templateOf(type, u"A4"_s, json.constData());
        InvoiceDesign result;
        if (type == u"Barcode"_s)
            result = written(t, QList<BarcodeItemModel>{productLabel(u"A"_s, u"1"_s, labelCount)});
        else if (type == u"JobSheet"_s)
            result = designOf(Kind::jobSheet, t, 1);
        else if (type == u"Voucher"_s)
            result = designOf(Kind::voucher, t, 1);
        else if (type == u"PurchaseVoucher"_s)
            result = designOf(Kind::purchase, t, 1);
        else
            result = designOf(Kind::kot, t, 1);
        QVERIFY(!result.ok());
        QVERIFY(result.bytes.isEmpty());
        QVERIFY2(result.error.contains(error), qPrintable(result.error));
    }

    // Each builder fetches the template's pictures and draws them, the ticket excepted: its
    // printer takes no pictures, so nothing is fetched and its image nodes draw nothing.
    void pictures_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("job sheet") << u"JobSheet"_s << true;
        QTest::newRow("voucher") << u"Voucher"_s << true;
        QTest::newRow("purchase") << u"PurchaseVoucher"_s << true;
        QTest::newRow("ticket") << u"KOT"_s << false;
        QTest::newRow("product labels") << u"Barcode"_s << true;
        QTest::newRow("job-sheet labels") << u"JobSheetLabel"_s << true;
    }

    void pictures()
    {
        QFETCH(QString, type);
        QFETCH(bool, drawn);
        if (QStandardPaths::findExecutable(u"pdfimages"_s).isEmpty())
            QSKIP("pdfimages is not installed");
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        picture.save(&png, "PNG");
        FakeServer server;
        QVERIFY(server.start());
        const QString route = u"files/pictures/%1/logo.png"_s.arg(type.toLower());
        server.on(u"GET"_s, route, {200, png.data(), "image/png"});
        const QString url = server.baseUrl() + u"/"_s + route;
        const QString json = uR"re([
            {"id":"a","type":"image","valueType":"External Url","value":"%1","width":40,"height":40},
            {"id":"t","type":"text","title":"after the picture"}])re"_s.arg(url);
        TemplateModel t = templateOf(type, u"A4"_s, json.toUtf8().constData());
        t.noOfItemPerPage = 1;
        t.externalImages = {ExternalImage{url, u"Shop"_s, std::nullopt}};

        InvoiceDesign result;
        if (type == u"JobSheet"_s)
            result = QCoro::waitFor(getJobSheetTemplate(t, jobSheetOf(1)));
        else if (type == u"Voucher"_s)
            result = QCoro::waitFor(getVoucherTemplate(t, voucherOf(1)));
        else if (type == u"PurchaseVoucher"_s)
            result = QCoro::waitFor(getPurchaseTemplate(t, purchaseOf(1, 0)));
        else if (type == u"KOT"_s)
            result = QCoro::waitFor(getKotTemplate(t, kotOf(1)));
        else if (type == u"Barcode"_s)
            result = QCoro::waitFor(getBarcodeTemplate(t, productLabels(1)));
        else
            result = QCoro::waitFor(
                getJobSheetLabelTemplate(t, QList<BarcodeJobSheetModel>{{1, jobSheetOf(1)}}));
        const QString path = checked(result, u"pictures.pdf"_s);
        QVERIFY2(!path.isEmpty(), qPrintable(result.error));
        QVERIFY(pagesText(path).join(QString()).contains(u"after the picture"_s));
        const QStringList images = QString::fromUtf8(tool(u"pdfimages"_s, {u"-list"_s, path}).out)
                                       .split(u'\n', Qt::SkipEmptyParts)
                                       .mid(2); // the heading and its rule
        QCOMPARE(images.size(), drawn ? 1 : 0);
        QCOMPARE(!server.requests().isEmpty(), drawn);
    }
};

} // namespace document_design_test

using document_design_test::TestDocumentDesign;

ORVANE_TEST_MAIN(TestDocumentDesign)
#include "tst_document_design.moc"

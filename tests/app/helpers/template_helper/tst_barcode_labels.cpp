#include "app/helpers/template_helper/barcode/barcode_template.h"
#include "app/helpers/template_helper/template_dispatch.h"
#include "app/helpers/template_helper/template_helper.h"
#include "document_pages.h"
#include "support/test_main.h"

#include <QCoro/QCoroTask>
#include <QMarginsF>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace barcode_labels_test {

using namespace document_pages;
using namespace pdf_read_back;
using design_studio::LabelSheet;
using design_studio::invoice_v2::InvoiceDesign;

constexpr double mm = 72.0 / 25.4;

// A label of its name and sale price over its SKU's Code 128, as shops design them.
constexpr const char *nameAndCode = R"([
    {"id":"t","type":"text","title":"","value":"$itemName $salePrice"},
    {"id":"b","type":"barcode","value":"$sku","width":120,"height":40,"topBorder":false}])";

TemplateModel labelTemplate(const QString &format, std::optional<qint64> perPage,
                            std::optional<qint64> perRow, const char *json = nameAndCode)
{
    TemplateModel t;
    t.type = u"Barcode"_s;
    t.pageFormat = format;
    t.noOfItemPerPage = perPage;
    t.noOfItemPerRow = perRow;
    t.widgetLines = templateWidgetModelsFromJson(json);
    return t;
}

TemplateModel custom(bool endless, std::optional<qint64> perPage)
{
    TemplateModel t = labelTemplate(u"Custom"_s, perPage, 2);
    t.pageWidth = 100;
    t.height = 50;
    t.isHeightInfinity = endless;
    return t;
}

BarcodeItemModel item(const QString &name, const QString &sku, double price, qint64 count)
{
    BarcodeItemModel i;
    i.itemName = name;
    i.sku = sku;
    i.salePrice = price;
    i.labelCount = count;
    return i;
}

class TestBarcodeLabels : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        loadPdfAssets();
    }

    // Which label goes into which cell of which page, on what paper with what margins: paper
    // paddings are millimetres, roll and "Custom" lengths points; only paper pages are topped up
    // with empty cells (-1).
    void sheets_data()
    {
        QTest::addColumn<TemplateModel>("t");
        QTest::addColumn<QList<qint64>>("counts");
        QTest::addColumn<QList<QList<qsizetype>>>("pages");
        QTest::addColumn<QSizeF>("paper"); // a height of 0: as long as its content
        QTest::addColumn<QMarginsF>("margins");

        TemplateModel a4 = labelTemplate(u"A4"_s, 4, 2);
        a4.horizontalPadding = 5;
        a4.verticalPadding = 10;
        const QMarginsF a4Margins(5 * mm, 10 * mm, 5 * mm, 10 * mm);
        QTest::newRow("A4: the second page topped up")
            << a4 << QList<qint64>{3, 2} << QList<QList<qsizetype>>{{0, 0, 0, 1}, {1, -1, -1, -1}}
            << QSizeF(595.28, 841.89) << a4Margins;
        QTest::newRow("A4: exactly a page")
            << a4 << QList<qint64>{0, 4} << QList<QList<qsizetype>>{{1, 1, 1, 1}}
            << QSizeF(595.28, 841.89) << a4Margins;
        QTest::newRow("an unknown paper is A4")
            << labelTemplate(u"Letter"_s, 2, 1) << QList<qint64>{1}
            << QList<QList<qsizetype>>{{0, -1}} << QSizeF(595.28, 841.89) << QMarginsF();
        QTest::newRow("A6") << labelTemplate(u"A6"_s, 2, 1) << QList<qint64>{3}
                            << QList<QList<qsizetype>>{{0, 0}, {0, -1}} << QSizeF(297.64, 419.53)
                            << QMarginsF();

        TemplateModel roll = labelTemplate(u"Roll80"_s, std::nullopt, 2);
        roll.margin = 10;
        QTest::newRow("Roll80: one page, the right margin 25 points wider")
            << roll << QList<qint64>{3, 2} << QList<QList<qsizetype>>{{0, 0, 0, 1, 1}}
            << QSizeF(226.77, 0) << QMarginsF(10, 10, 35, 10);
        QTest::newRow("Roll58: a 58 mm roll")
            << labelTemplate(u"Roll58"_s, 4, 1) << QList<qint64>{2}
            << QList<QList<qsizetype>>{{0, 0}} << QSizeF(58 * mm, 0) << QMarginsF(0, 0, 25, 0);

        TemplateModel endless = custom(true, 3);
        endless.margin = 4;
        QTest::newRow("Custom endless: one page")
            << endless << QList<qint64>{7} << QList<QList<qsizetype>>{QList<qsizetype>(7, 0)}
            << QSizeF(100 * mm, 0) << QMarginsF(4, 4, 4, 4);
        QTest::newRow("Custom pages: the last not topped up")
            << custom(false, 3) << QList<qint64>{5, 2}
            << QList<QList<qsizetype>>{{0, 0, 0}, {0, 0, 1}, {1}} << QSizeF(100 * mm, 50 * mm)
            << QMarginsF();
        QTest::newRow("Custom without a count a page: one each")
            << custom(false, std::nullopt) << QList<qint64>{2} << QList<QList<qsizetype>>{{0}, {0}}
            << QSizeF(100 * mm, 50 * mm) << QMarginsF();
    }

    void sheets()
    {
        QFETCH(TemplateModel, t);
        QFETCH(QList<qint64>, counts);
        QFETCH(QList<QList<qsizetype>>, pages);
        QFETCH(QSizeF, paper);
        QFETCH(QMarginsF, margins);
        const template_v1::BarcodeSheet laidOut = template_v1::barcodeSheet(t, counts);
        QVERIFY2(laidOut.error.isEmpty(), qPrintable(laidOut.error));
        const LabelSheet &sheet = laidOut.sheet;
        QCOMPARE(sheet.pages, pages);
        QVERIFY2(qAbs(sheet.format.width - paper.width()) < 0.01,
                 qPrintable(QString::number(sheet.format.width)));
        if (paper.height() > 0)
            QVERIFY2(qAbs(sheet.format.height - paper.height()) < 0.01,
                     qPrintable(QString::number(sheet.format.height)));
        else
            QVERIFY(sheet.format.isRoll());
        const QMarginsF m = sheet.format.margins;
        QVERIFY2(
            qAbs(m.left() - margins.left()) < 0.001 && qAbs(m.top() - margins.top()) < 0.001 &&
                qAbs(m.right() - margins.right()) < 0.001 &&
                qAbs(m.bottom() - margins.bottom()) < 0.001,
            qPrintable(u"%1 %2 %3 %4"_s.arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom())));
    }

    // "Custom" cells: the template's aspect ratio is width over height, its gaps points.
    void customCells()
    {
        TemplateModel t = custom(true, 1);
        t.margin = 10;
        t.aspectRatio = 2;
        t.horizontalPadding = 8;
        t.verticalPadding = 6;
        const template_v1::BarcodeSheet laidOut = template_v1::barcodeSheet(t, {4});
        QVERIFY2(laidOut.error.isEmpty(), qPrintable(laidOut.error));
        QCOMPARE(laidOut.sheet.columnGap, 8.0);
        QCOMPARE(laidOut.sheet.rowGap, 6.0);
        const QSizeF cell = laidOut.sheet.cellSize(4);
        const double width = (100 * mm - 20 - 8) / 2;
        QVERIFY2(qAbs(cell.width() - width) < 0.001, qPrintable(QString::number(cell.width())));
        QVERIFY2(qAbs(cell.height() - width / 2) < 0.001,
                 qPrintable(QString::number(cell.height())));
    }

    // What cannot be laid out is refused with a message naming what is missing, before any page
    // is drawn: nothing to print, a template without nodes, a count that lays nothing out.
    void refused_data()
    {
        QTest::addColumn<TemplateModel>("t");
        QTest::addColumn<QList<qint64>>("counts");
        QTest::addColumn<QString>("named");
        const TemplateModel a4 = labelTemplate(u"A4"_s, 4, 2);
        QTest::newRow("no item") << a4 << QList<qint64>{} << u"no label"_s;
        QTest::newRow("every count 0") << a4 << QList<qint64>{0, 0} << u"no label"_s;
        QTest::newRow("no nodes") << labelTemplate(u"A4"_s, 4, 2, "[]") << QList<qint64>{1}
                                  << u"no design"_s;
        QTest::newRow("A4 without a count a page") << labelTemplate(u"A4"_s, std::nullopt, 2)
                                                   << QList<qint64>{1} << u"No of Item Per Page"_s;
        QTest::newRow("A5 with 0 a page")
            << labelTemplate(u"A5"_s, 0, 2) << QList<qint64>{1} << u"No of Item Per Page"_s;
        QTest::newRow("Custom with 0 a page")
            << custom(false, 0) << QList<qint64>{1} << u"No of Item Per Page"_s;
        QTest::newRow("0 a row") << labelTemplate(u"Roll80"_s, 4, 0) << QList<qint64>{1}
                                 << u"No of Item Per Row"_s;
        TemplateModel noWidth = custom(true, 1);
        noWidth.pageWidth.reset();
        QTest::newRow("Custom without a width") << noWidth << QList<qint64>{1} << u"width"_s;
        TemplateModel noHeight = custom(false, 1);
        noHeight.height.reset();
        QTest::newRow("bounded Custom without a height")
            << noHeight << QList<qint64>{1} << u"height"_s;
    }

    void refused()
    {
        QFETCH(TemplateModel, t);
        QFETCH(QList<qint64>, counts);
        QFETCH(QString, named);
        QList<BarcodeItemModel> items;
        for (const qint64 count : counts)
            items.append(item(u"Tea"_s, u"TEA1"_s, 10, count));
        const InvoiceDesign result = QCoro::waitFor(TemplateHelper::getTemplate(t, items));
        QVERIFY(!result.ok());
        QVERIFY(result.bytes.isEmpty());
        QVERIFY2(result.error.contains(named, Qt::CaseInsensitive), qPrintable(result.error));
    }

    // The printed A4 sheet read back: two pages of the paper's size, each label's name and price
    // with two decimals in grid order, the empty cells blank, and every barcode scanning as its
    // item's code; a label without a code still shows its texts. A name holding a
    // placeholder is printed as typed: the values are filled in one pass.
    void printedSheet()
    {
        if (toolsMissing())
            QSKIP("pdfinfo, pdftotext and qpdf are needed");
        TemplateModel t = labelTemplate(u"A4"_s, 4, 2);
        t.horizontalPadding = 10;
        t.verticalPadding = 10;
        const QList<BarcodeItemModel> items{item(u"Tea"_s, u"TEA1"_s, 12.5, 3),
                                            item(u"Vada $sku"_s, u"VADA2"_s, 100, 1),
                                            item(u"Loose"_s, QString(), 7, 1)};
        const InvoiceDesign result = QCoro::waitFor(TemplateHelper::getTemplate(t, items));
        const QString path = checked(result, m_dir, u"sheet.pdf"_s);
        QVERIFY(!path.isEmpty());
        compareSizes(pageSizes(path), QSizeF(595.28, 841.89));
        QCOMPARE(pageSizes(path).size(), 2);
        QList<QStringList> labels;
        for (const QString &page : pagesText(path)) {
            QStringList lines;
            for (const QString &line : page.split(u'\n', Qt::SkipEmptyParts))
                for (const QString &part : line.split(u"  "_s, Qt::SkipEmptyParts))
                    if (!part.simplified().isEmpty())
                        lines << part.simplified();
            labels << lines;
        }
        QCOMPARE(labels, (QList<QStringList>{{u"Tea 12.50"_s, u"Tea 12.50"_s, u"Tea 12.50"_s,
                                              u"Vada $sku 100.00"_s},
                                             {u"Loose 7.00"_s}}));

        if (scannersMissing())
            QSKIP("pdftoppm and zbarimg are needed");
        QString error;
        const QStringList scanned = scannedCodes(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // zbarimg reports a symbol repeated within one picture once.
        QCOMPARE(scanned, (QStringList{u"TEA1"_s, u"VADA2"_s}));
    }
};

} // namespace barcode_labels_test

using barcode_labels_test::TestBarcodeLabels;

ORVANE_TEST_MAIN(TestBarcodeLabels)
#include "tst_barcode_labels.moc"

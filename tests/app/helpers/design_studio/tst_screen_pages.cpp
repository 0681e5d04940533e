#include "app/helpers/design_studio/template_helper/screen/screen_pages.h"
#include "app/helpers/design_studio/utils/get_template.h"
#include "preview_probe.h"
#include "support/test_main.h"

#include "../template_helper/pdf_read_back.h"
#include "../template_helper/template_test_support.h"

#include <QCoroTask>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace screen_pages_test {

using namespace design_studio;
using namespace preview_probe;

TemplateModel pageTemplate(const QString &type, std::optional<QString> format,
                           const QByteArray &nodes)
{
    TemplateModel t;
    t.type = type;
    t.version = 2;
    t.pageFormat = std::move(format);
    t.widgetLinesV2 = templateWidgetModelsV2FromJson(nodes.toStdString());
    return t;
}

// A title, the item table and a closing text that shows on the last page only.
const QByteArray invoiceNodes = R"([
    {"id":"t","type":"text","title":"Invoice","value":"$invoiceNumber"},
    {"id":"tb","type":"table","children":[
        {"id":"c1","type":"tbHead","title":"No","value":"$sNo","width":1},
        {"id":"c2","type":"tbHead","title":"Item","value":"$itemName","width":4}],
     "tableStyles":[]},
    {"id":"f","type":"flexible","fixed":false,
     "children":[{"id":"e","type":"text","title":"Thank you"}]}])";

SaleModel saleOf(int lines)
{
    QList<sale_model::ItemLine> items;
    for (int i = 1; i <= lines; ++i)
        items.append(template_test::saleLine(u"Item %1"_s.arg(i), 1, 10));
    return template_test::sale(items);
}

int tableRows(const pdf::ElementPtr &page)
{
    const auto table = first<pdf::Table>(page);
    // Header, lines, filler and totals.
    return table ? int(table->rows.size()) - 3 : -1;
}

BarcodeItemModel label(const QString &name, qint64 count)
{
    BarcodeItemModel item;
    item.itemName = name;
    item.sku = name.toUpper();
    item.labelCount = count;
    return item;
}

class TestScreenPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    void documentPages_data()
    {
        QTest::addColumn<std::optional<QString>>("format");
        QTest::addColumn<std::optional<qint64>>("perPage");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<int>>("rows"); // item rows of each page
        QTest::addColumn<double>("width");    // of the sheet in a 1000 wide view
        QTest::addColumn<double>("height");   // 0: as high as its content
        const std::optional<qint64> none;
        QTest::newRow("25 lines, 10 a page")
            << std::optional(u"A4"_s) << none << 25 << QList<int>{10, 10, 5} << 970.0 << 950.0;
        QTest::newRow("A5 shows as A4")
            << std::optional(u"A5"_s) << none << 11 << QList<int>{10, 1} << 970.0 << 950.0;
        QTest::newRow("15 at 15") << std::optional(u"A4"_s) << std::optional<qint64>(15) << 15
                                  << QList<int>{15} << 970.0 << 950.0;
        QTest::newRow("16 at 15") << std::optional(u"A4"_s) << std::optional<qint64>(15) << 16
                                  << QList<int>{15, 1} << 970.0 << 950.0;
        QTest::newRow("0 a page is read as 10")
            << std::optional<QString>() << std::optional<qint64>(0) << 12 << QList<int>{10, 2}
            << 970.0 << 950.0;
        // A document without lines prints its header and totals on one page.
        QTest::newRow("no lines") << std::optional(u"A4"_s) << none << 0 << QList<int>{0} << 970.0
                                  << 950.0;
        // A roll prints every line, and what the last page carries.
        QTest::newRow("Roll80") << std::optional(u"Roll80"_s) << none << 25 << QList<int>{25}
                                << 400.0 << 0.0;
        QTest::newRow("Roll57") << std::optional(u"Roll57"_s) << none << 25 << QList<int>{25}
                                << 350.0 << 0.0;
        QTest::newRow("Roll58 pages")
            << std::optional(u"Roll58"_s) << none << 12 << QList<int>{10, 2} << 970.0 << 950.0;
    }

    void documentPages()
    {
        QFETCH(std::optional<QString>, format);
        QFETCH(std::optional<qint64>, perPage);
        QFETCH(int, lines);
        QFETCH(QList<int>, rows);
        QFETCH(double, width);
        QFETCH(double, height);
        template_test::TemplateSession session;
        TemplateModel t = pageTemplate(u"Invoice"_s, format, invoiceNodes);
        t.itemLinePerPage = perPage;
        const PreviewPages pages = getScreenInvoiceDesign(t, saleOf(lines));
        QCOMPARE(int(pages.size()), rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList shown = texts(pages.at(size_t(i)));
            QCOMPARE(tableRows(pages.at(size_t(i))), rows.at(i));
            const bool last = i + 1 == rows.size();
            QCOMPARE(shown.contains(u"continued..."_s), !last);
            QCOMPARE(shown.contains(u"Thank you"_s), last);
            const auto sheet = sheetOf(pages.at(size_t(i)));
            QVERIFY(sheet);
            QCOMPARE(sheet->size().width(), width);
            if (height > 0)
                QCOMPARE(sheet->size().height(), height);
        }
    }

    // The roll counts its lines from the first and closes with the whole sale's totals.
    void rollListsEveryLine()
    {
        template_test::TemplateSession session;
        const TemplateModel t = pageTemplate(u"Invoice"_s, u"Roll80"_s, invoiceNodes);
        const PreviewPages pages = getScreenInvoiceDesign(t, saleOf(25));
        const auto table = first<pdf::Table>(pages.front());
        QCOMPARE(rowTexts(*table, 25).first(), u"25"_s);
        QVERIFY(!texts(pages.front()).contains(u"Page 1 Total"_s));
    }

    void documentKinds_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("seen");
        QTest::newRow("purchase") << u"PurchaseVoucher"_s << 2 << u"Purchase"_s;
        QTest::newRow("voucher") << u"Voucher"_s << 2 << u"Payee 12"_s;
        QTest::newRow("ticket") << u"KOT"_s << 2 << u"Dish 12"_s;
        // One page whatever the paper, listing the complaints as it prints them.
        QTest::newRow("job sheet") << u"JobSheet"_s << 1 << u"fault 3"_s;
    }

    void documentKinds()
    {
        QFETCH(QString, type);
        QFETCH(int, pages);
        QFETCH(QString, seen);
        template_test::TemplateSession session;
        const TemplateModel t = pageTemplate(type, u"Roll58"_s, R"([
            {"id":"t","type":"text","title":"Purchase"},
            {"id":"tb","type":"table","children":[
                {"id":"c1","type":"tbHead","title":"No","value":"$sNo","width":1},
                {"id":"c2","type":"tbHead","title":"Name","value":"$itemName","width":4},
                {"id":"c3","type":"tbHead","title":"Payee","value":"$payee","width":4}],
             "tableStyles":[]}])");
        const PreviewPages shown = getScreenTemplate(t, [&]() -> PrintDocument {
            if (type == u"PurchaseVoucher"_s)
                return template_test::purchaseOf(12, 0);
            if (type == u"Voucher"_s)
                return template_test::voucherOf(12);
            if (type == u"KOT"_s)
                return template_test::kotOf(12);
            return template_test::jobSheetOf(3);
        }());
        QCOMPARE(int(shown.size()), pages);
        QStringList all;
        for (const auto &page : shown)
            all += texts(page);
        QVERIFY2(all.contains(seen), qPrintable(all.join(u", "_s)));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QList<int>>("cells");  // labels and empty boxes of each page
        QTest::addColumn<QList<int>>("labels"); // drawn labels of each page
        QTest::newRow("A4, 4 a sheet") << u"A4"_s << QList<int>{4, 4} << QList<int>{4, 3};
        QTest::newRow("Roll57, one sheet") << u"Roll57"_s << QList<int>{7} << QList<int>{7};
        QTest::newRow("Roll58, none") << u"Roll58"_s << QList<int>{} << QList<int>{};
    }

    void labels()
    {
        QFETCH(QString, format);
        QFETCH(QList<int>, cells);
        QFETCH(QList<int>, labels);
        template_test::TemplateSession session;
        TemplateModel t = pageTemplate(
            u"Barcode"_s, format, R"([{"id":"n","type":"text","title":"","value":"$itemName"}])");
        t.noOfItemPerPage = 4;
        t.noOfItemPerRow = 2;
        t.width = 38;
        t.height = 25;
        // Three of one, none of another, four of a third: seven labels.
        const PreviewPages pages = getScreenBarcodeTemplate(
            t, {label(u"Pen"_s, 3), label(u"Cap"_s, 0), label(u"Ink"_s, 4)});
        QCOMPARE(int(pages.size()), cells.size());
        QStringList names;
        for (int i = 0; i < cells.size(); ++i) {
            const auto grid = first<preview::Grid>(pages.at(size_t(i)));
            QVERIFY(grid);
            QCOMPARE(int(grid->cells.size()), cells.at(i));
            const QStringList shown = texts(pages.at(size_t(i)));
            QCOMPARE(int(shown.size()), labels.at(i));
            names += shown;
        }
        if (!names.isEmpty())
            QCOMPARE(names, (QStringList{u" Pen"_s, u" Pen"_s, u" Pen"_s, u" Ink"_s, u" Ink"_s,
                                         u" Ink"_s, u" Ink"_s}));
        if (format == u"A4"_s) {
            // The sheet is filled up with an empty box of the label's size.
            const auto grid = first<preview::Grid>(pages.back());
            const auto filler = std::dynamic_pointer_cast<pdf::Box>(grid->cells.back());
            QCOMPARE(filler->width, std::optional(38.0));
            QCOMPARE(filler->height, std::optional(25.0));
        }
    }

    void customLabels()
    {
        template_test::TemplateSession session;
        TemplateModel t =
            pageTemplate(u"JobSheetLabel"_s, u"Custom"_s,
                         R"([{"id":"n","type":"text","title":"","value":"$jobSheetNo"}])");
        t.width = 38;
        t.height = 25;
        const PreviewPages pages = getScreenJobSheetLabelTemplate(
            t, {BarcodeJobSheetModel(2, template_test::jobSheetOf(1))});
        QCOMPARE(pages.size(), size_t(2));
        for (const auto &page : pages) {
            const auto sheet = sheetOf(page);
            QVERIFY(sheet);
            QCOMPARE(sheet->size(), QSizeF(304, 125));
            QCOMPARE(texts(page), QStringList{u" JS-7"_s});
        }
    }

    void screenDispatch_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("pages");
        QTest::newRow("invoice") << u"Invoice"_s << 1;
        QTest::newRow("receipt types have a preview of their own") << u"InvoicePos"_s << 0;
        QTest::newRow("unknown type") << u"Poster"_s << 0;
        QTest::newRow("a purchase given a sale") << u"PurchaseVoucher"_s << 0;
    }

    void screenDispatch()
    {
        QFETCH(QString, type);
        QFETCH(int, pages);
        template_test::TemplateSession session;
        const TemplateModel t = pageTemplate(type, u"A4"_s, invoiceNodes);
        QCOMPARE(int(getScreenTemplate(t, saleOf(2)).size()), pages);
    }

    void printTypeByTemplateType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("customer");
        QTest::newRow("Invoice") << u"Invoice"_s << true;
        QTest::newRow("InvoicePos") << u"InvoicePos"_s << false;
        QTest::newRow("KotPos") << u"KotPos"_s << false;
        QTest::newRow("unknown") << u"Poster"_s << false;
    }

    void printTypeByTemplateType()
    {
        QFETCH(QString, type);
        QFETCH(bool, customer);
        template_test::TemplateSession session;
        const TemplateModel t = pageTemplate(
            type, u"A4"_s, R"([{"id":"t","type":"text","title":"Copy:","value":"$printType"}])");
        const invoice_v2::InvoiceDesign design =
            QCoro::waitFor(getTemplate(t, PrintDocument(saleOf(1))));
        QVERIFY2(design.ok(), qPrintable(design.error));
        QTemporaryDir dir;
        const QString path = dir.filePath(u"copy.pdf"_s);
        QVERIFY(pdf_read_back::saved(design.bytes, path));
        const QString text = pdf_read_back::pagesText(path).join(u'\n');
        QCOMPARE(text.contains(u"Copy: customer"_s), customer);
        QVERIFY(text.contains(u"Copy:"_s));
    }

    // The preview reads as the print does: its texts, in the order they paint, come in that order
    // in what pdftotext finds in the PDF of the same template and sale.
    void previewReadsAsThePrint()
    {
        template_test::TemplateSession session;
        const TemplateModel t = pageTemplate(u"Invoice"_s, u"A4"_s, R"([
            {"id":"t","type":"text","title":"Invoice","value":"$invoiceNumber"},
            {"id":"r","type":"row","xAlignment":"SpaceBetween","children":[
                {"id":"a","type":"text","title":"Sold by","value":"$businessName"},
                {"id":"b","type":"text","title":"Total","value":"$totalAmount"}]},
            {"id":"tb","type":"table","children":[
                {"id":"c1","type":"tbHead","title":"No","value":"$sNo","width":1},
                {"id":"c2","type":"tbHead","title":"Item","value":"$itemName","width":4},
                {"id":"c3","type":"tbHead","title":"Qty","value":"$quantity","width":1},
                {"id":"c4","type":"tbHead","title":"Amount","value":"$totalAmount","width":2}],
             "tableStyles":[]}])");
        const SaleModel sale = saleOf(4);
        const PreviewPages pages = getScreenTemplate(t, sale);
        QCOMPARE(pages.size(), size_t(1));
        const invoice_v2::InvoiceDesign design =
            QCoro::waitFor(getTemplate(t, PrintDocument(sale)));
        QVERIFY2(design.ok(), qPrintable(design.error));
        QTemporaryDir dir;
        const QString path = dir.filePath(u"invoice.pdf"_s);
        QVERIFY(pdf_read_back::saved(design.bytes, path));
        const QString printed = pdf_read_back::pagesText(path).join(u'\n').simplified();
        qsizetype from = 0;
        for (const QString &text : texts(pages.front())) {
            const qsizetype at = printed.indexOf(text.simplified(), from);
            QVERIFY2(at >= 0,
                     qPrintable(u"\"%1\" not after %2 in: %3"_s.arg(text).arg(from).arg(printed)));
            from = at + text.simplified().size();
        }
    }

    void wrongDocumentPrintsNothing()
    {
        template_test::TemplateSession session;
        const TemplateModel t = pageTemplate(u"Voucher"_s, u"A4"_s, invoiceNodes);
        const invoice_v2::InvoiceDesign design =
            QCoro::waitFor(getTemplate(t, PrintDocument(saleOf(1))));
        QVERIFY(!design.ok());
        QVERIFY(design.bytes.isEmpty());
        QVERIFY(design.error.contains(u"voucher"_s));
    }
};

} // namespace screen_pages_test

using screen_pages_test::TestScreenPages;
ORVANE_TEST_MAIN(TestScreenPages)
#include "tst_screen_pages.moc"

#include "app/helpers/template_helper/preview_documents.h"
#include "legacy_designer_double.h"
#include "support/test_main.h"
#include "template_test_support.h"

#include "../design_studio/preview_probe.h"

#include <QRegularExpression>

#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace legacy_preview_documents_test {

using namespace preview_probe;
using TemplateHelper::PreviewDocument;
using TemplateHelper::PrintDocument;

using template_test::legacyTemplate;
using template_test::saleOfItems;

// A title, the line table without tax or totals, and a text that only the last page carries.
const QByteArray pageNodes = R"([
    {"id":"t","type":"text","title":"Statement"},
    {"id":"tb","type":"table","fullWidth":false,"fullHeight":false,"bottomBorder":false,
     "children":[
        {"id":"c1","type":"tbHead","title":"No","value":"$sNo","width":1},
        {"id":"c2","type":"tbHead","title":"Name","value":"$itemName","width":4},
        {"id":"c3","type":"tbHead","title":"Payee","value":"$payee","width":4}]},
    {"id":"f","type":"flexible","children":[{"id":"e","type":"text","title":"Closing words"}]}])";

PurchaseModel purchaseNamed(int lines)
{
    PurchaseModel purchase = template_test::purchaseOf(lines, 0);
    for (int i = 0; i < lines; ++i) {
        ProductModel product;
        product.name = u"Stock %1"_s.arg(i + 1);
        (*purchase.itemLines)[i].product = product;
    }
    return purchase;
}

PrintDocument documentOf(const QString &type, int lines)
{
    if (type == u"PurchaseVoucher"_s)
        return purchaseNamed(lines);
    if (type == u"Voucher"_s)
        return template_test::voucherOf(lines);
    if (type == u"JobSheet"_s)
        return template_test::jobSheetOf(lines);
    return saleOfItems(lines);
}

// The line rows of a page's table, each its number and its name (the item's, or the payee's on
// a voucher): the header, the closing row of a voucher and the rows under the lines have none.
QStringList lineNames(const pdf::ElementPtr &page)
{
    static const QRegularExpression named(u"^(Item|Stock|Payee) \\d+$"_s);
    const auto table = first<pdf::Table>(page);
    QStringList names;
    if (!table)
        return names;
    for (size_t row = 1; row < table->rows.size(); ++row) {
        const QStringList cells = rowTexts(*table, row);
        const QString name = cells.at(1).startsWith(u'$') ? cells.at(2) : cells.at(1);
        if (named.match(name).hasMatch())
            names.append(cells.at(0) + u' ' + name);
    }
    return names;
}

class TestLegacyPreviewDocuments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { legacy_designer::DesignerDouble::open(); }
    void cleanup() { Container::reset(); }

    void sheets_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<std::optional<qint64>>("perPage");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<int>>("rows"); // line rows of each sheet
        const std::optional<qint64> none;
        QTest::newRow("25 invoice lines") << u"Invoice"_s << none << 25 << QList<int>{10, 10, 5};
        QTest::newRow("exactly 10") << u"Invoice"_s << none << 10 << QList<int>{10};
        QTest::newRow("9 voucher lines at 4")
            << u"Voucher"_s << std::optional<qint64>(4) << 9 << QList<int>{4, 4, 1};
        QTest::newRow("12 purchase lines at 5")
            << u"PurchaseVoucher"_s << std::optional<qint64>(5) << 12 << QList<int>{5, 5, 2};
        // Mended: 0 lines a page would divide by zero; the PDFs take 10.
        QTest::newRow("0 a page reads as 10")
            << u"Invoice"_s << std::optional<qint64>(0) << 25 << QList<int>{10, 10, 5};
        // Mended: the PDF prints a document without lines on one page.
        QTest::newRow("no lines") << u"Invoice"_s << none << 0 << QList<int>{0};
        QTest::newRow("a voucher without lines") << u"Voucher"_s << none << 0 << QList<int>{0};
    }

    void sheets()
    {
        QFETCH(QString, type);
        QFETCH(std::optional<qint64>, perPage);
        QFETCH(int, lines);
        QFETCH(QList<int>, rows);
        template_test::TemplateSession session;
        TemplateModel t = legacyTemplate(type, u"A4"_s, pageNodes);
        t.itemLinePerPage = perPage;
        const PreviewDocument preview =
            TemplateHelper::getPreviewTemplate(t, documentOf(type, lines));
        QVERIFY(preview.ok());
        QCOMPARE(int(preview.pages.size()), rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            const pdf::ElementPtr &page = preview.pages.at(size_t(i));
            const bool last = i + 1 == rows.size();
            const QStringList shown = texts(page);
            QCOMPARE(lineNames(page).size(), rows.at(i));
            QCOMPARE(shown.contains(u"continued..."_s), !last);
            QCOMPARE(shown.contains(u"Closing words"_s), last);
            const auto sheet = sheetOf(page);
            QVERIFY(sheet);
            QCOMPARE(sheet->size().height(), 950.0);
            QCOMPARE(sheet->size().width(), 970.0);
        }
    }

    // Each sheet lists its own slice, numbered from 1.
    void secondSheetListsItsSlice()
    {
        template_test::TemplateSession session;
        const PreviewDocument preview = TemplateHelper::getPreviewTemplate(
            legacyTemplate(u"Invoice"_s, u"A4"_s, pageNodes), saleOfItems(25));
        QCOMPARE(lineNames(preview.pages.at(1)).first(), u"1 Item 11"_s);
        QCOMPARE(lineNames(preview.pages.at(1)).last(), u"10 Item 20"_s);
    }

    // Mended: the roll lists every line and shows what only the last page carries, as the roll
    // prints them.
    void rolls_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("purchase on Roll57")
            << u"PurchaseVoucher"_s << u"Roll57"_s << 350.0 << u"30 Stock 30"_s;
        QTest::newRow("invoice on Roll80")
            << u"Invoice"_s << u"Roll80"_s << 400.0 << u"30 Item 30"_s;
        QTest::newRow("voucher on Roll80")
            << u"Voucher"_s << u"Roll80"_s << 400.0 << u"30 Payee 30"_s;
    }

    void rolls()
    {
        QFETCH(QString, type);
        QFETCH(QString, format);
        QFETCH(double, width);
        QFETCH(QString, lastLine);
        template_test::TemplateSession session;
        const PreviewDocument preview = TemplateHelper::getPreviewTemplate(
            legacyTemplate(type, format, pageNodes), documentOf(type, 30));
        QCOMPARE(int(preview.pages.size()), 1);
        const pdf::ElementPtr &strip = preview.pages.front();
        const QStringList names = lineNames(strip);
        QCOMPARE(names.size(), 30);
        QCOMPARE(names.last(), lastLine);
        QVERIFY(texts(strip).contains(u"Closing words"_s));
        QVERIFY(!texts(strip).contains(u"continued..."_s));
        QCOMPARE(sheetOf(strip)->size().width(), width);
    }

    void margins_data()
    {
        QTest::addColumn<std::optional<double>>("margin");
        QTest::addColumn<double>("inside");
        QTest::newRow("margin 0: flush with the sheet") << std::optional<double>(0) << 0.0;
        QTest::newRow("no margin: 15") << std::optional<double>() << 15.0;
        QTest::newRow("margin 24") << std::optional<double>(24) << 24.0;
    }

    void margins()
    {
        QFETCH(std::optional<double>, margin);
        QFETCH(double, inside);
        template_test::TemplateSession session;
        TemplateModel t = legacyTemplate(u"Invoice"_s, u"A4"_s, pageNodes);
        t.margin = margin;
        const PreviewDocument preview = TemplateHelper::getPreviewTemplate(t, saleOfItems(3));
        const pdf::ElementPtr &page = preview.pages.front();
        const auto sheet = sheetOf(page);
        QCOMPARE(sheet->padding, QMarginsF(inside, inside, inside, inside));
        // The sheet stands 15 inside the preview's background whatever the margin.
        QCOMPARE(std::dynamic_pointer_cast<pdf::Box>(page)->margin, QMarginsF(15, 15, 15, 15));
        QCOMPARE(page->size().height(), 950.0 + 30);
    }

    void jobSheetIsOneSheet()
    {
        template_test::TemplateSession session;
        const PreviewDocument preview = TemplateHelper::getPreviewTemplate(
            legacyTemplate(u"JobSheet"_s, u"Roll80"_s,
                           R"([{"id":"j","type":"text","title":"","value":"$jobSheetNo"}])"),
            template_test::jobSheetOf(4));
        QCOMPARE(int(preview.pages.size()), 1);
        QCOMPARE(sheetOf(preview.pages.front())->size().height(), 950.0);
        QCOMPARE(texts(preview.pages.front()), QStringList{u"JS-7"_s});
    }

    void typesWithoutPages_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<PrintDocument>("document");
        QTest::newRow("KOT") << u"KOT"_s << PrintDocument(template_test::kotOf(3));
        QTest::newRow("receipt") << u"InvoicePos"_s << PrintDocument(saleOfItems(3));
        QTest::newRow("kitchen roll") << u"KotPos"_s << PrintDocument(template_test::kotOf(3));
        QTest::newRow("job-sheet label")
            << u"JobSheetLabel"_s << PrintDocument(QList<BarcodeJobSheetModel>());
        QTest::newRow("no type") << QString() << PrintDocument(saleOfItems(3));
    }

    void typesWithoutPages()
    {
        QFETCH(QString, type);
        QFETCH(PrintDocument, document);
        template_test::TemplateSession session;
        TemplateModel t = legacyTemplate(type, u"A4"_s, pageNodes);
        if (type.isEmpty())
            t.type.reset();
        const PreviewDocument preview = TemplateHelper::getPreviewTemplate(t, document);
        QVERIFY(preview.ok());
        QVERIFY(preview.pages.empty());
    }

    // Version-1 labels, each item's as often as its count: sheets of their count of square cells
    // a page (the last filled up with empty boxes), one roll of every label, a box a label on
    // "Custom"; an unknown paper shows none; no label, or a sheet that does not say how many a
    // page holds, is refused.
    void labels_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<std::optional<qint64>>("perPage");
        QTest::addColumn<QList<qint64>>("counts");
        QTest::addColumn<QList<int>>("cells"); // of each page
        QTest::addColumn<int>("blanks");       // on the last page
        QTest::addColumn<bool>("refused");
        const std::optional<qint64> four(4);
        QTest::newRow("A4, 3 and 2 at 4 a page")
            << u"A4"_s << four << QList<qint64>{3, 2} << QList<int>{4, 4} << 3 << false;
        QTest::newRow("A5, exactly a page")
            << u"A5"_s << four << QList<qint64>{4} << QList<int>{4} << 0 << false;
        QTest::newRow("Roll80") << u"Roll80"_s << std::optional<qint64>() << QList<qint64>{3, 2}
                                << QList<int>{5} << 0 << false;
        QTest::newRow("Custom, a box a label")
            << u"Custom"_s << std::optional<qint64>() << QList<qint64>{2, 1} << QList<int>{1, 1, 1}
            << 0 << false;
        QTest::newRow("Roll58") << u"Roll58"_s << four << QList<qint64>{2} << QList<int>{} << 0
                                << false;
        QTest::newRow("no label") << u"A4"_s << four << QList<qint64>{0} << QList<int>{} << 0
                                  << true;
        QTest::newRow("A4 of no count a page")
            << u"A4"_s << std::optional<qint64>() << QList<qint64>{2} << QList<int>{} << 0 << true;
    }
    void labels()
    {
        QFETCH(QString, format);
        QFETCH(std::optional<qint64>, perPage);
        QFETCH(QList<qint64>, counts);
        QFETCH(QList<int>, cells);
        QFETCH(int, blanks);
        QFETCH(bool, refused);
        template_test::TemplateSession session;
        TemplateModel t = legacyTemplate(u"Barcode"_s, format,
                                         R"([{"id":"n","type":"text","value":"$itemName"},)"
                                         R"({"id":"p","type":"text","value":"MRP $mrpPrice"}])");
        t.noOfItemPerPage = perPage;
        t.noOfItemPerRow = 2;
        t.width = 38;
        t.height = 25;
        QList<BarcodeItemModel> items;
        for (qsizetype i = 0; i < counts.size(); ++i) {
            BarcodeItemModel item;
            item.itemName = u"Label %1"_s.arg(i + 1);
            item.mrpPrice = 12.5;
            item.labelCount = counts.at(i);
            items.append(item);
        }
        const PreviewDocument preview = TemplateHelper::getPreviewTemplate(t, items);
        QCOMPARE(preview.ok(), !refused);
        QCOMPARE(int(preview.pages.size()), int(cells.size()));
        QStringList shown;
        for (size_t page = 0; page < preview.pages.size(); ++page) {
            const auto grid = first<preview::Grid>(preview.pages.at(page));
            QVERIFY(grid);
            QCOMPARE(int(grid->cells.size()), cells.at(int(page)));
            shown += texts(preview.pages.at(page));
        }
        if (!preview.pages.empty()) {
            const auto last = first<preview::Grid>(preview.pages.back());
            QCOMPARE(
                int(std::count_if(last->cells.cbegin(), last->cells.cend(),
                                  [](const pdf::ElementPtr &c) { return texts(c).isEmpty(); })),
                blanks);
            // Each label's own name and price, as often as it was asked for.
            qint64 labels = 0;
            for (const qint64 count : counts)
                labels += count;
            QVERIFY2(shown.count(u"MRP 12.50"_s) == int(labels), qPrintable(shown.join(u'|')));
            QCOMPARE(shown.count(u"Label 1"_s), int(counts.first()));
        }
    }

    // The designer keeps what it showed: no pages, and the reason.
    void wrongDocument()
    {
        template_test::TemplateSession session;
        const PreviewDocument preview = TemplateHelper::getPreviewTemplate(
            legacyTemplate(u"Invoice"_s, u"A4"_s, pageNodes), template_test::voucherOf(2));
        QVERIFY(!preview.ok());
        QVERIFY(preview.pages.empty());
        QCOMPARE(preview.error, u"A \"Invoice\" template prints a sale, not a voucher"_s);
    }
};

} // namespace legacy_preview_documents_test

using legacy_preview_documents_test::TestLegacyPreviewDocuments;
ORVANE_TEST_MAIN(TestLegacyPreviewDocuments)
#include "tst_legacy_preview_documents.moc"

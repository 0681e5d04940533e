#include "app/helpers/template_helper/preview_documents.h"
#include "app/helpers/template_helper/preview_tables.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_helper/value_helper/get_values_purchase_vouher.h"
#include "legacy_designer_double.h"
#include "support/test_main.h"
#include "template_test_support.h"

#include "../design_studio/preview_probe.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace legacy_preview_tables_test {

using namespace preview_probe;
using TemplateHelper::PreviewAssets;

// No, item and amount columns; `more` adds keys to the table node (styles, flags).
TemplateWidgetModel tableNode(const QByteArray &more = {})
{
    return templateWidgetModelFromJson(
        QByteArray(R"({"id":"tb","type":"table",)" + more + R"("children":[
        {"id":"c1","type":"tbHead","title":"No","value":"$sNo","width":1},
        {"id":"c2","type":"tbHead","title":"Item","value":"$itemName","width":4,"xAlignment":"Left"},
        {"id":"c3","type":"tbHead","title":"Amount","value":"$totalAmount","width":2,
         "xAlignment":"Right"}]})")
            .toStdString());
}

using template_test::saleOfItems;

std::shared_ptr<pdf::Table> saleTable(const TemplateWidgetModel &node, const SaleModel &sale,
                                      int pageIndex, int pageCount, bool lastItemPage,
                                      const QString &format = u"A4"_s, double filler = 0)
{
    return std::dynamic_pointer_cast<pdf::Table>(
        TemplateHelper::getPreviewProductTable(node, sale, pageIndex, 10, pageCount, format, filler,
                                               lastItemPage, PreviewAssets::fromTemplate({node})));
}

QColor textColour(const pdf::Table &table, size_t row, size_t cell = 0)
{
    return first<pdf::Text>(table.rows.at(row).cells.at(cell).child)->style.color;
}

bool hasEdges(const pdf::Decoration &d)
{
    return d.left || d.top || d.right || d.bottom;
}

class TestLegacyPreviewTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { legacy_designer::DesignerDouble::open(); }
    void cleanup() { Container::reset(); }

    // The designer's defaults: white header and footer texts on white, black items, no edges.
    void withoutStyles()
    {
        template_test::TemplateSession session;
        const auto table =
            saleTable(tableNode(R"("fullHeight":true,)"), saleOfItems(2), 0, 1, true);
        QCOMPARE(table->rows.size(), size_t(5)); // header, 2 lines, tax or filler, footer
        const QColor white(Qt::white);
        QCOMPARE(textColour(*table, 0), white);
        QCOMPARE(table->rows.at(0).decoration.fill, white);
        QCOMPARE(textColour(*table, 1), QColor(Qt::black));
        QCOMPARE(table->rows.at(1).decoration.fill, white);
        QCOMPARE(textColour(*table, 4), white);
        QCOMPARE(table->rows.at(4).decoration.fill, white);
        for (const pdf::TableRow &row : table->rows)
            QVERIFY(!hasEdges(row.decoration));
        // Header padding 10, item padding 2.
        QCOMPARE(table->rows.at(0).cells.at(0).padding, QMarginsF(10, 10, 10, 10));
        QCOMPARE(table->rows.at(1).cells.at(0).padding, QMarginsF(2, 2, 2, 2));
    }

    // Style nodes from JSON draw every edge the designer did not switch off; an item row's left
    // edge is a point wide and white unless coloured.
    void edges()
    {
        template_test::TemplateSession session;
        const auto table = saleTable(tableNode(R"("tableStyles":[
            {"id":"h","type":"headerStyle","boarderColor":"0x000000FF","boarderWidth":2},
            {"id":"i","type":"itemStyle","boarderWidth":3},
            {"id":"f","type":"footerStyle"}],)"),
                                     saleOfItems(1), 0, 1, true);
        const pdf::Decoration &header = table->rows.at(0).decoration;
        QCOMPARE(header.top->color, QColor(0, 0, 255));
        QCOMPARE(header.left->width, 2.0);
        const pdf::Decoration &item = table->rows.at(1).decoration;
        QCOMPARE(item.top->width, 3.0);
        QCOMPARE(item.top->color, QColor(Qt::black));
        QCOMPARE(item.left->width, 1.0);
        QCOMPARE(item.left->color, QColor(Qt::white));
    }

    void rowPattern_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("colours"); // of rows 1 to 5, A or B
        QTest::newRow("Odd Row") << u"Odd Row"_s << u"ABABA"_s;
        QTest::newRow("Even Row") << u"Even Row"_s << u"BABAB"_s;
        QTest::newRow("All Row") << u"All Row"_s << u"AAAAA"_s;
        QTest::newRow("any other") << u"odd row"_s << u"AAAAA"_s;
    }

    // Every page starts the pattern again at row 1.
    void rowPattern()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, colours);
        template_test::TemplateSession session;
        const TemplateWidgetModel node = tableNode(
            R"("tableStyles":[{"id":"h","type":"headerStyle"},{"id":"i","type":"itemStyle",
                "yAlignment":")" +
            pattern.toUtf8() + R"(","fillColor":"0x00FF0000","xAlignment":"0x0000FF00"},
                {"id":"f","type":"footerStyle"}],)");
        const SaleModel sale = saleOfItems(15);
        for (const int page : {0, 1}) {
            const auto table = saleTable(node, sale, page, 2, page == 1);
            for (int row = 1; row <= 5; ++row)
                QCOMPARE(table->rows.at(size_t(row)).decoration.fill,
                         colours.at(row - 1) == u'A' ? QColor(255, 0, 0) : QColor(0, 255, 0));
        }
    }

    // The second of three pages lists lines 11 to 20 numbered 1 to 10, and the page's totals.
    void pageSlice()
    {
        template_test::TemplateSession session;
        const auto table =
            saleTable(tableNode(R"("fullHeight":true,)"), saleOfItems(25), 1, 3, false);
        QCOMPARE(rowTexts(*table, 1), (QStringList{u"1"_s, u"Item 11"_s, u"10.00"_s}));
        QCOMPARE(rowTexts(*table, 10), (QStringList{u"10"_s, u"Item 20"_s, u"10.00"_s}));
        QCOMPARE(rowTexts(*table, 12).at(1), u"Page 2 Total"_s);
        const auto last =
            saleTable(tableNode(R"("fullHeight":true,)"), saleOfItems(25), 2, 3, true);
        QCOMPARE(rowTexts(*last, 7).at(1), u"Total"_s);
    }

    void taxRow_data()
    {
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<bool>("showTax");
        QTest::addColumn<bool>("lastItemPage");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("LGST, Show Tax, last page")
            << u"LGST"_s << true << true
            << QStringList{QString(), u"CGST @9.0%|SGST @9.0%"_s, u"45.00|45.00"_s};
        QTest::newRow("no GST type")
            << QString() << true << true << QStringList{QString(), QString(), QString()};
        QTest::newRow("without Show Tax")
            << u"LGST"_s << false << true << QStringList{QString(), QString(), QString()};
        QTest::newRow("not the last page")
            << u"LGST"_s << true << false << QStringList{QString(), QString(), QString()};
    }

    void taxRow()
    {
        QFETCH(QString, gstType);
        QFETCH(bool, showTax);
        QFETCH(bool, lastItemPage);
        QFETCH(QStringList, row);
        template_test::TemplateSession session;
        SaleModel sale = saleOfItems(2);
        sale.gstType = gstType;
        sale.taxData = sale_model::TaxData();
        sale.taxData->taxLines = {{u"CGST"_s, 45.0, 9.0}, {u"SGST"_s, 45.0, 9.0}};
        const auto table =
            saleTable(tableNode(showTax ? R"("bottomBorder":true,)" : R"("bottomBorder":false,)"),
                      sale, 0, 1, lastItemPage);
        QCOMPARE(rowTexts(*table, 3), row);
    }

    // The row under the lines when it shows no tax: none on a roll, the filler on the last
    // page, 100 on the others.
    void filler_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<double>("filler");
        QTest::addColumn<double>("height");
        QTest::newRow("roll") << u"Roll80"_s << 0 << 46.0 << 0.0;
        QTest::newRow("last page") << u"A4"_s << 1 << 46.0 << 46.0;
        QTest::newRow("an earlier page") << u"A4"_s << 0 << 46.0 << 100.0;
        QTest::newRow("a negative filler") << u"A4"_s << 1 << -69.0 << 0.0;
    }

    void filler()
    {
        QFETCH(QString, format);
        QFETCH(int, pageIndex);
        QFETCH(double, filler);
        QFETCH(double, height);
        template_test::TemplateSession session;
        const auto table = saleTable(tableNode(R"("bottomBorder":false,)"), saleOfItems(2),
                                     pageIndex, 2, pageIndex == 1, format, filler);
        // The row before the footer.
        const auto box = std::dynamic_pointer_cast<pdf::Box>(
            table->rows.at(table->rows.size() - 2).cells.at(1).child);
        QCOMPARE(box->height.value_or(-1), height);
    }

    void linesUnderTheName_data()
    {
        QTest::addColumn<bool>("variable");
        QTest::addColumn<QString>("nameCell");
        QTest::newRow("variable") << true << u"Shirt|Size: L|gift wrap"_s;
        QTest::newRow("not variable: the note only") << false << u"Shirt|gift wrap"_s;
    }

    void linesUnderTheName()
    {
        QFETCH(bool, variable);
        QFETCH(QString, nameCell);
        template_test::TemplateSession session;
        const SaleModel sale = template_test::sale({template_test::variableLine(variable)});
        const auto table = saleTable(tableNode(R"("tableStyles":[{"id":"h","type":"headerStyle"},
                {"id":"i","type":"itemStyle","Size":12},{"id":"f","type":"footerStyle"}],)"),
                                     sale, 0, 1, true);
        const QStringList row = rowTexts(*table, 1);
        QCOMPARE(row.at(1), nameCell);
        QCOMPARE(row.at(2), u"500.00"_s);
        const auto under = all<pdf::Text>(table->rows.at(1).cells.at(1).child);
        QCOMPARE(under.back()->style.size, 10.0);
        QCOMPARE(under.back()->align, pdf::TextAlign::left);
    }

    void footerAndGrid_data()
    {
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<bool>("footer");
        QTest::addColumn<bool>("grid");
        QTest::newRow("both") << QByteArray(R"("fullHeight":true,"fullWidth":true,)") << true
                              << true;
        QTest::newRow("no footer, no grid")
            << QByteArray(R"("fullHeight":false,"fullWidth":false,)") << false << false;
    }

    void footerAndGrid()
    {
        QFETCH(QByteArray, flags);
        QFETCH(bool, footer);
        QFETCH(bool, grid);
        template_test::TemplateSession session;
        const auto table = saleTable(tableNode(flags), saleOfItems(2), 0, 1, true);
        QCOMPARE(table->lines.has_value(), grid);
        table->layout(pdf::Constraints{0, 600, 0, pdf::infinity});
        QCOMPARE(table->rowHeights().back() > 0, footer);
    }

    void voucher_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("payee");       // of the second line
        QTest::addColumn<QStringList>("closing"); // no, payee, debit, credit; empty: none
        // A payment names the account paid, any other voucher the account money came from.
        QTest::newRow("payment") << u"payment"_s << u"Payee 2"_s
                                 << QStringList{u"1"_s, u"Cash"_s, QString(), u"20.00"_s};
        QTest::newRow("receipt") << u"receipt"_s << u"Cash"_s
                                 << QStringList{u"1"_s, u"Cash"_s, u"20.00"_s, QString()};
        QTest::newRow("Journal") << u"Journal"_s << u"Cash"_s << QStringList();
    }

    void voucher()
    {
        QFETCH(QString, type);
        QFETCH(QString, payee);
        QFETCH(QStringList, closing);
        template_test::TemplateSession session;
        VoucherModel voucher = template_test::voucherOf(2);
        voucher.type = type;
        voucher.finalTotal = 20;
        const TemplateWidgetModel node = templateWidgetModelFromJson(R"({"id":"tb","type":"table",
            "tableStyles":[{"id":"h","type":"headerStyle"},{"id":"i","type":"itemStyle",
                "yAlignment":"Odd Row","fillColor":"0x00FF0000","xAlignment":"0x0000FF00"},
                {"id":"f","type":"footerStyle"}],
            "children":[{"id":"c1","type":"tbHead","title":"No","value":"$sNo","width":1},
                {"id":"c2","type":"tbHead","title":"Payee","value":"$payee","width":3},
                {"id":"c3","type":"tbHead","title":"Debit","value":"$debitAmount","width":1},
                {"id":"c4","type":"tbHead","title":"Credit","value":"$creditAmount","width":1}]})");
        const auto table =
            std::dynamic_pointer_cast<pdf::Table>(TemplateHelper::getPreviewProductTableVoucher(
                node, voucher, 0, 10, u"A5"_s, PreviewAssets::fromTemplate({node})));
        QCOMPARE(table->rows.size(), size_t(closing.isEmpty() ? 3 : 4));
        QCOMPARE(rowTexts(*table, 2).mid(0, 2), (QStringList{u"2"_s, payee}));
        if (closing.isEmpty())
            return;
        QCOMPARE(rowTexts(*table, 3), closing);
        // The closing row wears row 1's colour.
        QCOMPARE(table->rows.at(2).decoration.fill, QColor(0, 255, 0));
        QCOMPARE(table->rows.at(3).decoration.fill, QColor(255, 0, 0));
    }

    void taxSummary_data()
    {
        QTest::addColumn<bool>("split");
        QTest::addColumn<QStringList>("entry");
        QTest::addColumn<QStringList>("totals");
        QTest::newRow("split") << true
                               << QStringList{u"0902"_s,  u"1000.00"_s, u"9.0%"_s,  u"90.00"_s,
                                              u"9.00%"_s, u"90.00"_s,   u"180.00"_s}
                               << QStringList{u"Total"_s, u"1000.00"_s, QString(),  u"90.00"_s,
                                              QString(),  u"90.00"_s,   u"180.00"_s};
        QTest::newRow("not split")
            << false << QStringList{u"0902"_s, u"1000.00"_s, u"18.0%"_s, u"180.00"_s,
                                    QString(), QString(),    u"180.00"_s}
            << QStringList{u"Total"_s, u"1000.00"_s, QString(),  u"180.00"_s,
                           QString(),  QString(),    u"180.00"_s};
    }

    void taxSummary()
    {
        QFETCH(bool, split);
        QFETCH(QStringList, entry);
        QFETCH(QStringList, totals);
        template_test::TemplateSession session;
        sale_model::TaxData tax;
        tax.taxIdSummary = {{u"0902"_s, 18.0, 1000.0, 180.0}};
        tax.totalTaxableAmount = 1000;
        tax.totalTaxAmount = 180;
        const pdf::ElementPtr summary =
            TemplateHelper::taxTablePreview(tax, split, 1, 1, 10, PreviewAssets::fromTemplate({}));
        const auto tables = all<pdf::Table>(summary);
        QCOMPARE(
            texts(tables.front()),
            (QStringList{u"HSN/SAC"_s, u"Taxable value"_s, u"Central Tax"_s, u"Rate"_s, u"Amount"_s,
                         u"State Tax"_s, u"Rate"_s, u"Amount"_s, u"Total\nTax Amount"_s}));
        const pdf::Table &body = *tables.back();
        QCOMPARE(rowTexts(body, 0), entry);
        QCOMPARE(rowTexts(body, 1), totals);
        QVERIFY(first<pdf::Text>(body.rows.at(1).cells.at(0).child)->style.bold);
    }

    void summaryWindow_data()
    {
        QTest::addColumn<int>("pageNumber");
        QTest::addColumn<int>("rows");
        QTest::newRow("at the item page count") << 3 << 10;
        QTest::newRow("one page later") << 4 << 2;
    }

    void summaryWindow()
    {
        QFETCH(int, pageNumber);
        QFETCH(int, rows);
        template_test::TemplateSession session;
        const auto tables = all<pdf::Table>(
            TemplateHelper::taxTablePreviewPurchase(template_test::taxSummary(12), true, pageNumber,
                                                    3, 10, PreviewAssets::fromTemplate({})));
        QCOMPARE(int(tables.back()->rows.size()), rows + 1);
    }

    // The summary's header wears the header style of the template's own table, and only of
    // that one: another preview, or a PDF built before, leaves nothing behind.
    void summaryHeader()
    {
        template_test::TemplateSession session;
        TemplateModel t;
        t.type = u"Invoice"_s;
        t.pageFormat = u"A4"_s;
        const QByteArray summaryNode =
            R"({"id":"f","type":"flexible","children":[{"id":"x","type":"taxTable"}]})";
        t.widgetLines = templateWidgetModelsFromJson(
            QByteArray(R"([)" + QByteArray(R"({"id":"tb","type":"table",
            "tableStyles":[{"id":"h","type":"headerStyle","fillColor":"0x00E3F2FD","Size":12,
                "fullWidth":true,"color":"0x000D47A1"},{"id":"i","type":"itemStyle"},
                {"id":"ft","type":"footerStyle"}],
            "children":[{"id":"c1","type":"tbHead","title":"No","value":"$sNo","width":1}]},)") +
                       summaryNode + "]")
                .toStdString());
        SaleModel sale = saleOfItems(2);
        sale.gstType = u"LGST"_s;
        sale.taxData = template_test::taxSummary(1);
        const auto headerOf = [](const pdf::ElementPtr &page) {
            const auto tables = all<pdf::Table>(page);
            // The item table, then the summary's header.
            return tables.at(1);
        };
        const auto header = headerOf(TemplateHelper::getPreviewTemplate(t, sale).pages.front());
        QCOMPARE(header->rows.front().decoration.fill, QColor(0xE3, 0xF2, 0xFD));
        const auto title = first<pdf::Text>(header);
        QCOMPARE(title->style.size, 12.0);
        QVERIFY(title->style.bold);
        QCOMPARE(title->style.color, QColor(0x0D, 0x47, 0xA1));

        // A table built by a PDF on this thread before has no say either.
        sharedTableStyles().record(t.widgetLines.first().tableStyles.first(), {});
        TemplateModel bare = t;
        bare.widgetLines =
            templateWidgetModelsFromJson(QByteArray("[" + summaryNode + "]").toStdString());
        const auto plain =
            all<pdf::Table>(TemplateHelper::getPreviewTemplate(bare, sale).pages.front());
        QCOMPARE(plain.front()->rows.front().decoration.fill, QColor(Qt::white));
        QVERIFY(!first<pdf::Text>(plain.front())->style.bold);
    }

    void purchaseTax_data()
    {
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("LGST") << u"LGST"_s
                              << QStringList{QString(), u"CGST 9.0%|SGST 9.0%"_s, u"90.0|90.0"_s};
        // Tax that is not split is named as the receipt names it.
        QTest::newRow("IGST") << u"IGST"_s << QStringList{QString(), u"IGST 18.0%"_s, u"180.0"_s};
        QTest::newRow("VAT") << u"Domestic"_s << QStringList{QString(), u"VAT 18.0%"_s, u"180.0"_s};
        QTest::newRow("no GST type") << QString() << QStringList{QString(), QString(), QString()};
    }

    void purchaseTax()
    {
        QFETCH(QString, gstType);
        QFETCH(QStringList, row);
        template_test::TemplateSession session;
        PurchaseModel purchase = template_test::purchaseOf(1, 0);
        purchase.gstType = gstType;
        purchase.taxData->taxIdSummary = {{u"0902"_s, 18.0, 1000.0, 180.0}};
        ProductModel product;
        product.name = u"Rice"_s;
        product.isVariable = true;
        (*purchase.itemLines)[0].product = product;
        (*purchase.itemLines)[0].variations = QList<ProductVariationModel>{ProductVariationModel()};
        const TemplateWidgetModel node = tableNode(R"("bottomBorder":true,)");
        const auto table = std::dynamic_pointer_cast<pdf::Table>(
            PurchaseTemplateHelper::getPreviewProductTablePurchase(
                node, purchase, 0, 10, 1, u"A4"_s, 0, true, PreviewAssets::fromTemplate({node})));
        QCOMPARE(rowTexts(*table, 2), row);
        // No variation lines under a purchase line's name.
        QCOMPARE(rowTexts(*table, 1).at(1), u"Rice"_s);
    }
};

} // namespace legacy_preview_tables_test

using legacy_preview_tables_test::TestLegacyPreviewTables;
ORVANE_TEST_MAIN(TestLegacyPreviewTables)
#include "tst_legacy_preview_tables.moc"

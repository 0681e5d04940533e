#include "app/helpers/design_studio/template_helper/screen/screen_table_helper.h"
#include "preview_probe.h"
#include "support/test_main.h"

#include "../template_helper/template_test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace screen_tables_test {

using design_studio::ScreenAssets;
using design_studio::ScreenTableHelper;
using namespace preview_probe;

TemplateWidgetModelV2 tableNode(const QByteArray &extra = {}, const QByteArray &styles = "[]")
{
    const QByteArray json = R"({"id":"tb","type":"table",)" + extra + R"("children":[
            {"id":"c1","type":"tbHead","title":"No","value":"$sNo","width":1},
            {"id":"c2","type":"tbHead","title":"Item","value":"$itemName","width":4},
            {"id":"c3","type":"tbHead","title":"Amount","value":"$totalAmount","width":2}],
          "tableStyles":)" + styles +
                            "}";
    return templateWidgetModelV2FromJson(json.toStdString());
}

SaleModel saleOf(int lines)
{
    QList<sale_model::ItemLine> items;
    for (int i = 1; i <= lines; ++i)
        items.append(template_test::saleLine(u"Item %1"_s.arg(i), 1, 10));
    return template_test::sale(items);
}

std::shared_ptr<pdf::Table> asTable(const pdf::ElementPtr &element)
{
    return std::dynamic_pointer_cast<pdf::Table>(element);
}

// The first cell's text of every line row (between the header and the filler and totals).
QStringList serials(const pdf::Table &table)
{
    QStringList out;
    for (size_t r = 1; r + 2 < table.rows.size(); ++r)
        out.append(rowTexts(table, r).first());
    return out;
}

class TestScreenTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    void pageLines_data()
    {
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<QStringList>("serials");
        QTest::addColumn<QString>("firstItem");
        QTest::newRow("first page") << 0 << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s,
                                                        u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s}
                                    << u"Item 1"_s;
        // The serial number starts again on every page.
        QTest::newRow("third page")
            << 2 << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s} << u"Item 21"_s;
        QTest::newRow("past the last line") << 3 << QStringList() << QString();
    }

    void pageLines()
    {
        QFETCH(int, pageIndex);
        QFETCH(QStringList, serials);
        QFETCH(QString, firstItem);
        template_test::TemplateSession session;
        const auto table = asTable(ScreenTableHelper::getScreenProductTable(
            tableNode(), saleOf(25), pageIndex, 10, 3, u"A4"_s, 0, pageIndex == 2,
            ScreenAssets::fromSession({})));
        QVERIFY(table);
        QCOMPARE(screen_tables_test::serials(*table), serials);
        if (!firstItem.isEmpty())
            QCOMPARE(rowTexts(*table, 1).at(1), firstItem);
        QCOMPARE(rowTexts(*table, 0), (QStringList{u"No"_s, u"Item"_s, u"Amount"_s}));
    }

    void rowColours_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QList<QColor>>("fills");
        const QColor a(0x11, 0x22, 0x33);
        const QColor b(0x44, 0x55, 0x66);
        QTest::newRow("Odd Row") << u"Odd Row"_s << QList<QColor>{a, b, a, b, a};
        QTest::newRow("Even Row") << u"Even Row"_s << QList<QColor>{b, a, b, a, b};
        QTest::newRow("All Row") << u"All Row"_s << QList<QColor>{a, a, a, a, a};
    }

    void rowColours()
    {
        QFETCH(QString, mode);
        QFETCH(QList<QColor>, fills);
        template_test::TemplateSession session;
        preview_probe::StudioDouble::open();
        const TemplateWidgetModelV2 node =
            tableNode({}, (R"([{"id":"h","type":"headerStyle"},{"id":"i","type":"itemStyle",
                      "tableItemColorMode":")" +
                           mode.toUtf8() + R"(",
                      "tableItemBgColor":"0xFF112233","tableItemBgColor2":"0x00445566"},
                     {"id":"f","type":"footerStyle"}])"));
        // Both pages count their rows from 1.
        for (const int page : {0, 1}) {
            const auto table = asTable(
                ScreenTableHelper::getScreenProductTable(node, saleOf(10), page, 5, 2, u"A4"_s, 0,
                                                         page == 1, ScreenAssets::fromSession({})));
            QList<QColor> shown;
            for (size_t r = 1; r <= 5; ++r) {
                QColor fill = table->rows.at(r).decoration.fill;
                fill.setAlpha(255);
                shown.append(fill);
            }
            QCOMPARE(shown, fills);
        }
    }

    void saleTaxLines_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<bool>("shown");
        QTest::newRow("switched on") << QByteArray(R"("bottomBorder":true,)") << u"LGST"_s << true;
        QTest::newRow("switched off")
            << QByteArray(R"("bottomBorder":false,)") << u"LGST"_s << false;
        QTest::newRow("no GST type") << QByteArray(R"("bottomBorder":true,)") << QString() << false;
    }

    void saleTaxLines()
    {
        QFETCH(QByteArray, extra);
        QFETCH(QString, gstType);
        QFETCH(bool, shown);
        template_test::TemplateSession session;
        SaleModel sale = saleOf(2);
        sale.gstType = gstType;
        sale_model::TaxData tax;
        tax.taxLines = {{u"SGST"_s, 9.0, 9.0}, {u"CGST"_s, 9.0, 9.0}};
        sale.taxData = tax;
        const auto table = asTable(ScreenTableHelper::getScreenProductTable(
            tableNode(extra), sale, 0, 10, 1, u"A4"_s, 40, true, ScreenAssets::fromSession({})));
        const QStringList filler = rowTexts(*table, table->rows.size() - 2);
        if (shown)
            QCOMPARE(filler, (QStringList{QString(), u"SGST @9.0%|CGST @9.0%"_s, u"9.00|9.00"_s}));
        else
            QCOMPARE(filler, (QStringList{QString(), QString(), QString()}));
        // The footer closes the last page with the sale's totals.
        QCOMPARE(rowTexts(*table, table->rows.size() - 1).at(1), u"Total"_s);
    }

    void purchaseTaxLines_data()
    {
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("amounts");
        QTest::newRow("inside the state")
            << u"LGST"_s << QStringList{u"CGST 9.0%"_s, u"SGST 9.0%"_s}
            << QStringList{u"45.0"_s, u"45.0"_s};
        QTest::newRow("across states: integrated tax")
            << u"IGST"_s << QStringList{u"IGST 18.0%"_s} << QStringList{u"90.0"_s};
    }

    void purchaseTaxLines()
    {
        QFETCH(QString, gstType);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, amounts);
        template_test::TemplateSession session;
        PurchaseModel purchase = template_test::purchaseOf(2, 0);
        purchase.gstType = gstType;
        purchase.taxData->taxIdSummary = {{u"8517"_s, 18.0, 500.0, 90.0}};
        const auto table = asTable(ScreenTableHelper::getScreenProductTablePurchase(
            tableNode(R"("bottomBorder":true,)"), purchase, 0, 10, 1, u"A4"_s, 0, true,
            ScreenAssets::fromSession({})));
        const QStringList filler = rowTexts(*table, table->rows.size() - 2);
        QCOMPARE(filler.at(1), titles.join(u'|'));
        QCOMPARE(filler.at(2), amounts.join(u'|'));
    }

    void purchaseFooter_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no flag") << QByteArray() << true;
        QTest::newRow("fullHeight false hides it") << QByteArray(R"("fullHeight":false,)") << false;
        QTest::newRow("showTableFooter has no say")
            << QByteArray(R"("showTableFooter":false,)") << true;
    }

    void purchaseFooter()
    {
        QFETCH(QByteArray, extra);
        QFETCH(bool, shown);
        template_test::TemplateSession session;
        const auto table = asTable(ScreenTableHelper::getScreenProductTablePurchase(
            tableNode(extra), template_test::purchaseOf(2, 0), 0, 10, 1, u"A4"_s, 0, true,
            ScreenAssets::fromSession({})));
        QCOMPARE(rowTexts(*table, table->rows.size() - 1).at(1) == u"Total"_s, shown);
    }

    void voucherRows_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<QStringList>("rows"); // "$sNo" and payee of each row after the header
        QTest::newRow("receipt: the first line again")
            << u"receipt"_s << 3 << 0
            << QStringList{u"1 Cash"_s, u"2 Cash"_s, u"3 Cash"_s, u"1 Cash"_s};
        QTest::newRow("journal") << u"Journal"_s << 3 << 0
                                 << QStringList{u"1 Cash"_s, u"2 Cash"_s, u"3 Cash"_s};
        QTest::newRow("second page numbers on")
            << u"journal"_s << 15 << 1
            << QStringList{u"11 Cash"_s, u"12 Cash"_s, u"13 Cash"_s, u"14 Cash"_s, u"15 Cash"_s};
    }

    void voucherRows()
    {
        QFETCH(QString, type);
        QFETCH(int, lines);
        QFETCH(int, pageIndex);
        QFETCH(QStringList, rows);
        template_test::TemplateSession session;
        VoucherModel voucher = template_test::voucherOf(lines);
        voucher.type = type;
        const auto node = templateWidgetModelV2FromJson(R"({"id":"tb","type":"table","children":[
            {"id":"c1","type":"tbHead","title":"No","value":"$sNo $payee"}],"tableStyles":[]})");
        const auto table = asTable(ScreenTableHelper::getScreenProductTableVoucher(
            node, voucher, pageIndex, 10, u"A4"_s, ScreenAssets::fromSession({})));
        QStringList shown;
        for (size_t r = 1; r < table->rows.size(); ++r)
            shown.append(rowTexts(*table, r).first());
        QCOMPARE(shown, rows);
    }

    void hsnTables_data()
    {
        QTest::addColumn<bool>("local");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QStringList>("total");
        QTest::newRow("inside the state")
            << true << QStringList{u"8517"_s,  u"500.00"_s, u"9.0%"_s, u"45.00"_s,
                                   u"9.00%"_s, u"45.00"_s,  u"90.00"_s}
            << QStringList{u"Total"_s, u"500.00"_s, QString(), u"45.00"_s,
                           QString(),  u"45.00"_s,  u"90.00"_s};
        // Across states the tax is one integrated tax, in columns of its own.
        QTest::newRow("across states")
            << false << QStringList{u"8517"_s, u"500.00"_s, u"18.0%"_s, u"90.00"_s, u"90.00"_s}
            << QStringList{u"Total"_s, u"500.00"_s, QString(), u"90.00"_s, u"90.00"_s};
    }

    void hsnTables()
    {
        QFETCH(bool, local);
        QFETCH(QStringList, row);
        QFETCH(QStringList, total);
        template_test::TemplateSession session;
        sale_model::TaxData tax;
        tax.taxIdSummary = {{u"8517"_s, 18.0, 500.0, 90.0}};
        tax.totalTaxableAmount = 500;
        tax.totalTaxAmount = 90;
        const auto node = templateWidgetModelV2FromJson(R"({"id":"x","type":"taxTable"})");
        const auto element = ScreenTableHelper::taxTableScreen(node, tax, local, 1, 1, 10,
                                                               ScreenAssets::fromSession({}));
        const auto tables = all<pdf::Table>(element);
        const auto &body = tables.back();
        QCOMPARE(rowTexts(*body, 0), row);
        QCOMPARE(rowTexts(*body, 1), total);
        QVERIFY(texts(tables.front()).contains(local ? u"Central Tax"_s : u"Integrated Tax"_s));
    }

    void hsnWithoutTaxData()
    {
        template_test::TemplateSession session;
        const auto node = templateWidgetModelV2FromJson(R"({"id":"x","type":"taxTable"})");
        const auto body =
            all<pdf::Table>(ScreenTableHelper::taxTableScreenPurchase(
                                node, std::nullopt, true, 1, 1, 10, ScreenAssets::fromSession({})))
                .back();
        QCOMPARE(body->rows.size(), size_t(1));
        QCOMPARE(rowTexts(*body, 0), (QStringList{u"Total"_s, u"0.00"_s, QString(), u"0.00"_s,
                                                  QString(), u"0.00"_s, u"0.00"_s}));
    }

    void hsnSummaryPages()
    {
        template_test::TemplateSession session;
        const sale_model::TaxData tax = template_test::taxSummary(12);
        const auto node = templateWidgetModelV2FromJson(R"({"id":"x","type":"taxTable"})");
        // Two item pages, then summary pages of five rows; the third shows the last two.
        const auto body =
            all<pdf::Table>(ScreenTableHelper::taxTableScreen(node, tax, true, 4, 2, 5,
                                                              ScreenAssets::fromSession({})))
                .back();
        QCOMPARE(body->rows.size(), size_t(3));
        QCOMPARE(rowTexts(*body, 0).first(), u"8510"_s);
        QCOMPARE(rowTexts(*body, 1).first(), u"8511"_s);
        QCOMPARE(rowTexts(*body, 2).first(), u"Total"_s);
    }
};

} // namespace screen_tables_test

using screen_tables_test::TestScreenTables;
ORVANE_TEST_MAIN(TestScreenTables)
#include "tst_screen_tables.moc"

#include "app/helpers/design_studio/template_helper/invoice_pos/invoice_pos_helper.h"
#include "app/helpers/design_studio/template_helper/screen/screen_helper.h"
#include "preview_probe.h"
#include "support/test_main.h"

#include "../template_helper/template_test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace receipt_preview_test {

using design_studio::InvoicePosHelper;
using namespace preview_probe;

TemplateModel receipt(const QByteArray &nodes, const QString &type = u"InvoicePos"_s,
                      std::optional<QString> format = u"Roll80"_s)
{
    TemplateModel t;
    t.type = type;
    t.version = 2;
    t.pageFormat = std::move(format);
    t.widgetLinesV2 = templateWidgetModelsV2FromJson(nodes.toStdString());
    return t;
}

pdf::ElementPtr strip(const TemplateModel &t, const SaleModel &sale)
{
    const auto pages = InvoicePosHelper::getScreenInvoicePosTemplate(t, std::cref(sale));
    return pages.size() == 1 ? pages.front() : nullptr;
}

SaleModel taxedSale(const QString &gstType)
{
    SaleModel sale = template_test::sale();
    sale.gstType = gstType;
    sale_model::TaxData tax;
    tax.taxIdSummary = {{u"0401"_s, 5.0, 2010.0, 100.5}};
    sale.taxData = tax;
    return sale;
}

sale_model::ItemLine variableLine(const QString &name, const QString &note)
{
    sale_model::ItemLine line = template_test::saleLine(name, 1, 10);
    line.product->isVariable = true;
    ProductVariationModel variation;
    product_variation_model::Variation size;
    VariationModel kind;
    kind.name = u"Size"_s;
    size.id = kind;
    size.value = u"XL"_s;
    variation.variation1 = size;
    line.variationId = variation;
    line.sellLineNote = note;
    return line;
}

class TestReceiptPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    void paperWidth_data()
    {
        QTest::addColumn<std::optional<QString>>("format");
        QTest::addColumn<std::optional<double>>("margin");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("padding");
        QTest::newRow("Roll80") << std::optional(u"Roll80"_s) << std::optional<double>() << 400.0
                                << 15.0;
        QTest::newRow("Roll58 is narrow")
            << std::optional(u"Roll58"_s) << std::optional<double>() << 350.0 << 15.0;
        QTest::newRow("Roll57") << std::optional(u"Roll57"_s) << std::optional(4.0) << 350.0 << 4.0;
        QTest::newRow("no format, no margin")
            << std::optional<QString>() << std::optional(0.0) << 350.0 << 0.0;
    }

    void paperWidth()
    {
        QFETCH(std::optional<QString>, format);
        QFETCH(std::optional<double>, margin);
        QFETCH(double, width);
        QFETCH(double, padding);
        template_test::TemplateSession session;
        TemplateModel t =
            receipt(R"([{"id":"t","type":"text","title":"Hello"}])", u"InvoicePos"_s, format);
        t.margin = margin;
        const pdf::ElementPtr page = strip(t, template_test::sale());
        const auto sheet = sheetOf(page);
        QVERIFY(sheet);
        QCOMPARE(sheet->size().width(), width);
        QCOMPARE(sheet->padding.left(), padding);
        // The space around the sheet is the same whatever the template's margin.
        const auto around = std::dynamic_pointer_cast<pdf::Box>(page);
        QVERIFY(around);
        QCOMPARE(around->margin.top(), 15.0);
    }

    void onlyReceiptTypesHaveAStrip()
    {
        template_test::TemplateSession session;
        const SaleModel sale = template_test::sale();
        QVERIFY(InvoicePosHelper::getScreenInvoicePosTemplate(receipt("[]", u"Invoice"_s),
                                                              std::cref(sale))
                    .empty());
        // A receipt given a ticket has no strip either: it never shows another document.
        const KotModel kot = template_test::kotOf(1);
        QVERIFY(
            InvoicePosHelper::getScreenInvoicePosTemplate(receipt("[]"), std::cref(kot)).empty());
        QCOMPARE(InvoicePosHelper::getScreenKotPosDesign(receipt("[]", u"KotPos"_s), kot).size(),
                 size_t(1));
    }

    void textNodes_data()
    {
        QTest::addColumn<QByteArray>("node");
        QTest::addColumn<QString>("shown");
        QTest::newRow("caption, blank, name")
            << QByteArray(R"({"id":"t","type":"text","title":"Customer","value":"$customerName"})")
            << u"Customer Asha"_s;
        QTest::newRow("suffix: name, blank, caption")
            << QByteArray(R"({"id":"t","type":"text","title":"Customer","value":"$customerName",
                              "isTextSuffix":true})")
            << u"Asha Customer"_s;
        QTest::newRow("empty value: the caption alone")
            << QByteArray(R"({"id":"t","type":"text","title":"Customer","value":""})")
            << u"Customer"_s;
    }

    void textNodes()
    {
        QFETCH(QByteArray, node);
        QFETCH(QString, shown);
        template_test::TemplateSession session;
        SaleModel sale = template_test::sale();
        AccountModel customer;
        customer.name = u"Asha"_s;
        sale.customer = customer;
        const auto page = strip(receipt("[" + node + "]"), sale);
        QCOMPARE(texts(page), QStringList{shown});
        // Without an alignment word a wrapped text sets from the right.
        QCOMPARE(first<pdf::Text>(page)->align, pdf::TextAlign::right);
    }

    void dashedLine_data()
    {
        QTest::addColumn<QByteArray>("node");
        QTest::addColumn<QString>("mark");
        QTest::newRow("no title") << QByteArray(R"({"id":"l","type":"horizontalLine"})") << u"-"_s;
        QTest::newRow("equals") << QByteArray(R"({"id":"l","type":"horizontalLine","title":"="})")
                                << u"="_s;
    }

    void dashedLine()
    {
        QFETCH(QByteArray, node);
        QFETCH(QString, mark);
        template_test::TemplateSession session;
        QCOMPARE(texts(strip(receipt("[" + node + "]"), template_test::sale())),
                 QStringList(58, mark));
    }

    void qrCodes_data()
    {
        QTest::addColumn<QByteArray>("node");
        QTest::addColumn<QString>("data");
        QTest::addColumn<double>("edge");
        QTest::newRow("empty title, Size6")
            << QByteArray(R"({"id":"q","type":"qrcode","title":"","posTextHeight":"Size6"})")
            << u"No data"_s << 150.0;
        // The title is encoded as written, placeholders and all.
        QTest::newRow("title as written, unknown size")
            << QByteArray(
                   R"({"id":"q","type":"qrcode","title":"$invoiceNumber","posTextHeight":"Size9"})")
            << u"$invoiceNumber"_s << 50.0;
    }

    void qrCodes()
    {
        QFETCH(QByteArray, node);
        QFETCH(QString, data);
        QFETCH(double, edge);
        template_test::TemplateSession session;
        const auto code =
            first<pdf::Barcode>(strip(receipt("[" + node + "]"), template_test::sale()));
        QVERIFY(code);
        QCOMPARE(code->kind, pdf::BarcodeKind::qrCode);
        QCOMPARE(code->data, data);
        QCOMPARE(code->width, std::optional(edge));
        QCOMPARE(code->height, std::optional(edge));
    }

    void barcodeWithoutSize()
    {
        template_test::TemplateSession session;
        const auto code = first<pdf::Barcode>(
            strip(receipt(R"([{"id":"b","type":"barcode","value":"$invoiceNumber"}])"),
                  template_test::sale()));
        QVERIFY(code);
        QCOMPARE(code->kind, pdf::BarcodeKind::code128);
        QCOMPARE(code->data, u"INV/24:07"_s);
        QCOMPARE(code->width, std::optional(100.0));
        QCOMPARE(code->height, std::optional(50.0));
    }

    void taxBlocks_data()
    {
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<QStringList>("heading");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QStringList>("summary");
        QTest::newRow("inside the state")
            << u"LGST"_s
            << QStringList{u"HSN/SAC"_s, u"Taxable Value"_s, u"CGST"_s, u"SGST"_s,
                           u"Total Tax Amount"_s}
            << QStringList{u"0401"_s, u"2010.00"_s, u"50.25 (2.5%)"_s, u"50.25 (2.5%)"_s,
                           u"100.50"_s}
            << QStringList{u"CGST 2.5%"_s, u"50.25"_s, u"SGST 2.5%"_s, u"50.25"_s};
        // The whole tax across states is integrated tax, as the printed receipt says.
        QTest::newRow("across states")
            << u"IGST"_s
            << QStringList{u"HSN/SAC"_s, u"Taxable Value"_s, u"IGST"_s, u"SGST"_s,
                           u"Total Tax Amount"_s}
            << QStringList{u"0401"_s, u"2010.00"_s, u"100.50 (5.0%)"_s, QString(), u"100.50"_s}
            << QStringList{u"IGST 5.0%"_s, u"100.50"_s};
    }

    void taxBlocks()
    {
        QFETCH(QString, gstType);
        QFETCH(QStringList, heading);
        QFETCH(QStringList, row);
        QFETCH(QStringList, summary);
        template_test::TemplateSession session;
        const auto page =
            strip(receipt(R"([{"id":"x","type":"taxTable"},{"id":"s","type":"taxSummary"}])"),
                  taxedSale(gstType));
        const auto table = first<pdf::Table>(page);
        QVERIFY(table);
        QCOMPARE(table->rows.size(), size_t(2));
        QCOMPARE(rowTexts(*table, 0), heading);
        QCOMPARE(rowTexts(*table, 1), row);
        QCOMPARE(texts(page).mid(texts(table).size()), summary);
    }

    void taxBlocksNeedAGstType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("gstType");
        QTest::newRow("ticket") << u"KotPos"_s << u"LGST"_s;
        QTest::newRow("sale without GST") << u"InvoicePos"_s << QString();
    }

    void taxBlocksNeedAGstType()
    {
        QFETCH(QString, type);
        QFETCH(QString, gstType);
        template_test::TemplateSession session;
        const TemplateModel t =
            receipt(R"([{"id":"x","type":"taxTable"},{"id":"s","type":"taxSummary"}])", type);
        const SaleModel sale = taxedSale(gstType);
        const KotModel kot = template_test::kotOf(1);
        const auto pages = type == u"KotPos"_s
                               ? InvoicePosHelper::getScreenInvoicePosTemplate(t, std::cref(kot))
                               : InvoicePosHelper::getScreenInvoicePosTemplate(t, std::cref(sale));
        QCOMPARE(pages.size(), size_t(1));
        QVERIFY(texts(pages.front()).isEmpty());
        QVERIFY(!first<pdf::Table>(pages.front()));
    }

    void saleTableLayouts_data()
    {
        QTest::addColumn<bool>("separate");
        QTest::addColumn<QList<QStringList>>("rows");
        const QStringList header{u"Item"_s, u"Qty"_s};
        QTest::newRow("one row an item: the note under every name")
            << false
            << QList<QStringList>{header,
                                  {u"Tea|Size: XL|no sugar"_s, u"1.0"_s},
                                  {u"Bun|warm"_s, u"2.0"_s},
                                  {u"Jam"_s, u"1.0"_s}};
        // The name row carries a note only under a product sold in variations.
        QTest::newRow("names on rows of their own")
            << true
            << QList<QStringList>{header,
                                  {u"Tea|Size: XL|no sugar"_s, QString()},
                                  {QString(), u"1.0"_s},
                                  {u"Bun"_s, QString()},
                                  {QString(), u"2.0"_s},
                                  {u"Jam"_s, QString()},
                                  {QString(), u"1.0"_s}};
    }

    void saleTableLayouts()
    {
        QFETCH(bool, separate);
        QFETCH(QList<QStringList>, rows);
        template_test::TemplateSession session;
        sale_model::ItemLine bun = template_test::saleLine(u"Bun"_s, 2, 5);
        bun.sellLineNote = u"warm"_s;
        const SaleModel sale = template_test::sale(
            {variableLine(u"Tea"_s, u"no sugar"_s), bun, template_test::saleLine(u"Jam"_s, 1, 20)});
        const QByteArray node = QByteArray(R"([{"id":"tb","type":"table","children":[
                {"id":"c1","type":"tbHead","title":"Item","value":"$itemName","flex":3},
                {"id":"c2","type":"tbHead","title":"Qty","value":"$quantity","textAlign":"Right"}],
              "tableStyles":[{"id":"h","type":"headerStyle"},
                             {"id":"i","type":"itemStyle","tableItemNameIsSeparate":)") +
                                (separate ? "true" : "false") + "}]}]";
        const auto table = first<pdf::Table>(strip(receipt(node), sale));
        QVERIFY(table);
        QList<QStringList> shown;
        for (size_t r = 0; r < table->rows.size(); ++r)
            shown.append(rowTexts(*table, r));
        QCOMPARE(shown, rows);
        // A column without flex takes the share of a column of flex 1.
        QCOMPARE(table->columnWidths.at(1).value, 1.0);
        QCOMPARE(table->columnWidths.at(0).value, 3.0);
    }

    void ticketItems()
    {
        template_test::TemplateSession session;
        KotModel kot;
        kot.orderItems = {template_test::orderItem(u"Dosa"_s, 2, u"Large"_s, u"crisp"_s),
                          template_test::orderItem(u"Tea"_s, 1)};
        const TemplateModel t = receipt(R"([{"id":"tb","type":"table","children":[
                {"id":"c1","type":"tbHead","title":"Item","value":"$itemName"},
                {"id":"c2","type":"tbHead","title":"Qty","value":"$qty"}],"tableStyles":[]}])",
                                        u"KotPos"_s);
        const auto table =
            first<pdf::Table>(InvoicePosHelper::getScreenKotPosDesign(t, kot).front());
        QVERIFY(table);
        QCOMPARE(rowTexts(*table, 1), (QStringList{u"Dosa|Large|crisp"_s, u"2.0"_s}));
        QCOMPARE(rowTexts(*table, 2), (QStringList{u"Tea"_s, u"1.0"_s}));
    }

    void nodesWithoutAPicture()
    {
        template_test::TemplateSession session;
        const auto page = strip(receipt(R"([{"id":"i","type":"image","width":80,"height":80},
                                            {"id":"p","type":"posColumn","title":"x"},
                                            {"id":"h","type":"horizontalSpace","width":40}])"),
                                template_test::sale());
        const auto column = first<pdf::Flex>(page);
        QVERIFY(column);
        for (const auto &child : column->children)
            QVERIFY(isEmptyBox(child));
    }
};

} // namespace receipt_preview_test

using receipt_preview_test::TestReceiptPreview;
ORVANE_TEST_MAIN(TestReceiptPreview)
#include "tst_receipt_preview.moc"

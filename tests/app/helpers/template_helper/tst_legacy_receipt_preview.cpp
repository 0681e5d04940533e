#include "app/helpers/template_helper/invoice_pos/invoice_pos_helper.h"
#include "app/helpers/template_helper/preview_documents.h"
#include "support/test_main.h"
#include "template_test_support.h"

#include "../design_studio/preview_probe.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace legacy_receipt_preview_test {

using namespace preview_probe;
using TemplateHelper::PreviewDocument;

// One summary line of `rate` % with `tax`.
SaleModel taxedSale(const QString &gstType, double rate, double tax)
{
    SaleModel sale = template_test::sale({template_test::saleLine(u"Tea"_s, 1, 10)});
    sale.gstType = gstType;
    sale.taxData = sale_model::TaxData();
    sale.taxData->taxIdSummary = {{u"0902"_s, rate, 500.0, tax}};
    return sale;
}

pdf::ElementPtr stripOf(const QByteArray &nodes, const SaleModel &sale,
                        std::optional<QString> format = u"Roll80"_s)
{
    const PreviewDocument preview = InvoicePosHelper::getPreviewInvoicePosTemplate(
        template_test::legacyTemplate(u"InvoicePos"_s, std::move(format), nodes), std::cref(sale));
    return preview.pages.empty() ? nullptr : preview.pages.front();
}

const QByteArray itemTable = R"([{"id":"tb","type":"table",
    "tableStyles":[{"id":"h","type":"headerStyle"},{"id":"i","type":"itemStyle",%1},
                   {"id":"f","type":"footerStyle"}],
    "children":[{"id":"c1","type":"tbHead","title":"Item","value":"$itemName","flex":3},
                {"id":"c2","type":"tbHead","title":"Qty","value":"$quantity","flex":1}]}])";

QByteArray withItemStyle(const QByteArray &keys)
{
    return QString::fromUtf8(itemTable).arg(QString::fromUtf8(keys)).toUtf8();
}

class TestLegacyReceiptPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    void strip_data()
    {
        QTest::addColumn<std::optional<QString>>("format");
        QTest::addColumn<double>("width");
        QTest::newRow("Roll80") << std::optional(u"Roll80"_s) << 400.0;
        QTest::newRow("Roll58") << std::optional(u"Roll58"_s) << 350.0;
        QTest::newRow("no format") << std::optional<QString>() << 350.0;
    }

    // Without nodes the strip holds only its inner space: the template's margin, 15 unless set.
    void strip()
    {
        QFETCH(std::optional<QString>, format);
        QFETCH(double, width);
        template_test::TemplateSession session;
        const auto sheet = sheetOf(stripOf("[]", template_test::sale(), format));
        QCOMPARE(sheet->size(), QSizeF(width, 30));
        QCOMPARE(std::dynamic_pointer_cast<pdf::Box>(stripOf("[]", template_test::sale(), format))
                     ->margin,
                 QMarginsF(15, 15, 15, 15));
    }

    void nodes_data()
    {
        QTest::addColumn<QByteArray>("node");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("a value and its title")
            << QByteArray(R"({"id":"t","type":"text","title":" only","value":"$invoiceNumber"})")
            << QStringList{u"INV/24:07 only"_s};
        QTest::newRow("a title alone")
            << QByteArray(R"({"id":"t","type":"text","title":"Thank you","value":""})")
            << QStringList{u"Thank you"_s};
        QTest::newRow("a row of cells") << QByteArray(R"({"id":"r","type":"row","children":[
                {"id":"a","type":"text","title":"Bill: "},
                {"id":"b","type":"text","title":"","value":"$invoiceNumber","flex":2}]})")
                                        << QStringList{u"Bill: "_s, u"INV/24:07"_s};
        QTest::newRow("values joined")
            << QByteArray(
                   R"({"id":"v","type":"rowV2","valuesList":["$invoiceNumber","$businessName"],"title2":" / "})")
            << QStringList{u"INV/24:07 / Orvane Traders"_s};
        QTest::newRow("unknown kinds show nothing")
            << QByteArray(R"({"id":"i","type":"image","width":40,"height":40})") << QStringList();
    }

    void nodes()
    {
        QFETCH(QByteArray, node);
        QFETCH(QStringList, shown);
        template_test::TemplateSession session;
        QCOMPARE(texts(stripOf("[" + node + "]", template_test::sale())), shown);
    }

    void textAlignment_data()
    {
        QTest::addColumn<QByteArray>("color");
        QTest::addColumn<pdf::TextAlign>("align");
        QTest::newRow("Left") << QByteArray(R"("color":"Left",)") << pdf::TextAlign::left;
        QTest::newRow("Center") << QByteArray(R"("color":"Center",)") << pdf::TextAlign::center;
        QTest::newRow("none: right") << QByteArray() << pdf::TextAlign::right;
    }

    // `color` aligns, `fullWidth` makes bold, `bottomBorder` underlines.
    void textAlignment()
    {
        QFETCH(QByteArray, color);
        QFETCH(pdf::TextAlign, align);
        template_test::TemplateSession session;
        const auto text =
            first<pdf::Text>(stripOf(R"([{"id":"t","type":"text",)" + color +
                                         R"("title":"x","fullWidth":true,"bottomBorder":true}])",
                                     template_test::sale()));
        QCOMPARE(text->align, align);
        QVERIFY(text->style.bold);
        QVERIFY(text->style.underline);
    }

    void dashes_data()
    {
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QString>("mark");
        QTest::newRow("equals") << QByteArray(R"(,"title":"=")") << u"="_s;
        QTest::newRow("no title") << QByteArray() << u"-"_s;
    }

    void dashes()
    {
        QFETCH(QByteArray, title);
        QFETCH(QString, mark);
        template_test::TemplateSession session;
        const QStringList shown = texts(
            stripOf(R"([{"id":"l","type":"horizontalLine")" + title + "}]", template_test::sale()));
        QCOMPARE(shown, QStringList(58, mark));
    }

    void qrCode_data()
    {
        QTest::addColumn<QByteArray>("node");
        QTest::addColumn<QString>("data");
        QTest::addColumn<double>("edge");
        QTest::newRow("empty title")
            << QByteArray(R"({"id":"q","type":"qrcode","title":""})") << u"No data"_s << 50.0;
        QTest::newRow("Size5")
            << QByteArray(R"({"id":"q","type":"qrcode","title":"upi:pay","textHeight":"Size5"})")
            << u"upi:pay"_s << 100.0;
        QTest::newRow("Size8")
            << QByteArray(R"({"id":"q","type":"qrcode","title":"a","textHeight":"Size8"})")
            << u"a"_s << 200.0;
    }

    void qrCode()
    {
        QFETCH(QByteArray, node);
        QFETCH(QString, data);
        QFETCH(double, edge);
        template_test::TemplateSession session;
        const auto code = first<pdf::Barcode>(stripOf("[" + node + "]", template_test::sale()));
        QCOMPARE(code->kind, pdf::BarcodeKind::qrCode);
        QCOMPARE(code->data, data);
        code->layout(pdf::Constraints{0, 400, 0, pdf::infinity});
        QCOMPARE(code->size(), QSizeF(edge, edge));
    }

    void barcode()
    {
        template_test::TemplateSession session;
        const auto code = first<pdf::Barcode>(stripOf(
            R"([{"id":"b","type":"barcode","title":"ignored","value":"$invoiceNumber",
                 "topBorder":true}])",
            template_test::sale()));
        QCOMPARE(code->kind, pdf::BarcodeKind::code128);
        QCOMPARE(code->data, u"INV/24:07"_s);
        QVERIFY(code->drawText);
    }

    void taxBlocks_data()
    {
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("tax");
        QTest::addColumn<QStringList>("tableRow");
        QTest::addColumn<QStringList>("summary");
        QTest::newRow("LGST 18%") << u"LGST"_s << 18.0 << 90.0
                                  << QStringList{u"0902"_s, u"500.00"_s, u"45.00 (9.0%)"_s,
                                                 u"45.00 (9.0%)"_s, u"90.00"_s}
                                  << QStringList{u"CGST 9.0%"_s, u"45.00"_s, u"SGST 9.0%"_s,
                                                 u"45.00"_s};
        QTest::newRow("IGST 18%") << u"IGST"_s << 18.0 << 90.0
                                  << QStringList{u"0902"_s, u"500.00"_s, u"90.00 (18.0%)"_s,
                                                 QString(), u"90.00"_s}
                                  << QStringList{u"IGST 18.0%"_s, u"90.00"_s};
        QTest::newRow("LGST 0.25%")
            << u"LGST"_s << 0.25 << 2.0
            << QStringList{u"0902"_s, u"500.00"_s, u"1.00 (0.125%)"_s, u"1.00 (0.1%)"_s, u"2.00"_s}
            << QStringList{u"CGST 0.125%"_s, u"1.00"_s, u"SGST 0.125%"_s, u"1.00"_s};
        QTest::newRow("no GST") << QString() << 18.0 << 90.0 << QStringList() << QStringList();
    }

    void taxBlocks()
    {
        QFETCH(QString, gstType);
        QFETCH(double, rate);
        QFETCH(double, tax);
        QFETCH(QStringList, tableRow);
        QFETCH(QStringList, summary);
        template_test::TemplateSession session;
        const SaleModel sale = taxedSale(gstType, rate, tax);
        const auto taxTable = first<pdf::Table>(stripOf(R"([{"id":"x","type":"taxTable"}])", sale));
        const pdf::ElementPtr summaryStrip = stripOf(R"([{"id":"s","type":"taxSummary"}])", sale);
        if (tableRow.isEmpty()) {
            QVERIFY(!taxTable);
            QVERIFY(texts(summaryStrip).isEmpty());
            return;
        }
        QCOMPARE(rowTexts(*taxTable, 0), (QStringList{u"HSN/SAC"_s, u"Taxable Value"_s,
                                                      gstType == u"LGST"_s ? u"CGST"_s : u"IGST"_s,
                                                      u"SGST"_s, u"Total Tax Amount"_s}));
        QCOMPARE(rowTexts(*taxTable, 1), tableRow);
        QCOMPARE(texts(summaryStrip), summary);
    }

    // A kitchen ticket has no sale to read tax from.
    void ticketShowsNoTax()
    {
        template_test::TemplateSession session;
        const KotModel kot = template_test::kotOf(2);
        const PreviewDocument preview = InvoicePosHelper::getPreviewInvoicePosTemplate(
            template_test::legacyTemplate(
                u"KotPos"_s, u"Roll80"_s,
                R"([{"id":"x","type":"taxTable"},{"id":"s","type":"taxSummary"}])"),
            std::cref(kot));
        QVERIFY(preview.ok());
        QVERIFY(texts(preview.pages.front()).isEmpty());
    }

    void itemRows_data()
    {
        QTest::addColumn<QByteArray>("itemStyle");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("firstItem"); // the cells of its row(s)
        QTest::newRow("one row an item")
            << QByteArray(R"("topBorder":false)") << 4 << QStringList{u"Item 1"_s, u"1.00"_s};
        QTest::newRow("name on a row of its own")
            << QByteArray(R"("topBorder":true)") << 7 << QStringList{u"Item 1"_s, QString()};
    }

    void itemRows()
    {
        QFETCH(QByteArray, itemStyle);
        QFETCH(int, rows);
        QFETCH(QStringList, firstItem);
        template_test::TemplateSession session;
        QList<sale_model::ItemLine> lines;
        for (int i = 1; i <= 3; ++i)
            lines.append(template_test::saleLine(u"Item %1"_s.arg(i), 1, 10));
        const auto table =
            first<pdf::Table>(stripOf(withItemStyle(itemStyle), template_test::sale(lines)));
        QCOMPARE(int(table->rows.size()), rows);
        QCOMPARE(rowTexts(*table, 0), (QStringList{u"Item"_s, u"Qty"_s}));
        QCOMPARE(rowTexts(*table, 1), firstItem);
        if (rows == 7)
            QCOMPARE(rowTexts(*table, 2), (QStringList{QString(), u"1.00"_s}));
        // Sizes 10, spaces 10 and 2 when the styles set none.
        QCOMPARE(first<pdf::Text>(table->rows.at(0).cells.at(0).child)->style.size, 10.0);
        QCOMPARE(table->rows.at(0).cells.at(0).padding, QMarginsF(10, 10, 10, 10));
        QCOMPARE(table->rows.at(1).cells.at(0).padding, QMarginsF(2, 2, 2, 2));
    }

    void linesUnderTheName_data()
    {
        QTest::addColumn<bool>("variable");
        QTest::addColumn<QString>("nameCell");
        QTest::newRow("variable") << true << u"Shirt|Size: L|gift wrap"_s;
        // Not even the note.
        QTest::newRow("not variable") << false << u"Shirt"_s;
    }

    void linesUnderTheName()
    {
        QFETCH(bool, variable);
        QFETCH(QString, nameCell);
        template_test::TemplateSession session;
        const sale_model::ItemLine line = template_test::variableLine(variable);
        const auto table =
            first<pdf::Table>(stripOf(withItemStyle(R"("Size":12)"), template_test::sale({line})));
        QCOMPARE(rowTexts(*table, 1).first(), nameCell);
        if (variable)
            QCOMPARE(all<pdf::Text>(table->rows.at(1).cells.at(0).child).back()->style.size, 10.0);
    }

    void ticketItems()
    {
        template_test::TemplateSession session;
        KotModel kot;
        kot.orderItems = {template_test::orderItem(u"Dosa"_s, 2, u"Large"_s, u""_s),
                          template_test::orderItem(u"Tea"_s, 1, {}, u"no sugar"_s)};
        const PreviewDocument preview = InvoicePosHelper::getPreviewInvoicePosTemplate(
            template_test::legacyTemplate(u"KotPos"_s, u"Roll80"_s, R"([{"id":"tb","type":"table",
                "tableStyles":[],
                "children":[{"id":"c1","type":"tbHead","title":"Item","value":"$itemName"},
                            {"id":"c2","type":"tbHead","title":"Qty","value":"$qty"}]}])"),
            std::cref(kot));
        const auto table = first<pdf::Table>(preview.pages.front());
        QCOMPARE(rowTexts(*table, 1), (QStringList{u"Dosa|Large"_s, u"2.0"_s}));
        QCOMPARE(rowTexts(*table, 2), (QStringList{u"Tea|no sugar"_s, u"1.0"_s}));
    }

    void documents_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("giveTicket");
        QTest::addColumn<bool>("withLines");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("pages");
        QTest::newRow("receipt of a sale") << u"InvoicePos"_s << false << true << true << 1;
        QTest::newRow("receipt of a ticket") << u"InvoicePos"_s << true << true << false << 0;
        QTest::newRow("a sale without its item list")
            << u"InvoicePos"_s << false << false << false << 0;
        QTest::newRow("ticket of a ticket") << u"KotPos"_s << true << true << true << 1;
        QTest::newRow("ticket of a sale") << u"KotPos"_s << false << true << false << 0;
        QTest::newRow("a page template") << u"Invoice"_s << false << true << true << 0;
    }

    void documents()
    {
        QFETCH(QString, type);
        QFETCH(bool, giveTicket);
        QFETCH(bool, withLines);
        QFETCH(bool, ok);
        QFETCH(int, pages);
        template_test::TemplateSession session;
        SaleModel sale = template_test::sale();
        if (!withLines)
            sale.itemLines.reset();
        const KotModel kot = template_test::kotOf(1);
        const TemplateDocument document =
            giveTicket ? TemplateDocument(std::cref(kot)) : TemplateDocument(std::cref(sale));
        const PreviewDocument preview = InvoicePosHelper::getPreviewInvoicePosTemplate(
            template_test::legacyTemplate(type, u"Roll80"_s, "[]"), document);
        QCOMPARE(preview.ok(), ok);
        QCOMPARE(int(preview.pages.size()), pages);
    }
};

} // namespace legacy_receipt_preview_test

using legacy_receipt_preview_test::TestLegacyReceiptPreview;
ORVANE_TEST_MAIN(TestLegacyReceiptPreview)
#include "tst_legacy_receipt_preview.moc"

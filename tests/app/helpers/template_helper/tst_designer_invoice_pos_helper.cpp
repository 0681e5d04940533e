#include "app/helpers/design_studio/template_helper/invoice_pos/invoice_pos_helper.h"
#include "app/helpers/template_helper/invoice_pos/invoice_pos_helper.h"
#include "app/helpers/template_values/table_value_helper.h"
#include "receipt_test_support.h"
#include "support/test_main.h"
#include "template_test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;

using DesignerNodes = QList<TemplateWidgetModelV2>;
Q_DECLARE_METATYPE(DesignerNodes)

namespace designer_receipt_test {

using namespace template_test;
using namespace receipt_test;

using NodeV2 = TemplateWidgetModelV2;

NodeV2 v2Node(const QString &type, const std::function<void(NodeV2 &)> &set = {})
{
    NodeV2 n;
    n.id = type;
    n.type = type;
    if (set)
        set(n);
    return n;
}

TemplateModel v2Template(const QString &type, QList<NodeV2> nodes)
{
    TemplateModel t;
    t.type = type;
    t.version = 2;
    t.pageFormat = u"Roll80"_s;
    t.widgetLinesV2 = std::move(nodes);
    return t;
}

QByteArray designerPrint(const QList<NodeV2> &nodes, const SaleModel &s)
{
    return design_studio::InvoicePosHelper::getInvoicePosTemplate(
        v2Template(u"InvoicePos"_s, nodes), s);
}

// The printed text lines, without the cut's feeds.
QStringList designerLines(const QByteArray &bytes)
{
    const Printed printed(bytes);
    QStringList lines;
    for (const EscPosPrinter::Output &o : printed.printer.outputs())
        if (o.kind == EscPosPrinter::Kind::Line)
            lines.append(Printed::cells(o).join(u'|'));
    lines.resize(lines.size() - 5);
    return lines;
}

SaleModel lgstSale()
{
    SaleModel s = sale({saleLine(u"Tea"_s, 2, 500, 90, 18)});
    s.gstType = u"LGST"_s;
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

class TestDesignerInvoicePosHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printsLines_data()
    {
        QTest::addColumn<DesignerNodes>("nodes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("title, a blank, the value")
            << DesignerNodes{v2Node(u"text"_s,
                                    [](NodeV2 &n) {
                                        n.title = u"Bill No"_s;
                                        n.value = u"$invoiceNumber"_s;
                                    })}
            << QStringList{u"Bill No INV/24:07"_s};
        QTest::newRow("the title as a suffix") << DesignerNodes{v2Node(u"text"_s, [](NodeV2 &n) {
            n.title = u"Bill No"_s;
            n.value = u"$invoiceNumber"_s;
            n.isTextSuffix = true;
        })} << QStringList{u"INV/24:07 Bill No"_s};
        QTest::newRow("no value, no title: an empty line")
            << DesignerNodes{v2Node(u"text"_s, [](NodeV2 &n) { n.value = QString(); })}
            << QStringList{QString()};
        QTest::newRow("a custom field prints nothing on a receipt")
            << DesignerNodes{v2Node(u"text"_s,
                                    [](NodeV2 &n) {
                                        n.title = u"Ref"_s;
                                        n.value = u"field-1"_s;
                                        n.valueType = u"Custom Field"_s;
                                    })}
            << QStringList{u"Ref "_s};
        QTest::newRow("values joined by the Arabic title")
            << DesignerNodes{v2Node(u"rowV2"_s,
                                    [](NodeV2 &n) {
                                        n.valuesList = {u"$invoiceNumber"_s, u"$invoiceDate"_s};
                                        n.titleArabic = u"-"_s;
                                    })}
            << QStringList{u"INV/24:07-05-03-2024"_s};
        QTest::newRow("tax summary in two decimals")
            << DesignerNodes{v2Node(u"taxSummary"_s)}
            << QStringList{u"CGST 9.0%|90.00"_s, u"SGST 9.0%|90.00"_s};
        QTest::newRow("sale cells through the version-2 cells")
            << DesignerNodes{v2Node(u"table"_s,
                                    [](NodeV2 &t) {
                                        t.children =
                                            QList<NodeV2>{v2Node(u"tbHead"_s,
                                                                 [](NodeV2 &c) {
                                                                     c.title = u"Item"_s;
                                                                     c.value = u"$itemName"_s;
                                                                     c.flex = 6;
                                                                 }),
                                                          v2Node(u"tbHead"_s, [](NodeV2 &c) {
                                                              c.title = u"Tax"_s;
                                                              c.value = u"$sGst"_s;
                                                              c.flex = 6;
                                                              c.textAlign = u"Right"_s;
                                                          })};
                                        t.tableStyles = QList<NodeV2>{v2Node(u"headerStyle"_s),
                                                                      v2Node(u"itemStyle"_s)};
                                    })}
            << QStringList{u"Item|Tax"_s, QString(48, u'-'), u"Tea|45.0(9.0%)"_s};
    }

    void printsLines()
    {
        QFETCH(DesignerNodes, nodes);
        QFETCH(QStringList, lines);
        TemplateSession session;
        QCOMPARE(designerLines(designerPrint(nodes, lgstSale())), lines);
    }

    void barcodeWithFontAndAlignment()
    {
        TemplateSession session;
        const QByteArray bytes = designerPrint({v2Node(u"barcode"_s,
                                                       [](NodeV2 &n) {
                                                           n.value = u"$invoiceNumber"_s;
                                                           n.textFont = u"FontB"_s;
                                                           n.textAlign = u"Center"_s;
                                                           n.width = 2;
                                                       })},
                                               sale());
        QCOMPARE(spacedHex(bytes),
                 spacedHex(hex("1B 40 1B 61 31 1D 48 02 1D 66 01 1D 77 02 1D 68 14") +
                           hex("1D 6B 49 0B 7B 42") + "INV/24:07" +
                           hex("0A 0A 0A 0A 0A 1D 56 30")));
        const Printed printed(bytes);
        QCOMPARE(printed.of(EscPosPrinter::Kind::Barcode).first().align,
                 EscPosPrinter::Align::Center);
    }

    void legacyEntryHandsOverADesignedTemplate()
    {
        TemplateSession session;
        const TemplateModel designed = v2Template(
            u"InvoicePos"_s, {v2Node(u"text"_s, [](NodeV2 &n) { n.title = u"Hello"_s; })});
        const SaleModel s = sale();
        QCOMPARE(designerLines(InvoicePosHelper::getInvoicePosTemplate(designed, s)),
                 QStringList{u"Hello"_s});
    }

    void versionTwoCells_data()
    {
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LGST halves, shortest form")
            << u"LGST"_s << u"$sGst|$cGst|$taxAmount"_s << u"45.0(9.0%)|45.0(9.0%)|90.00"_s;
        QTest::newRow("VAT at home has no halves") << u"Domestic"_s << u"$sGst|$cGst"_s << u"-|-"_s;
        QTest::newRow("IGST whole") << u"IGST"_s << u"$sGst|$cGst"_s << u"-|90.0(18.0%)"_s;
        QTest::newRow("no GST type") << QString() << u"$taxAmount|$taxPercentage"_s << u"-|-"_s;
        QTest::newRow("quantity in shortest form, amounts in two decimals")
            << u"LGST"_s << u"$quantity x $unitPrice = $totalAmount"_s
            << u"2.0 x 500.00 = 1000.00"_s;
        QTest::newRow("longer keys first")
            << u"LGST"_s << u"$totalAmount_before_discount|$unitPriceBeforeDiscountWOFooter"_s
            << u"1000.00|500.00"_s;
    }

    void versionTwoCells()
    {
        QFETCH(QString, gstType);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        SaleModel s = lgstSale();
        s.gstType = gstType.isNull() ? std::nullopt : std::optional<QString>(gstType);
        QCOMPARE(TableValueHelper::getTableValue(text, s, 0, *s.itemLines), expected);
        QCOMPARE(TableValueHelper::getTableValue(u"$sNo"_s, s, 0, *s.itemLines, 1, 10), u"11"_s);
    }
};

} // namespace designer_receipt_test

using designer_receipt_test::TestDesignerInvoicePosHelper;

ORVANE_TEST_MAIN(TestDesignerInvoicePosHelper)
#include "tst_designer_invoice_pos_helper.moc"

#include "app/helpers/design_studio/template_helper/invoice_pos/invoice_pos_helper.h"
#include "app/helpers/design_studio/template_helper/screen/screen_helper.h"
#include "app/helpers/design_studio/utils/design_studio_widgets.h"
#include "app/helpers/design_studio/utils/get_template.h"
#include "app/widgets/preview/preview_view.h"
#include "preview_look.h"
#include "preview_probe.h"
#include "support/test_main.h"

#include "../../widgets/look_test_support.h"
#include "../template_helper/template_test_support.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace preview_look_test {

using namespace design_studio;

const QByteArray styles = R"([
    {"id":"h","type":"headerStyle","fontSize":9,"tableHeaderIsBold":true,
     "tableHeaderBgColor":"0xFFE3F2FD","tableHeaderTextColor":"0xFF0D47A1","bottomBorder":true},
    {"id":"i","type":"itemStyle","fontSize":9,"tableItemColorMode":"Even Row",
     "tableItemBgColor":"0xFFF5F5F5","tableItemBgColor2":"0xFFFFFFFF"},
    {"id":"f","type":"footerStyle","fontSize":9,"tableFooterIsBold":true}])";

QByteArray pageNodes(const QByteArray &columns)
{
    return R"([
        {"id":"hd","type":"row","xAlignment":"SpaceBetween","children":[
            {"id":"hc","type":"column","xAlignment":"Start","children":[
                {"id":"bn","type":"text","title":"","value":"$businessName","fontSize":16,"isBold":true,
                 "textColor":"0xFF263238"},
                {"id":"dt","type":"text","title":"Date","value":"$invoiceDate","fontSize":10}]},
            {"id":"qr","type":"qrcode","value":"$paymentLink","width":64,"height":64}]},
        {"id":"l1","type":"horizontalLine","width":3,"height":1,"color":"0xFF607D8B"},
        {"id":"tb","type":"table","bottomBorder":true,"showTax":true,"boarderWidth":0.5,
         "children":)" +
           columns + R"(,"tableStyles":)" + styles + R"(},
        {"id":"fx","type":"flexible","fixed":false,"children":[
            {"id":"tx","type":"taxTable","tableStyles":)" +
           styles + R"(}]},
        {"id":"ft","type":"container","fullWidth":true,"topBorder":true,"topPadding":6,
         "children":[{"id":"ty","type":"text","title":"Thank you for your business","fontSize":10,
                      "textAlign":"Center"}]}])";
}

const QByteArray saleColumns = R"([
    {"id":"c1","type":"tbHead","title":"No","value":"$sNo","width":0.6},
    {"id":"c2","type":"tbHead","title":"Item","value":"$itemName","width":3,"tableItemTextAlign":"Left"},
    {"id":"c3","type":"tbHead","title":"Qty","value":"$quantity","width":1},
    {"id":"c4","type":"tbHead","title":"Rate","value":"$unitPrice","width":1.2},
    {"id":"c5","type":"tbHead","title":"Amount","value":"$totalAmount","width":1.5}])";

const QByteArray receiptNodes = R"([
    {"id":"r1","type":"text","title":"","value":"$businessName","isBold":true,"textAlign":"Center"},
    {"id":"r2","type":"verticalSpace","height":6},
    {"id":"r3","type":"row","children":[
        {"id":"r3a","type":"posColumn","title":"Bill: ","value":"$invoiceNumber","flex":1},
        {"id":"r3b","type":"posColumn","title":"","value":"$invoiceDate","flex":1,"textAlign":"Right"}]},
    {"id":"r4","type":"horizontalLine"},
    {"id":"r5","type":"table","children":[
        {"id":"r5a","type":"tbHead","title":"Item","value":"$itemName","flex":3,"textAlign":"Left"},
        {"id":"r5b","type":"tbHead","title":"Qty","value":"$quantity","flex":1},
        {"id":"r5c","type":"tbHead","title":"Amount","value":"$totalAmount","flex":2,"textAlign":"Right"}],
     "tableStyles":[{"id":"r5h","type":"headerStyle"},{"id":"r5i","type":"itemStyle"}]},
    {"id":"r6","type":"horizontalLine","title":"="},
    {"id":"r7","type":"rowV2","valuesList":["$invoiceNumber","$customerName"],"titleArabic":" / ",
     "textAlign":"Center"},
    {"id":"r8","type":"taxTable"},
    {"id":"r9","type":"taxSummary"},
    {"id":"r10","type":"barcode","value":"$invoiceNumber","width":180,"height":40},
    {"id":"r11","type":"image","width":60,"height":60},
    {"id":"r12","type":"qrcode","title":"upi://pay?pa=shop@upi","posTextHeight":"Size5","textAlign":"Center"}])";

TemplateModel templateOf(const QString &type, const QString &format, const QByteArray &nodes)
{
    TemplateModel t;
    t.type = type;
    t.version = 2;
    t.pageFormat = format;
    t.widgetLinesV2 = templateWidgetModelsV2FromJson(nodes.toStdString());
    return t;
}

SaleModel taxedSale(int lines)
{
    QList<sale_model::ItemLine> items;
    for (int i = 1; i <= lines; ++i)
        items.append(template_test::saleLine(u"Item %1"_s.arg(i), i % 3 + 1, 40 + i, 5, 18));
    SaleModel sale = template_test::sale(items);
    AccountModel customer;
    customer.name = u"Asha"_s;
    sale.customer = customer;
    sale.gstType = u"LGST"_s;
    sale.taxData = template_test::taxSummary(3);
    sale.taxData->totalTaxableAmount = 300;
    sale.taxData->totalTaxAmount = 54;
    sale.taxData->taxLines = {{u"SGST"_s, 27.0, 9.0}, {u"CGST"_s, 27.0, 9.0}};
    return sale;
}

PreviewPages pagesOf(const QString &kind)
{
    if (kind == u"invoice"_s)
        return getScreenTemplate(templateOf(u"Invoice"_s, u"A4"_s, pageNodes(saleColumns)),
                                 taxedSale(25));
    if (kind == u"invoice roll"_s)
        return getScreenTemplate(templateOf(u"Invoice"_s, u"Roll80"_s, pageNodes(saleColumns)),
                                 taxedSale(6));
    if (kind == u"purchase"_s)
        return getScreenTemplate(templateOf(u"PurchaseVoucher"_s, u"A4"_s, pageNodes(saleColumns)),
                                 template_test::purchaseOf(4, 3));
    if (kind == u"voucher"_s)
        return getScreenTemplate(templateOf(u"Voucher"_s, u"A5"_s, pageNodes(R"([
                {"id":"c1","type":"tbHead","title":"No","value":"$sNo","width":0.6},
                {"id":"c2","type":"tbHead","title":"Account","value":"$payee","width":3},
                {"id":"c3","type":"tbHead","title":"Debit","value":"$debitAmount","width":1},
                {"id":"c4","type":"tbHead","title":"Credit","value":"$creditAmount","width":1}])")),
                                 template_test::voucherOf(4));
    if (kind == u"kot"_s)
        return getScreenTemplate(templateOf(u"KOT"_s, u"A6"_s, pageNodes(R"([
                {"id":"c1","type":"tbHead","title":"No","value":"$sNo","width":0.6},
                {"id":"c2","type":"tbHead","title":"Item","value":"$itemName","width":4},
                {"id":"c3","type":"tbHead","title":"Qty","value":"$qty","width":1}])")),
                                 template_test::kotOf(5));
    if (kind == u"job sheet"_s)
        return getScreenTemplate(templateOf(u"JobSheet"_s, u"A5"_s, pageNodes(R"([
                {"id":"c1","type":"tbHead","title":"No","value":"$sNo","width":0.6},
                {"id":"c2","type":"tbHead","title":"Complaint","value":"$itemName","width":4}])")),
                                 template_test::jobSheetOf(4));
    const QByteArray label = R"([
        {"id":"n","type":"text","title":"","value":"$itemName","fontSize":9,"isBold":true},
        {"id":"b","type":"barcode","value":"$sku","width":90,"height":28,"showBarcodeValue":true},
        {"id":"p","type":"text","title":"MRP","value":"$mrpPrice","fontSize":8}])";
    QList<BarcodeItemModel> items;
    for (const auto &[name, count] : {std::pair{u"Pen"_s, 5}, std::pair{u"Ink"_s, 2}}) {
        BarcodeItemModel item;
        item.itemName = name;
        item.sku = name.toUpper() + u"-100"_s;
        item.mrpPrice = 25;
        item.labelCount = count;
        items.append(item);
    }
    if (kind == u"labels"_s) {
        TemplateModel t = templateOf(u"Barcode"_s, u"A4"_s, label);
        t.noOfItemPerPage = 12;
        t.noOfItemPerRow = 4;
        t.width = 38;
        t.height = 25;
        t.horizontalPadding = 10;
        t.verticalPadding = 10;
        return getScreenTemplate(t, items);
    }
    if (kind == u"custom labels"_s) {
        TemplateModel t = templateOf(u"Barcode"_s, u"Custom"_s, label);
        t.width = 38;
        t.height = 25;
        t.margin = 10;
        return getScreenTemplate(t, QList<BarcodeItemModel>{items.last()});
    }
    if (kind == u"receipt"_s) {
        TemplateModel t = templateOf(u"InvoicePos"_s, u"Roll80"_s, receiptNodes);
        return InvoicePosHelper::getScreenInvoicePosDesign(t, taxedSale(3));
    }
    KotModel kot = template_test::kotOf(3);
    kot.orderItems[0].variationName = u"Large"_s;
    kot.orderItems[0].itemNote = u"less spicy"_s;
    return InvoicePosHelper::getScreenKotPosDesign(
        templateOf(u"KotPos"_s, u"Roll57"_s, receiptNodes), kot);
}

class TestPreviewLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    void look_data()
    {
        preview_look::addKindRows({u"invoice"_s, u"invoice roll"_s, u"purchase"_s, u"voucher"_s,
                                   u"kot"_s, u"job sheet"_s, u"labels"_s, u"custom labels"_s,
                                   u"receipt"_s, u"kot receipt"_s});
    }

    void look()
    {
        QFETCH(QString, kind);
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        template_test::TemplateSession session;
        look_test::useTheme(0, dark);
        preview_probe::StudioDouble *studio = preview_probe::StudioDouble::open();
        // Something selected shows the tint.
        studio->selectedWidget.update([](TemplateWidgetModelV2 &n) { n.id = u"hd"_s; });
        DesignStudioPreview interaction;
        // The paper stays white in either theme.
        preview_look::showPages(pagesOf(kind), &interaction, size,
                                preview_look::shotName(u"design_preview"_s, kind, dark, size));
    }

    // The receipt's QR code on screen reads back as what it encodes, read by zbarimg as a phone
    // camera would read the paper.
    void qrReadsBack()
    {
        const QString zbar = QStandardPaths::findExecutable(u"zbarimg"_s);
        if (zbar.isEmpty())
            QSKIP("zbarimg is not installed");
        template_test::TemplateSession session;
        preview_probe::StudioDouble::open();
        preview::PageView view(pagesOf(u"receipt"_s).front());
        view.resize(500, view.heightForWidth(500));
        QTemporaryDir dir;
        const QString path = dir.filePath(u"receipt.png"_s);
        QVERIFY(view.grab().save(path));
        QProcess reader;
        reader.start(zbar, {u"-q"_s, u"-Sdisable"_s, u"-Sqrcode.enable"_s, u"--raw"_s, path});
        QVERIFY(reader.waitForFinished());
        QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(),
                 u"upi://pay?pa=shop@upi"_s);
    }

    void palettesLook_data() { look_test::addLookRows(); }

    void palettesLook()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(0, dark);
        preview_probe::StudioDouble *studio = preview_probe::StudioDouble::open();
        studio->addWidget(7);
        look_test::ShownWindow<QGridLayout> window;
        const int perRow = size.width() / 130;
        int at = 0;
        for (const WidgetLibararyContainer &tile : widgetList) {
            window.box->addWidget(new WidgetLibararyContainerView(tile), at / perRow, at % perRow);
            ++at;
        }
        window.show(size);
        // Every tile of the palette shows its title.
        QStringList titles;
        for (const WidgetLibararyContainer &tile : widgetList)
            titles.append(tile.title);
        const QString missing = look_test::missingFrom(&window.window, titles);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_test::saveScreenshot(&window.window,
                                  u"design_palette_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

} // namespace preview_look_test

using preview_look_test::TestPreviewLook;
ORVANE_TEST_MAIN(TestPreviewLook)
#include "tst_preview_look.moc"

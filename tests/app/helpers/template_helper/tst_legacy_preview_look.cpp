#include "app/helpers/template_helper/invoice_pos/invoice_pos_helper.h"
#include "app/helpers/template_helper/legacy_documents.h"
#include "app/helpers/template_helper/preview_documents.h"
#include "app/helpers/template_helper/preview_node_renderer.h"
#include "app/widgets/preview/preview_view.h"
#include "legacy_designer_double.h"
#include "pdf_read_back.h"
#include "support/test_main.h"
#include "template_test_support.h"

#include "../../widgets/look_test_support.h"
#include "../design_studio/preview_look.h"
#include "../design_studio/preview_probe.h"
#include "support/screenshot_file.h"

#include <QDir>
#include <QHBoxLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace legacy_preview_look_test {

using TemplateHelper::PreviewPages;
using TemplateHelper::PrintDocument;

const QByteArray styles = R"([
    {"id":"h","type":"headerStyle","Size":9,"fullWidth":true,"fillColor":"0x00E3F2FD","topMargin":5,
     "color":"0x000D47A1","leftBorder":false,"rightBorder":false,"topBorder":false},
    {"id":"i","type":"itemStyle","Size":9,"yAlignment":"Even Row","fillColor":"0x00FFFFFF",
     "xAlignment":"0x00F5F5F5","leftBorder":false,"rightBorder":false,"topBorder":false,
     "bottomBorder":false},
    {"id":"f","type":"footerStyle","Size":9,"fullWidth":true,"color":"0x00212121",
     "fillColor":"0x00ECEFF1","leftBorder":false,"rightBorder":false,"bottomBorder":false}])";

QByteArray pageNodes(const QByteArray &columns)
{
    return R"([
        {"id":"hd","type":"row","xAlignment":"SpaceBetween","children":[
            {"id":"hc","type":"column","xAlignment":"Start","children":[
                {"id":"bn","type":"text","title":"","value":"$businessName","Size":16,
                 "fullWidth":true,"color":"0x00263238"},
                {"id":"dt","type":"text","title":"","value":"$invoiceDate","Size":10}]},
            {"id":"qr","type":"qrcode","value":"$paymentLink","width":110,"height":110}]},
        {"id":"vs","type":"verticalSpace","height":6},
        {"id":"l1","type":"horizontalLine","width":3,"height":1,"color":"0x00607D8B"},
        {"id":"tb","type":"table","bottomBorder":true,"fullWidth":true,"fullHeight":true,
         "boarderWidth":0.5,"boarderColor":"0x00B0BEC5","children":)" +
           columns + R"(,"tableStyles":)" + styles + R"(},
        {"id":"fx","type":"flexible","children":[{"id":"tx","type":"taxTable"}]},
        {"id":"ft","type":"container","fullWidth":true,"leftBorder":false,"rightBorder":false,
         "bottomBorder":false,"topPadding":6,"color":"0x0090A4AE","children":[
            {"id":"ty","type":"text","title":"Thank you for your business","Size":10,
             "xAlignment":"Center"}]}])";
}

const QByteArray saleColumns = R"([
    {"id":"c1","type":"tbHead","title":"No","value":"$sNo","width":0.6},
    {"id":"c2","type":"tbHead","title":"Item","value":"$itemName","width":3,"xAlignment":"Left"},
    {"id":"c3","type":"tbHead","title":"Qty","value":"$quantity","width":1},
    {"id":"c4","type":"tbHead","title":"Rate","value":"$unitPrice","width":1.2},
    {"id":"c5","type":"tbHead","title":"Amount","value":"$totalAmount","width":1.5,
     "xAlignment":"Right"}])";

const QByteArray voucherColumns = R"([
    {"id":"c1","type":"tbHead","title":"No","value":"$sNo","width":0.6},
    {"id":"c2","type":"tbHead","title":"Account","value":"$payee","width":3,"xAlignment":"Left"},
    {"id":"c3","type":"tbHead","title":"Debit","value":"$debitAmount","width":1},
    {"id":"c4","type":"tbHead","title":"Credit","value":"$creditAmount","width":1}])";

// The designer writes every flag of a receipt node; the reader would take a missing
// `bottomBorder` as underlined.
const QByteArray receiptNodes = R"([
    {"id":"r1","type":"text","title":"","value":"$businessName","fullWidth":true,"color":"Center",
     "bottomBorder":false},
    {"id":"r2","type":"verticalSpace","height":6},
    {"id":"r3","type":"row","children":[
        {"id":"r3a","type":"text","title":"Bill No","flex":1,"color":"Left","bottomBorder":false},
        {"id":"r3b","type":"text","title":"","value":"$invoiceNumber","flex":1,"color":"Right",
         "bottomBorder":false}]},
    {"id":"r4","type":"horizontalLine"},
    {"id":"r5","type":"table","children":[
        {"id":"r5a","type":"tbHead","title":"Item","value":"$itemName","flex":3,"color":"Left",
         "xAlignment":"Left"},
        {"id":"r5b","type":"tbHead","title":"Qty","value":"$quantity","flex":1},
        {"id":"r5c","type":"tbHead","title":"Amount","value":"$totalAmount","flex":2,
         "color":"Right","xAlignment":"Right"}],
     "tableStyles":[{"id":"r5h","type":"headerStyle"},{"id":"r5i","type":"itemStyle",
                    "topBorder":false},{"id":"r5f","type":"footerStyle"}]},
    {"id":"r6","type":"horizontalLine","title":"="},
    {"id":"r7","type":"rowV2","valuesList":["$invoiceNumber","$customerName"],"title2":" / ",
     "color":"Center","bottomBorder":false},
    {"id":"r8","type":"taxTable"},
    {"id":"r9","type":"taxSummary"},
    {"id":"r10","type":"barcode","value":"$invoiceNumber","width":180,"height":40,
     "topBorder":true},
    {"id":"r12","type":"qrcode","title":"upi://pay?pa=shop@upi","textHeight":"Size5",
     "color":"Center"}])";

const QByteArray ticketNodes = R"([
    {"id":"k1","type":"text","title":" KOT","value":"$kotNumber","fullWidth":true,"color":"Center",
     "bottomBorder":false},
    {"id":"k2","type":"text","title":"","value":"$kotDateTime","color":"Center",
     "bottomBorder":false},
    {"id":"k3","type":"horizontalLine"},
    {"id":"k4","type":"table","children":[
        {"id":"k4a","type":"tbHead","title":"No","value":"$sNo","flex":1},
        {"id":"k4b","type":"tbHead","title":"Item","value":"$itemName","flex":4,"color":"Left",
         "xAlignment":"Left"},
        {"id":"k4c","type":"tbHead","title":"Qty","value":"$qty","flex":1}],
     "tableStyles":[{"id":"k4h","type":"headerStyle","Size":11},
                    {"id":"k4i","type":"itemStyle","Size":11,"topBorder":false},
                    {"id":"k4f","type":"footerStyle"}]},
    {"id":"k5","type":"horizontalLine","title":"="},
    {"id":"k6","type":"taxTable"}])";

TemplateModel templateOf(const QString &type, const QString &format, const QByteArray &nodes)
{
    TemplateModel t;
    t.type = type;
    t.pageFormat = format;
    t.margin = 20;
    t.widgetLines = templateWidgetModelsFromJson(nodes.toStdString());
    return t;
}

SaleModel taxedSale(int lines)
{
    QList<sale_model::ItemLine> items;
    for (int i = 1; i <= lines; ++i)
        items.append(template_test::saleLine(u"Item %1"_s.arg(i), i % 3 + 1, 40 + i, 5, 18));
    SaleModel sale = template_test::sale(items);
    sale.isPaid = false;
    AccountModel customer;
    customer.name = u"Asha"_s;
    sale.customer = customer;
    sale.gstType = u"LGST"_s;
    sale.taxData = template_test::taxSummary(3);
    sale.taxData->totalTaxableAmount = 300;
    sale.taxData->totalTaxAmount = 54;
    sale.taxData->taxLines = {{u"CGST"_s, 27.0, 9.0}, {u"SGST"_s, 27.0, 9.0}};
    return sale;
}

PreviewPages pagesOf(const QString &kind)
{
    using TemplateHelper::getPreviewTemplate;
    if (kind == u"invoice"_s)
        return getPreviewTemplate(templateOf(u"Invoice"_s, u"A4"_s, pageNodes(saleColumns)),
                                  taxedSale(25))
            .pages;
    if (kind == u"invoice roll"_s)
        return getPreviewTemplate(templateOf(u"Invoice"_s, u"Roll80"_s, pageNodes(saleColumns)),
                                  taxedSale(6))
            .pages;
    if (kind == u"purchase"_s)
        return getPreviewTemplate(templateOf(u"PurchaseVoucher"_s, u"A4"_s, pageNodes(saleColumns)),
                                  template_test::purchaseOf(4, 3))
            .pages;
    if (kind == u"voucher"_s) {
        VoucherModel voucher = template_test::voucherOf(4);
        voucher.finalTotal = 40;
        return getPreviewTemplate(templateOf(u"Voucher"_s, u"A5"_s, pageNodes(voucherColumns)),
                                  voucher)
            .pages;
    }
    if (kind == u"job sheet"_s)
        return getPreviewTemplate(templateOf(u"JobSheet"_s, u"A5"_s, R"([
                {"id":"j1","type":"text","title":"","value":"$jobSheetNo","Size":18,"fullWidth":true},
                {"id":"j2","type":"container","fullWidth":true,"topPadding":8,"bottomPadding":8,
                 "leftPadding":8,"fillColor":"0x00FFF8E1","children":[
                    {"id":"j3","type":"text","title":"","value":"$customerName"}]},
                {"id":"j4","type":"barcode","value":"$jobSheetNo","width":160,"height":40}])"),
                                  template_test::jobSheetOf(3))
            .pages;
    // The strips keep nothing of their document once built.
    if (kind == u"receipt"_s) {
        const SaleModel sale = taxedSale(3);
        return InvoicePosHelper::getPreviewInvoicePosTemplate(
                   templateOf(u"InvoicePos"_s, u"Roll80"_s, receiptNodes), std::cref(sale))
            .pages;
    }
    KotModel kot = template_test::kotOf(3);
    kot.orderItems[0].variationName = u"Large"_s;
    kot.orderItems[0].itemNote = u"less spicy"_s;
    return InvoicePosHelper::getPreviewInvoicePosTemplate(
               templateOf(u"KotPos"_s, u"Roll58"_s, ticketNodes), std::cref(kot))
        .pages;
}

// What the receipt's QR code and an unpaid invoice's payment link pay (outside the test class:
// moc reads the slashes in a literal there as a comment).
const QString shopUpi = u"upi://pay?pa=shop@upi"_s;

// What zbarimg reads in a picture: "QR-Code:..." and "CODE-128:..." lines.
QStringList symbolsIn(const QImage &picture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"grab.png"_s);
    if (!picture.save(path))
        return {};
    QProcess reader;
    reader.start(QStandardPaths::findExecutable(u"zbarimg"_s), {u"-q"_s, path});
    reader.waitForFinished();
    return QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The demo server's version-1 designs, as it lists them.
QList<TemplateModel> demoTemplates()
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(u"node"_s),
                  {qEnvironmentVariable("ORVANE_SOURCE_DIR") +
                   u"/tools/demo-server/test-support/fixture-templates.js"_s});
    // A safety net for a script that never ends, not a measurement.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    QList<TemplateModel> legacy;
    const boost::json::value rows =
        boost::json::parse(process.readAllStandardOutput().toStdString());
    for (const boost::json::value &row : rows.as_array()) {
        TemplateModel t = templateModelFromServer(row.as_object());
        if (!t.isVersion2())
            legacy.append(t);
    }
    return legacy;
}

QImage grabbed(const pdf::ElementPtr &page, int width)
{
    preview::PageView view(page);
    view.resize(width, view.heightForWidth(width));
    return view.grab().toImage();
}

QStringList wordsOf(const QStringList &texts)
{
    QStringList words;
    for (const QString &text : texts)
        words += text.toLower().split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    return words;
}

class TestLegacyPreviewLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_designer = legacy_designer::DesignerDouble::open(); }
    void cleanup() { Container::reset(); }

    void look_data()
    {
        preview_look::addKindRows({u"invoice"_s, u"invoice roll"_s, u"purchase"_s, u"voucher"_s,
                                   u"job sheet"_s, u"receipt"_s, u"kot receipt"_s});
    }

    void look()
    {
        QFETCH(QString, kind);
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        template_test::TemplateSession session;
        look_test::useTheme(0, dark);
        // Something selected shows the tint.
        m_designer->selectedWidget.update([](TemplateWidgetModel &n) { n.id = u"hd"_s; });
        LegacyDesignerPreview interaction;
        // The paper stays white in either theme.
        preview_look::showPages(pagesOf(kind), &interaction, size,
                                preview_look::shotName(u"legacy_preview"_s, kind, dark, size));
    }

    // Every version-1 design of the demo shows, filled with a document of its kind; the KOT
    // page templates and the label templates, which the legacy designer does not preview, show
    // nothing (labels are previewed by their print page).
    void demoTemplates()
    {
        if (QStandardPaths::findExecutable(u"node"_s).isEmpty())
            QSKIP("Node.js is not installed");
        template_test::TemplateSession session;
        const QList<TemplateModel> designs = legacy_preview_look_test::demoTemplates();
        QVERIFY(designs.size() >= 10);
        const SaleModel sale = taxedSale(12);
        KotModel kot = template_test::kotOf(4);
        VoucherModel voucher = template_test::voucherOf(3);
        voucher.finalTotal = 30;
        for (const TemplateModel &t : designs) {
            const QString type = t.type.value_or(QString());
            PreviewPages pages;
            if (type == u"InvoicePos"_s)
                pages = InvoicePosHelper::getPreviewInvoicePosTemplate(t, std::cref(sale)).pages;
            else if (type == u"KotPos"_s)
                pages = InvoicePosHelper::getPreviewInvoicePosTemplate(t, std::cref(kot)).pages;
            else if (type == u"JobSheet"_s)
                pages = TemplateHelper::getPreviewTemplate(t, template_test::jobSheetOf(2)).pages;
            else if (type == u"Voucher"_s)
                pages = TemplateHelper::getPreviewTemplate(t, voucher).pages;
            else if (type == u"PurchaseVoucher"_s)
                pages =
                    TemplateHelper::getPreviewTemplate(t, template_test::purchaseOf(5, 2)).pages;
            else if (type == u"Invoice"_s)
                pages = TemplateHelper::getPreviewTemplate(t, sale).pages;
            const QString title = t.title.value_or(QString());
            if (type == u"KOT"_s || type == u"Barcode"_s) {
                QVERIFY2(pages.empty(), qPrintable(title));
                continue;
            }
            QVERIFY2(!pages.empty(), qPrintable(title));
            QVERIFY2(!preview_probe::texts(pages.front()).isEmpty(), qPrintable(title));
            const QString folder = qEnvironmentVariable("ORVANE_TEST_OUTPUT");
            if (!folder.isEmpty())
                QVERIFY(screenshot_file::savePng(
                    grabbed(pages.front(), 1000),
                    QDir(folder).filePath(u"legacy_preview_demo_%1.png"_s.arg(
                        title.toLower().replace(QRegularExpression(u"[^a-z0-9]+"_s), u"_"_s)))));
        }
    }

    // The codes on screen read back as what they encode, as a phone camera or a scanner would
    // read them off the paper.
    void codesReadBack_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("symbols");
        QTest::newRow("receipt") << u"receipt"_s
                                 << QStringList{u"CODE-128:INV/24:07"_s, u"QR-Code:"_s + shopUpi};
        QTest::newRow("job sheet") << u"job sheet"_s << QStringList{u"CODE-128:JS-7"_s};
    }

    void codesReadBack()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, symbols);
        if (QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty())
            QSKIP("zbarimg is not installed");
        template_test::TemplateSession session;
        QStringList read = symbolsIn(grabbed(pagesOf(kind).front(), 600));
        read.sort();
        QCOMPARE(read, symbols);
    }

    // An unpaid invoice's payment QR code on screen pays the shop's UPI id.
    void paymentLinkReadsBack()
    {
        if (QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty())
            QSKIP("zbarimg is not installed");
        template_test::TemplateSession session;
        const QStringList read = symbolsIn(grabbed(pagesOf(u"invoice"_s).front(), 1000));
        QCOMPARE(read.size(), 1);
        QVERIFY2(read.first().startsWith(u"QR-Code:"_s + shopUpi), qPrintable(read.first()));
    }

    // Where the preview and the print agree, the preview shows each page's texts in the order
    // the printed page has them; the picture of each is left beside the other. (They do not
    // agree on "$sNo", which the preview counts from 1 on every page.)
    void textsFollowThePrint()
    {
        if (pdf_read_back::toolsMissing())
            QSKIP("poppler-utils or qpdf is not installed");
        template_test::TemplateSession session;
        TemplateModel t = templateOf(u"Invoice"_s, u"A4"_s, R"([
            {"id":"bn","type":"text","title":"","value":"$businessName","Size":14},
            {"id":"no","type":"text","title":"","value":"$invoiceNumber","Size":10},
            {"id":"tb","type":"table","bottomBorder":false,"fullWidth":true,"fullHeight":true,
             "children":[
                {"id":"c2","type":"tbHead","title":"Item","value":"$itemName","width":3},
                {"id":"c3","type":"tbHead","title":"Qty","value":"$quantity","width":1},
                {"id":"c4","type":"tbHead","title":"Amount","value":"$totalAmount","width":1.5}],
             "tableStyles":[{"id":"h","type":"headerStyle","color":"0xFF000000"},
                            {"id":"i","type":"itemStyle"},
                            {"id":"f","type":"footerStyle","color":"0xFF000000"}]},
            {"id":"fx","type":"flexible","fixed":true,"children":[
                {"id":"ty","type":"text","title":"Thank you"}]}])");
        const SaleModel sale = taxedSale(25);
        const PreviewPages pages = TemplateHelper::getPreviewTemplate(t, sale).pages;

        template_v1::InvoiceSnapshot snapshot;
        snapshot.assets = template_v1::assetsFor(t);
        snapshot.templateModel = t;
        snapshot.document = sale;
        const auto design = template_v1::buildDesign(snapshot);
        QVERIFY2(design.ok(), qPrintable(design.error));
        QTemporaryDir dir;
        const QString pdfPath = dir.filePath(u"invoice.pdf"_s);
        QCOMPARE(pdf_read_back::savedAndChecked(design.bytes, pdfPath), QString());
        const QStringList printed = pdf_read_back::pagesText(pdfPath);
        QCOMPARE(printed.size(), qsizetype(pages.size()));
        for (size_t i = 0; i < pages.size(); ++i) {
            const QStringList shown = wordsOf(preview_probe::texts(pages[i]));
            const QStringList onPaper = wordsOf({printed.at(qsizetype(i))});
            qsizetype at = 0;
            for (const QString &word : shown) {
                at = onPaper.indexOf(word, at);
                QVERIFY2(at >= 0, qPrintable(u"page %1: \"%2\" is not printed after the words "
                                             "before it"_s.arg(i + 1)
                                                 .arg(word)));
                ++at;
            }
        }

        const QString folder = qEnvironmentVariable("ORVANE_TEST_OUTPUT");
        if (folder.isEmpty() || QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
            return;
        QVERIFY(screenshot_file::savePng(
            grabbed(pages.front(), 1000),
            QDir(folder).filePath(u"legacy_preview_beside_print_screen.png"_s)));
        QProcess raster;
        raster.start(QStandardPaths::findExecutable(u"pdftoppm"_s),
                     {u"-png"_s, u"-r"_s, u"96"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s,
                      u"-singlefile"_s, pdfPath,
                      QDir(folder).filePath(u"legacy_preview_beside_print_paper"_s)});
        QVERIFY(raster.waitForFinished());
        QCOMPARE(raster.exitCode(), 0);
    }

private:
    legacy_designer::DesignerDouble *m_designer = nullptr;
};

} // namespace legacy_preview_look_test

using legacy_preview_look_test::TestLegacyPreviewLook;
ORVANE_TEST_MAIN(TestLegacyPreviewLook)
#include "tst_legacy_preview_look.moc"

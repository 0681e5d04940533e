#include "../template_helper/document_pages.h"
#include "app/data/models/product_model.h"
#include "app/helpers/design_studio/helper/image_helper.h"
#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"
#include "app/helpers/settings_helper.h"
#include "app/session/pdf_asset_store.h"
#include "support/fake_server.h"
#include "support/outside_readers.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QBuffer>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
namespace invoice_design_test {

using namespace design_studio;
using namespace design_studio::invoice_v2;
using namespace pdf_read_back;

// A header text, a line, a QR code of nothing and a box for the summary pages only.
constexpr const char *nodes = R"([
    {"id":"h","type":"text","title":"Tax Invoice","value":"$invoiceNumber"},
    {"id":"l","type":"horizontalLine","width":2,"height":1,"color":"0xFF000000"},
    {"id":"q","type":"qrcode","width":60,"height":60},
    {"id":"s","type":"container","isTaxPage":true,"children":[
        {"id":"st","type":"text","title":"HSN summary follows"}]}
])";

SaleModel saleOf(int lines, int summaryRows = 0)
{
    SaleModel sale;
    sale.invoiceNo = u"INV-25"_s;
    sale.gstType = u"LGST"_s;
    sale.itemLines = QList<sale_model::ItemLine>(lines);
    sale_model::TaxData tax;
    tax.taxTreatment = u"LGST"_s;
    for (int i = 0; i < summaryRows; ++i)
        tax.taxIdSummary.append({QString::number(8500 + i), 18.0, 100.0, 18.0});
    sale.taxData = tax;
    return sale;
}

TemplateModel templateOf(std::optional<QString> format, const char *json = nodes)
{
    TemplateModel t;
    t.type = u"Invoice"_s;
    t.version = 2;
    t.pageFormat = std::move(format);
    t.margin = 10;
    t.widgetLinesV2 = templateWidgetModelsV2FromJson(json);
    return t;
}

InvoiceDesign design(const TemplateModel &t, const SaleModel &sale)
{
    InvoiceSnapshot snapshot{
        t, sale, std::nullopt, {}, RenderAssets::fromSession(t.widgetLinesV2, {})};
    // Written on a worker, as printing does.
    return writeInvoiceDesign(std::move(snapshot)).result();
}

class TestInvoiceDesign : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The file written and checked by qpdf, or empty with the reason logged.
    QString saved(const InvoiceDesign &result, const QString &name = u"invoice.pdf"_s)
    {
        return document_pages::checked(result, m_dir, name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (toolsMissing())
            QSKIP("poppler-utils and qpdf are needed");
        document_pages::loadPdfAssets();
    }

    void cleanupTestCase() { PdfAssetStore::instance()->reset(); }

    void pages_data()
    {
        QTest::addColumn<std::optional<QString>>("format");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("summaryRows");
        QTest::addColumn<QSizeF>("size"); // height 0: a roll, as long as its content
        // Per page: the footer's left and right ends ("" where there is none).
        QTest::addColumn<QStringList>("footers");
        const QSizeF a4(595.28, 841.89);
        QTest::newRow("25 lines, 10 a page")
            << std::optional(u"A4"_s) << 25 << 0 << a4
            << QStringList{u"Page 1 of 3|Continued..."_s, u"Page 2 of 3|Continued..."_s,
                           u"Page 3 of 3|"_s};
        QTest::newRow("12 summary rows add two pages")
            << std::optional(u"A4"_s) << 25 << 12 << a4
            << QStringList{u"Page 1 of 5|Continued..."_s, u"Page 2 of 5|Continued..."_s,
                           u"Page 3 of 5|Continued..."_s, u"Page 4 of 5|Continued..."_s,
                           u"Page 5 of 5|"_s};
        QTest::newRow("5 summary rows stay on the item pages")
            << std::optional(u"A4"_s) << 5 << 5 << a4 << QStringList{u"Page 1 of 1|"_s};
        QTest::newRow("6 summary rows, one summary page")
            << std::optional(u"A4"_s) << 5 << 6 << a4
            << QStringList{u"Page 1 of 2|Continued..."_s, u"Page 2 of 2|"_s};
        QTest::newRow("no lines still one page")
            << std::optional(u"A4"_s) << 0 << 0 << a4 << QStringList{u"Page 1 of 1|"_s};
        QTest::newRow("Roll58 prints paged A4")
            << std::optional(u"Roll58"_s) << 1 << 0 << a4 << QStringList{u"Page 1 of 1|"_s};
        QTest::newRow("Custom prints paged A4")
            << std::optional(u"Custom"_s) << 1 << 0 << a4 << QStringList{u"Page 1 of 1|"_s};
        QTest::newRow("no format prints paged A4")
            << std::optional<QString>() << 1 << 0 << a4 << QStringList{u"Page 1 of 1|"_s};
        QTest::newRow("A5") << std::optional(u"A5"_s) << 1 << 0 << QSizeF(419.53, 595.28)
                            << QStringList{u"Page 1 of 1|"_s};
        // A roll is one page as long as its content, without a footer.
        QTest::newRow("Roll57") << std::optional(u"Roll57"_s) << 25 << 12 << QSizeF(161.57, 0)
                                << QStringList{QString()};
        QTest::newRow("Roll80") << std::optional(u"Roll80"_s) << 25 << 0 << QSizeF(226.77, 0)
                                << QStringList{QString()};
    }

    void pages()
    {
        QFETCH(std::optional<QString>, format);
        QFETCH(int, lines);
        QFETCH(int, summaryRows);
        QFETCH(QSizeF, size);
        QFETCH(QStringList, footers);
        TemplateModel t = templateOf(format);
        t.isHsnSummary = true;
        const InvoiceDesign result = design(t, saleOf(lines, summaryRows));
        QVERIFY2(result.ok(), qPrintable(result.error));
        const QString path = saved(result);
        QVERIFY(!path.isEmpty());

        const QList<QSizeF> sizes = pageSizes(path);
        QCOMPARE(sizes.size(), footers.size());
        document_pages::compareSizes(sizes, size);
        if (QTest::currentTestFailed())
            return;
        const QStringList texts = pagesText(path);
        QCOMPARE(texts.size(), footers.size());
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const QString &text = texts[i];
            QVERIFY2(text.contains(u"Tax Invoice INV-25"_s), qPrintable(text));
            if (footers[i].isEmpty()) {
                QVERIFY2(!text.contains(u"Page "_s), qPrintable(text));
                continue;
            }
            const QStringList ends = footers[i].split(u'|');
            // Both ends on one line, the left one first.
            static const QRegularExpression footer(u"(Page \\d+ of \\d+)( +Continued\\.\\.\\.)?"_s);
            const QRegularExpressionMatch m = footer.match(text);
            QVERIFY2(m.hasMatch(), qPrintable(text));
            QCOMPARE(m.captured(1), ends[0]);
            QCOMPARE(m.captured(2).trimmed(), ends[1]);
            // The summary box shows on the pages after the item pages only.
            const bool summaryPage = summaryRows > 5 && i + 1 > (std::max(lines, 1) + 9) / 10;
            QCOMPARE(text.contains(u"HSN summary follows"_s), summaryPage);
        }
    }

    // For `margin` 10 a roll's content runs from 10 points on the left to 35 points short of the
    // right edge.
    void rollMargins()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        const TemplateModel t = templateOf(u"Roll57"_s, document_pages::leftAndRight);
        const InvoiceDesign result = design(t, saleOf(1));
        QVERIFY2(result.ok(), qPrintable(result.error));
        const QString path = saved(result, u"roll.pdf"_s);
        const QList<QList<Word>> pages = pageWords(path);
        QCOMPARE(pages.size(), 1);
        const QHash<QString, QRectF> boxes = boxesOf(pages[0]);
        QVERIFY(boxes.contains(u"LEFT"_s) && boxes.contains(u"RIGHT"_s));
        QVERIFY(qAbs(boxes[u"LEFT"_s].left() - 10) < 1.5);
        QVERIFY(qAbs(boxes[u"RIGHT"_s].right() - (161.57 - 35)) < 1.5);
    }

    void qrCodeReadsBack()
    {
        for (const char *needed : {"pdftoppm", "zbarimg"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(needed)).isEmpty())
                QSKIP("pdftoppm and zbarimg are needed");
        const InvoiceDesign result = design(templateOf(u"A4"_s), saleOf(1));
        QVERIFY2(result.ok(), qPrintable(result.error));
        const QString path = saved(result, u"qr.pdf"_s);
        const QString image = m_dir.filePath(u"qr"_s);
        QVERIFY(
            tool(u"pdftoppm"_s, {u"-r"_s, u"300"_s, u"-png"_s, u"-singlefile"_s, path, image}).ok);
        const outside_readers::Run read =
            tool(u"zbarimg"_s, {u"--quiet"_s, u"--raw"_s, image + u".png"_s});
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(QString::fromUtf8(read.out).trimmed(), u"No data"_s);
    }

    // A template font is embedded; one that is not loaded prints in the default font.
    void templateFontsEmbedded()
    {
        if (QStandardPaths::findExecutable(u"pdffonts"_s).isEmpty())
            QSKIP("pdffonts is not installed");
        const TemplateModel t = templateOf(u"A4"_s, R"([
            {"id":"a","type":"text","title":"mono","textFont":"UbuntuMono"},
            {"id":"b","type":"text","title":"lost","textFont":"No Such Font"}])");
        const InvoiceDesign result = design(t, saleOf(1));
        QVERIFY2(result.ok(), qPrintable(result.error));
        const QString path = saved(result, u"fonts.pdf"_s);
        const QString fonts = QString::fromUtf8(tool(u"pdffonts"_s, {path}).out);
        const QStringList rows = fonts.split(u'\n').filter(u"DejaVuSansMono"_s);
        QVERIFY2(!rows.isEmpty(), qPrintable(fonts));
        QVERIFY2(rows.first().contains(u" yes "_s), qPrintable(fonts));
        const QString text = pagesText(path).join(u'\n');
        QVERIFY(text.contains(u"mono"_s) && text.contains(u"lost"_s));
    }

    // The page tables through the renderer: serials run on over the pages, the round-off shows
    // on every item page, and a table node on the summary pages lists that page's share of the
    // HSN rows.
    void tablesAcrossPages()
    {
        const TemplateModel base = templateOf(u"A4"_s, R"([
            {"id":"t","type":"table","children":[
                {"id":"c0","type":"tbHead","title":"No","value":"$sNo","width":1},
                {"id":"c1","type":"tbHead","title":"Item","value":"$itemName","width":4},
                {"id":"c2","type":"tbHead","title":"Amount","value":"$totalAmount","width":2}],
             "tableStyles":[{"id":"h","type":"headerStyle"},{"id":"i","type":"itemStyle"},
                            {"id":"f","type":"footerStyle"}]}])");
        TemplateModel t = base;
        t.isHsnSummary = true;
        SaleModel sale = saleOf(25, 23);
        for (qsizetype i = 0; i < sale.itemLines->size(); ++i) {
            sale_model::ItemLine &line = (*sale.itemLines)[i];
            line.product = ProductModel();
            line.product->name = u"Item%1"_s.arg(i + 1);
            line.quantity = 1;
            line.unitPrice = line.unitPriceIncTax = 10;
        }
        sale.roundOffAmount = 0.4;
        for (qsizetype i = 0; i < sale.taxData->taxIdSummary.size(); ++i)
            sale.taxData->taxIdSummary[i].taxId = u"H%1X"_s.arg(i + 1, 2, 10, QChar(u'0'));
        const InvoiceDesign result = design(t, sale);
        QVERIFY2(result.ok(), qPrintable(result.error));
        const QStringList pages = pagesText(saved(result, u"tables.pdf"_s));
        QCOMPARE(pages.size(), 6);
        for (int page = 0; page < 3; ++page) {
            QVERIFY2(pages[page].contains(u"Round off"_s) && pages[page].contains(u"0.40"_s),
                     qPrintable(pages[page]));
            // Row 4 of the page carries serial page × 10 + 4.
            const QRegularExpression fourth(u"^\\s*%1\\s+Item%1\\b"_s.arg(page * 10 + 4),
                                            QRegularExpression::MultilineOption);
            QVERIFY2(fourth.match(pages[page]).hasMatch(), qPrintable(pages[page]));
        }
        const QList<QPair<int, int>> shares{{1, 10}, {11, 20}, {21, 23}};
        for (int summary = 0; summary < 3; ++summary) {
            const QString &text = pages[3 + summary];
            for (int row = 1; row <= 23; ++row) {
                const bool listed = row >= shares[summary].first && row <= shares[summary].second;
                QVERIFY2(
                    text.contains(u"H%1X"_s.arg(row, 2, 10, QChar(u'0'))) == listed,
                    qPrintable(u"row %1 on summary page %2:\n"_s.arg(row).arg(summary + 1) + text));
            }
        }
    }

    // The template's pictures are fetched into the cache before the pages are built and drawn
    // from there; a cached one is not fetched again, one that cannot be fetched is left out.
    void picturesFromTheCache()
    {
        if (QStandardPaths::findExecutable(u"pdfimages"_s).isEmpty())
            QSKIP("pdfimages is not installed");
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        picture.save(&png, "PNG");
        FakeServer server;
        QVERIFY(server.start());
        server.on(u"GET"_s, u"files/pictures/shop/logo.png"_s, {200, png.data(), "image/png"});
        server.on(u"GET"_s, u"files/pictures/gone/logo.png"_s, {404, {}, "text/plain"});
        const QString shop = server.baseUrl() + u"/files/pictures/shop/logo.png"_s;
        const QString gone = server.baseUrl() + u"/files/pictures/gone/logo.png"_s;
        const QString json = uR"re([
            {"id":"a","type":"image","valueType":"External Url","value":"%1","width":40,"height":40},
            {"id":"b","type":"image","valueType":"External Url","value":"%2","width":40,"height":40},
            {"id":"t","type":"text","title":"after the pictures"}])re"_s.arg(shop, gone);
        TemplateModel t = templateOf(u"A4"_s, json.toUtf8().constData());
        t.externalImages = {ExternalImage{shop, u"Shop"_s, std::nullopt},
                            ExternalImage{gone, u"Gone"_s, std::nullopt}};
        for (int print = 0; print < 2; ++print) {
            // The second print knows the file, as the gallery keeps the cached path.
            if (print == 1)
                t.externalImages[0].devicePath =
                    QDir(SettingsHelper::logoCacheFolder()).filePath(*imageCacheFileName(shop));
            server.clearRequests();
            const InvoiceDesign result = QCoro::waitFor(getInvoiceDesign(t, saleOf(1)));
            QVERIFY2(result.ok(), qPrintable(result.error));
            const QString path = saved(result, u"pictures.pdf"_s);
            const QStringList images =
                QString::fromUtf8(tool(u"pdfimages"_s, {u"-list"_s, path}).out)
                    .split(u'\n', Qt::SkipEmptyParts)
                    .mid(2); // the heading and its rule
            QCOMPARE(images.size(), 1);
            QVERIFY(pagesText(path).join(QString()).contains(u"after the pictures"_s));
            QStringList fetched;
            for (const FakeServer::Request &request : server.requests())
                fetched << request.path;
            QCOMPARE(fetched.contains(u"/api/v1/files/pictures/shop/logo.png"_s), print == 0);
        }
    }

    void brokenTemplateGivesAnError()
    {
        const TemplateModel t = templateOf(u"A4"_s, R"([
            {"id":"c","type":"container","fixed":true,"children":[
                {"id":"l","type":"horizontalLine","width":2,"color":"black"}]}])");
        const InvoiceDesign result = design(t, saleOf(3));
        QVERIFY(!result.ok());
        QVERIFY(result.bytes.isEmpty());
        QVERIFY2(result.error.contains(u"\"horizontalLine\""_s) &&
                     result.error.contains(u"\"color\""_s),
                 qPrintable(result.error));
    }

    void paymentLinkWithoutUpiIdWarns_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("warned");
        QTest::newRow("payment link nested in a row")
            << QByteArray(R"([{"id":"r","type":"row","children":[
                               {"id":"q","type":"qrcode","value":"$paymentLink"}]}])")
            << true;
        QTest::newRow("another QR code") << QByteArray(R"([{"id":"q","type":"qrcode"}])") << false;
    }

    void paymentLinkWithoutUpiIdWarns()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, warned);
        ToastRecorder toasts;
        const InvoiceDesign result =
            QCoro::waitFor(getInvoiceDesign(templateOf(u"A4"_s, json.constData()), saleOf(2)));
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(toasts.contains(AlertType::warning, u"Please add upi id in settings"_s), warned);
        QVERIFY(result.bytes.startsWith("%PDF"));
    }
};

} // namespace invoice_design_test

using invoice_design_test::TestInvoiceDesign;

ORVANE_TEST_MAIN(TestInvoiceDesign)
#include "tst_invoice_design.moc"

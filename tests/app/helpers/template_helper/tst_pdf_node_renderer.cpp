#include "../design_studio/pdf_table_probe.h"
#include "app/helpers/template_helper/pdf_node_renderer.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/log_reader.h"
#include "app/session/pdf_asset_store.h"
#include "app/utils/pdf/pdf_barcode.h"
#include "app/utils/pdf/pdf_document.h"
#include "app/utils/pdf/pdf_image.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"
#include "support/outside_readers.h"
#include "support/test_main.h"
#include "template_test_support.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace legacy_node_renderer_test {

using namespace template_test;
using Node = TemplateWidgetModel;
using pdf_table_probe::collect;
using pdf_table_probe::compareDashes;
using pdf_table_probe::containerBorderRows;
using pdf_table_probe::isNothing;
using pdf_table_probe::sideWidths;
using pdf_table_probe::texts;
using TemplateHelper::RenderAssets;
using TemplateHelper::RenderPage;

Node node(const char *json)
{
    return templateWidgetModelFromJson(json);
}

RenderPage pageOf(const QString &type, int pageIndex, int itemPageCount,
                  const QString &format = u"A4"_s)
{
    RenderPage page;
    page.type = type;
    page.pageIndex = pageIndex;
    page.itemPageCount = itemPageCount;
    page.pageCount = std::max(itemPageCount, pageIndex + 1);
    page.pageFormat = format;
    return page;
}

RenderPage invoicePage(int pageIndex = 0, int itemPageCount = 1, const QString &format = u"A4"_s)
{
    return pageOf(u"Invoice"_s, pageIndex, itemPageCount, format);
}

pdf::ElementPtr render(const Node &n, const TemplateDocument &document,
                       const RenderPage &page = invoicePage(), const RenderAssets &assets = {})
{
    return TemplateHelper::getWidgetFromJson(n, document, page, assets);
}

std::shared_ptr<pdf::Text> asText(const pdf::ElementPtr &e)
{
    return std::dynamic_pointer_cast<pdf::Text>(e);
}

// A table node with one column per placeholder and its header and item styles.
Node tableNode(const QStringList &values, const QString &type = u"table"_s)
{
    Node t;
    t.id = u"t"_s;
    t.type = type;
    for (const QString &value : values) {
        Node column;
        column.id = value;
        column.type = u"tbHead"_s;
        column.title = value.mid(1);
        column.value = value;
        column.width = 1;
        t.children.append(column);
    }
    for (const QString &style : {u"headerStyle"_s, u"itemStyle"_s, u"footerStyle"_s}) {
        Node s;
        s.id = style;
        s.type = style;
        t.tableStyles.append(s);
    }
    return t;
}

VoucherModel voucherOf(int lines)
{
    AccountModel cash;
    cash.id = u"cash"_s;
    cash.name = u"Cash"_s;
    VoucherModel voucher;
    voucher.type = u"payment"_s;
    QList<TransactionModel> list;
    for (int i = 1; i <= lines; ++i) {
        AccountModel payee;
        payee.id = u"p%1"_s.arg(i);
        payee.name = u"Payee %1"_s.arg(i);
        TransactionModel t;
        t.type = u"payment"_s;
        t.from = cash;
        t.to = payee;
        t.amount = i;
        list.append(t);
    }
    voucher.transactionLines = list;
    return voucher;
}

PurchaseModel purchaseOf(int lines)
{
    PurchaseModel purchase;
    QList<purchase_model::ItemLine> list;
    for (int i = 1; i <= lines; ++i) {
        purchase_model::ItemLine line;
        ProductModel product;
        product.name = u"Stock %1"_s.arg(i);
        line.product = product;
        list.append(line);
    }
    purchase.itemLines = list;
    return purchase;
}

SaleModel saleWithSummary(int rows)
{
    SaleModel s = sale({saleLine(u"Tea"_s, 1, 10)});
    s.gstType = u"LGST"_s;
    sale_model::TaxData tax;
    tax.taxTreatment = u"LGST"_s;
    for (int i = 1; i <= rows; ++i)
        tax.taxIdSummary.append({u"HSN%1"_s.arg(i), 18.0, 100.0 * i, 18.0 * i});
    s.taxData = tax;
    return s;
}

class TestPdfNodeRenderer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void horizontalLineDashes_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("dashes");
        QTest::addColumn<QColor>("color");
        const QByteArray five =
            R"({"id":"l","type":"horizontalLine","width":5,"height":2,"color":"0xFF112233"})";
        QTest::newRow("Roll80") << u"Roll80"_s << five << 25 << QColor(0x11, 0x22, 0x33);
        QTest::newRow("Roll57") << u"Roll57"_s << five << 18 << QColor(0x11, 0x22, 0x33);
        QTest::newRow("A4") << u"A4"_s << five << 40 << QColor(0x11, 0x22, 0x33);
        QTest::newRow("other paper spans as A4")
            << u"Custom"_s << five << 40 << QColor(0x11, 0x22, 0x33);
        // A zero width would divide by zero; a line without a colour is black.
        QTest::newRow("width 0: 1-point dashes, black")
            << u"A4"_s << QByteArray(R"({"id":"l","type":"horizontalLine","width":0})") << 200
            << QColor(Qt::black);
    }

    void horizontalLineDashes()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, json);
        QFETCH(int, dashes);
        QFETCH(QColor, color);
        const SaleModel s;
        compareDashes(render(node(json), std::cref(s), invoicePage(0, 1, format)), dashes, color);
    }

    void horizontalLineWithoutWidthIsAnError()
    {
        const SaleModel s;
        QVERIFY_THROWS_EXCEPTION(
            TemplateError, render(node(R"({"id":"l","type":"horizontalLine"})"), std::cref(s)));
    }

    void containerBorders_data() { containerBorderRows(); }

    void containerBorders()
    {
        QFETCH(QByteArray, json);
        QFETCH(QList<double>, sides);
        const SaleModel s;
        const auto box = std::dynamic_pointer_cast<pdf::Box>(render(node(json), std::cref(s)));
        QVERIFY(box);
        QCOMPARE(sideWidths(box->decoration), sides);
        QCOMPARE(box->decoration.radius, 0.0);
    }

    // The generic keys of a box: margins, paddings, full size, fill, border colour, radius.
    void containerKeys()
    {
        const SaleModel s;
        const auto box = std::dynamic_pointer_cast<pdf::Box>(
            render(node(R"({"id":"c","type":"container","fixed":true,"fullWidth":true,"height":30,
                     "leftMargin":2,"topPadding":3,"fillColor":"0xFF00FF00",
                     "color":"0xFFFF0000","borderRadius":4,
                     "children":[{"id":"t","type":"text","title":"inside"}]})"),
                   std::cref(s)));
        QVERIFY(box);
        QCOMPARE(box->width, pdf::infinity);
        QCOMPARE(box->height, 30.0);
        QCOMPARE(box->margin.left(), 2.0);
        QCOMPARE(box->padding.top(), 3.0);
        QCOMPARE(box->decoration.fill, QColor(Qt::green));
        QCOMPARE(box->decoration.top->color, QColor(Qt::red));
        QCOMPARE(box->decoration.radius, 4.0);
        QCOMPARE(texts(box), QStringList{u"inside"_s});
    }

    void containerPages_data()
    {
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("itemPageCount");
        QTest::addColumn<QList<bool>>("shown"); // page indexes 0, 1, 2
        QTest::newRow("last item page of two")
            << QByteArray("isLastPage") << u"A4"_s << 2 << QList<bool>{false, true, false};
        QTest::newRow("tax pages after two")
            << QByteArray("isTaxPage") << u"A4"_s << 2 << QList<bool>{false, false, true};
        QTest::newRow("fixed") << QByteArray("fixed") << u"A4"_s << 2
                               << QList<bool>{true, true, true};
        // A roll has no item pages: never the last of them, always after them.
        QTest::newRow("roll: last page never")
            << QByteArray("isLastPage") << u"Roll80"_s << 0 << QList<bool>{false, false, false};
        QTest::newRow("roll: tax page always")
            << QByteArray("isTaxPage") << u"Roll80"_s << 0 << QList<bool>{true, true, true};
        QTest::newRow("no flag") << QByteArray() << u"A4"_s << 2
                                 << QList<bool>{false, false, false};
    }

    void containerPages()
    {
        QFETCH(QByteArray, flag);
        QFETCH(QString, format);
        QFETCH(int, itemPageCount);
        QFETCH(QList<bool>, shown);
        QByteArray json = "{\"id\":\"c\",\"type\":\"container\"";
        if (!flag.isEmpty())
            json += ",\"" + flag + "\":true";
        json += '}';
        const SaleModel s;
        for (int index = 0; index < 3; ++index)
            QVERIFY2(isNothing(render(node(json), std::cref(s),
                                      invoicePage(index, itemPageCount, format))) !=
                         shown.at(index),
                     qPrintable(u"page index %1"_s.arg(index)));
    }

    // A box that is not drawn still builds its child: a table in it sets the styles the HSN
    // pages take over.
    void hiddenContainerStillRecordsTableStyles()
    {
        TemplateSession session;
        TableStylesDocument styles;
        Node table = tableNode({u"$itemName"_s});
        table.tableStyles[0].id = u"hidden header"_s;
        Node box = node(R"({"id":"c","type":"container","isLastPage":true})");
        box.children = {table};
        const SaleModel s = sale({saleLine(u"Tea"_s, 1, 10)});
        QVERIFY(isNothing(render(box, std::cref(s), invoicePage(0, 2))));
        QCOMPARE(sharedTableStyles().taxTableHeadStyle.id, u"hidden header"_s);
    }

    void textNodes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        QTest::newRow("value then title, no separator")
            << QByteArray(R"({"id":"t","type":"text","value":"$invoiceNumber","title":" [copy]"
    })") << u"INV/24:07 [copy]"_s;
        QTest::newRow("empty value: the title")
            << QByteArray(R"({"id":"t","type":"text","value":"","title":"Thank you"})")
            << u"Thank you"_s;
        QTest::newRow("value without title")
            << QByteArray(R"({"id":"t","type":"text","value":"$invoiceNumber"})") << u"INV/24:07"_s;
        QTest::newRow("print type reaches the value")
            << QByteArray(R"({"id":"t","type":"text","value":"$printType"})") << u"Duplicate"_s;
        QTest::newRow("price code of the rupees")
            << QByteArray(R"({"id":"p","type":"priceCode","value":"1250.75","title":"x"})")
            << u"BCFA"_s;
        QTest::newRow("price code of a whole number")
            << QByteArray(R"({"id":"p","type":"priceCode","value":"1250"})") << u"BCFA"_s;
        QTest::newRow("price code without value: the title")
            << QByteArray(R"({"id":"p","type":"priceCode","title":"Code"})") << u"Code"_s;
    }

    void textNodes()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        const SaleModel s = sale();
        RenderPage page = invoicePage();
        page.printType = u"Duplicate"_s;
        RenderAssets assets;
        assets.priceCodeWord = u"ABCDEFGHIJ"_s;
        const auto t = asText(render(node(json), std::cref(s), page, assets));
        QVERIFY(t);
        QCOMPARE(t->text, text);
    }

    // A price code resolved from the document stands for the whole rupees of the amount.
    void priceCodeFromDocument()
    {
        VoucherModel voucher;
        voucher.finalTotal = 1250.75;
        RenderAssets assets;
        assets.priceCodeWord = u"ABCDEFGHIJ"_s;
        const auto t = asText(render(node(R"({"id":"p","type":"priceCode","value":"$total"})"),
                                     std::cref(voucher), pageOf(u"Voucher"_s, 0, 1), assets));
        QVERIFY(t);
        QCOMPARE(t->text, u"BCFA"_s);
    }

    void textStyle()
    {
        const SaleModel s;
        RenderAssets assets;
        assets.fontFamilies.insert(u"UbuntuMono"_s, u"Mono Family"_s);
        const auto styled =
            asText(render(node(R"({"id":"t","type":"text","title":"a","fullWidth":true,
                            "yAlignment":"Italic","fillColor":"Default","Size":14,
                            "topMargin":1.5,"color":"0xFFFF0000","xAlignment":"Right",
                            "boarderColor":"RTL"})"),
                          std::cref(s), invoicePage(), assets));
        QVERIFY(styled);
        QVERIFY(styled->style.bold && styled->style.italic);
        QCOMPARE(styled->style.family, QString());
        QCOMPARE(styled->style.size, 14.0);
        QCOMPARE(styled->style.letterSpacing, 1.5);
        QCOMPARE(styled->style.color, QColor(Qt::red));
        QCOMPARE(styled->align, pdf::TextAlign::right);
        QCOMPARE(styled->direction, Qt::RightToLeft);

        const auto plain =
            asText(render(node(R"({"id":"t","type":"text","title":"a","fillColor":"UbuntuMono",
                            "boarderColor":"LTR"})"),
                          std::cref(s), invoicePage(), assets));
        QVERIFY(plain);
        QVERIFY(!plain->style.bold && !plain->style.italic);
        QCOMPARE(plain->style.family, u"Mono Family"_s);
        QCOMPARE(plain->style.color, QColor(Qt::black));
        QCOMPARE(plain->direction, Qt::LeftToRight);
    }

    // A font or icon that is not loaded prints in the default font or as an empty box instead of
    // stopping the document, and is logged once when the document's snapshot is taken.
    void unknownFontAndIcon()
    {
        TemplateSession session;
        PdfAssetStore::instance()->getInvoiceFonts();
        PdfAssetStore::instance()->getInvoiceIcons();
        const QList<Node> tree = {
            node(R"({"id":"a","type":"text","title":"a","fillColor":"No Such Font"})"),
            node(R"({"id":"r","type":"row","children":[
                     {"id":"b","type":"priceCode","title":"b","fillColor":"No Such Font"},
                     {"id":"c","type":"icon","value":"Pager","width":12,"height":10},
                     {"id":"d","type":"icon","value":"Pager"},
                     {"id":"e","type":"icon","value":"Whatsapp","width":12,"height":10}]})")};
        const qsizetype fontsBefore = countLogged(u"[WARNING] Template font \"No Such Font\""_s);
        const qsizetype iconsBefore = countLogged(u"[WARNING] Template icon \"Pager\""_s);
        const qsizetype loadedBefore = countLogged(u"[WARNING] Template icon \"Whatsapp\""_s);
        const RenderAssets assets = TemplateHelper::legacyRenderAssets(tree);
        QCOMPARE(countLogged(u"[WARNING] Template font \"No Such Font\""_s), fontsBefore + 1);
        QCOMPARE(countLogged(u"[WARNING] Template icon \"Pager\""_s), iconsBefore + 1);
        QCOMPARE(countLogged(u"[WARNING] Template icon \"Whatsapp\""_s), loadedBefore);

        const SaleModel s;
        const auto text = asText(render(tree.at(0), std::cref(s), invoicePage(), assets));
        QVERIFY(text);
        QCOMPARE(text->style.family, QString());
        const auto row = std::dynamic_pointer_cast<pdf::Flex>(
            render(tree.at(1), std::cref(s), invoicePage(), assets));
        QVERIFY(row);
        const auto *lost = dynamic_cast<const pdf::Box *>(row->children.at(1).get());
        QVERIFY(lost && !lost->child);
        QCOMPARE(lost->width, 12.0);
        QCOMPARE(lost->height, 10.0);
        QVERIFY(std::dynamic_pointer_cast<pdf::Image>(row->children.at(3)));
    }

    void qrCodes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("data");
        QTest::addColumn<double>("width");
        QTest::newRow("nothing: No data, 50 x 50")
            << QByteArray(R"({"id":"q","type":"qrcode","value":"","title":""})") << u"No data"_s
            << 50.0;
        QTest::newRow("title") << QByteArray(R"({"id":"q","type":"qrcode","title":"hello",
                                                 "width":80,"height":80})")
                               << u"hello"_s << 80.0;
        // The copy kind belongs to texts only.
        QTest::newRow("value without print type")
            << QByteArray(R"({"id":"q","type":"qrcode","value":"$invoiceNumber$printType"})")
            << u"INV/24:07"_s << 50.0;
    }

    void qrCodes()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, data);
        QFETCH(double, width);
        const SaleModel s = sale();
        RenderPage page = invoicePage();
        page.printType = u"Duplicate"_s;
        const auto code =
            std::dynamic_pointer_cast<pdf::Barcode>(render(node(json), std::cref(s), page));
        QVERIFY(code);
        QCOMPARE(code->kind, pdf::BarcodeKind::qrCode);
        QCOMPARE(code->data, data);
        QCOMPARE(code->width, width);
        QCOMPARE(code->height, width);
        QCOMPARE(code->color, QColor(Qt::black));
    }

    void barcodes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<pdf::BarcodeKind>("kind");
        QTest::addColumn<bool>("drawText");
        QTest::newRow("no symbology: Code 128 with its text")
            << QByteArray(R"({"id":"b","type":"barcode","title":"12345"})")
            << pdf::BarcodeKind::code128 << true;
        QTest::newRow("unknown symbology, text off")
            << QByteArray(R"({"id":"b","type":"barcode","title":"12345","color":"EAN",
                              "topBorder":false})")
            << pdf::BarcodeKind::code128 << false;
        QTest::newRow("Code39") << QByteArray(R"({"id":"b","type":"barcode","title":"12345",
                                                  "color":"Code39"})")
                                << pdf::BarcodeKind::code39 << true;
        QTest::newRow("DataMatrix") << QByteArray(R"({"id":"b","type":"barcode","title":"12345",
                                                      "color":"DataMatrix"})")
                                    << pdf::BarcodeKind::dataMatrix << true;
    }

    void barcodes()
    {
        QFETCH(QByteArray, json);
        QFETCH(pdf::BarcodeKind, kind);
        QFETCH(bool, drawText);
        const SaleModel s;
        const auto code = std::dynamic_pointer_cast<pdf::Barcode>(render(node(json), std::cref(s)));
        QVERIFY(code);
        QCOMPARE(code->kind, kind);
        QCOMPARE(code->drawText, drawText);
        QCOMPARE(code->width, 80.0);
        QCOMPARE(code->height, 20.0);
        QCOMPARE(code->data, u"12345"_s);
    }

    void rowsAndColumns()
    {
        const SaleModel s;
        const auto row = std::dynamic_pointer_cast<pdf::Flex>(
            render(node(R"({"id":"r","type":"row","xAlignment":"SpaceBetween","yAlignment":"End",
                            "children":[{"id":"a","type":"text","title":"a"},
                                        {"id":"b","type":"text","title":"b"}]})"),
                   std::cref(s)));
        QVERIFY(row);
        QCOMPARE(row->direction, pdf::Flex::Direction::horizontal);
        QCOMPARE(row->mainAxisAlignment, pdf::MainAxisAlignment::spaceBetween);
        QCOMPARE(row->crossAxisAlignment, pdf::CrossAxisAlignment::end);
        QCOMPARE(row->mainAxisSize, pdf::MainAxisSize::max);
        QCOMPARE(texts(row), (QStringList{u"a"_s, u"b"_s}));

        // Lower case is no alignment word: start, and the cross axis centres.
        const auto column = std::dynamic_pointer_cast<pdf::Flex>(render(
            node(R"({"id":"c","type":"column","yAlignment":"center","xAlignment":"Stretch"})"),
            std::cref(s)));
        QVERIFY(column);
        QCOMPARE(column->direction, pdf::Flex::Direction::vertical);
        QCOMPARE(column->mainAxisAlignment, pdf::MainAxisAlignment::start);
        QCOMPARE(column->crossAxisAlignment, pdf::CrossAxisAlignment::stretch);
    }

    void otherNodes()
    {
        const SaleModel s;
        const auto rotated = std::dynamic_pointer_cast<pdf::Rotated>(
            render(node(R"({"id":"r","type":"rotation","borderRadius":90,
                            "children":[{"id":"t","type":"text","title":"up"}]})"),
                   std::cref(s)));
        QVERIFY(rotated);
        QCOMPARE(rotated->degrees, 90.0);
        QCOMPARE(texts(rotated->child), QStringList{u"up"_s});

        const auto space = std::dynamic_pointer_cast<pdf::Box>(
            render(node(R"({"id":"v","type":"verticalSpace","height":12})"), std::cref(s)));
        QVERIFY(space);
        QCOMPARE(space->height, 12.0);
        QCOMPARE(space->width, 0.0);

        QCOMPARE(
            texts(render(node(R"({"id":"h","type":"title","title":"Tax Invoice"})"), std::cref(s))),
            QStringList{u"Tax Invoice"_s});
        // Without a logo on the device the image keeps its box.
        const auto logo = std::dynamic_pointer_cast<pdf::Box>(
            render(node(R"({"id":"i","type":"image","width":40,"height":20})"), std::cref(s)));
        QVERIFY(logo && !logo->child);
        QCOMPARE(logo->width, 40.0);

        for (const char *json : {R"({"id":"x","type":"tbHead"})", R"({"id":"x","type":"rowV2"})",
                                 R"({"id":"x","type":"Text"})", R"({"id":"x"})"})
            QVERIFY2(isNothing(render(node(json), std::cref(s))), json);
    }

    void wrongDocument()
    {
        const KotModel kot = kotOf(1);
        QVERIFY_THROWS_EXCEPTION(
            WrongDocumentError,
            render(node(R"({"id":"t","type":"text","title":"a"})"), std::cref(kot)));
    }

    // A flexible of an invoice shows on the pages its flags name.
    void flexChildPages_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("hasHsnPages");
        QTest::addColumn<QList<bool>>("shown"); // page indexes 0 to 4; 3 item pages
        const QByteArray text = R"("children":[{"id":"t","type":"text","title":"x"}])";
        const QByteArray tax = R"("children":[{"id":"t","type":"taxTable"}])";
        QTest::newRow("last page")
            << R"({"id":"f","type":"flexible","isLastPage":true,)" + text + "}" << false
            << QList<bool>{false, false, true, false, false};
        QTest::newRow("last page, tax table, short summary")
            << R"({"id":"f","type":"flexible","isLastPage":true,)" + tax + "}" << false
            << QList<bool>{false, false, true, false, false};
        QTest::newRow("last page, tax table, long summary")
            << R"({"id":"f","type":"flexible","isLastPage":true,)" + tax + "}" << true
            << QList<bool>{false, false, false, false, false};
        QTest::newRow("tax pages")
            << R"({"id":"f","type":"flexible","isTaxPage":true,)" + text + "}" << true
            << QList<bool>{false, false, false, true, true};
        QTest::newRow("fixed") << R"({"id":"f","type":"flexible","fixed":true,)" + text + "}"
                               << false << QList<bool>{true, true, true, true, true};
        QTest::newRow("no flag") << R"({"id":"f","type":"flexible",)" + text + "}" << false
                                 << QList<bool>{false, false, false, false, false};
    }

    void flexChildPages()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, hasHsnPages);
        QFETCH(QList<bool>, shown);
        TemplateSession session;
        const SaleModel s = saleWithSummary(12);
        for (int index = 0; index < 5; ++index) {
            RenderPage page = invoicePage(index, 3);
            page.pageCount = 5;
            page.hasHsnPages = hasHsnPages;
            const auto element = render(node(json), std::cref(s), page);
            QVERIFY2(bool(std::dynamic_pointer_cast<pdf::Flexible>(element)) == shown.at(index),
                     qPrintable(u"page index %1"_s.arg(index)));
        }
    }

    void flexFactors_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<QString>>("gstType");
        QTest::addColumn<int>("flex");
        QTest::newRow("invoice: tax table without GST type")
            << u"Invoice"_s << QByteArray(R"({"id":"f","type":"flexible","fixed":true,"flex":3,
                              "children":[{"id":"t","type":"taxTable"}]})")
            << std::optional<QString>(u""_s) << 0;
        QTest::newRow("invoice: tax table with GST type")
            << u"Invoice"_s << QByteArray(R"({"id":"f","type":"flexible","fixed":true,"flex":3,
                              "children":[{"id":"t","type":"taxTable"}]})")
            << std::optional<QString>(u"IGST"_s) << 3;
        QTest::newRow("invoice: no flex, no children")
            << u"Invoice"_s << QByteArray(R"({"id":"f","type":"flexible","fixed":true})")
            << std::optional<QString>() << 1;
        QTest::newRow("voucher: tax table, no GST type")
            << u"Voucher"_s << QByteArray(R"({"id":"f","type":"flexible","flex":2,
                              "children":[{"id":"t","type":"taxTable"}]})")
            << std::optional<QString>() << 0;
        QTest::newRow("voucher: shown without flags")
            << u"Voucher"_s << QByteArray(R"({"id":"f","type":"flexible","flex":2,
                              "children":[{"id":"t","type":"text","title":"x"}]})")
            << std::optional<QString>() << 2;
    }

    void flexFactors()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, json);
        QFETCH(std::optional<QString>, gstType);
        QFETCH(int, flex);
        SaleModel s;
        s.gstType = gstType;
        const VoucherModel voucher;
        const TemplateDocument document =
            type == u"Voucher" ? TemplateDocument(std::cref(voucher)) : std::cref(s);
        const auto element = std::dynamic_pointer_cast<pdf::Flexible>(
            render(node(json), document, pageOf(type, 0, 1)));
        QVERIFY(element);
        QCOMPARE(element->flex, flex);
        QCOMPARE(element->fit, pdf::FlexFit::loose);
    }

    // Which table a "table" node draws, by paper, page and template type.
    void tableDispatch_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("itemPageCount");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // Items of a ticket on page paper come page by page.
        QTest::newRow("KOT, A4, third page")
            << u"KOT"_s << u"A4"_s << 2 << 3 << QStringList{u"Dish 21"_s, u"Dish 23"_s}
            << QStringList{u"Dish 20"_s, u"Dish 1"_s};
        QTest::newRow("KOT, A4, first page")
            << u"KOT"_s << u"A4"_s << 0 << 3 << QStringList{u"Dish 1"_s, u"Dish 10"_s}
            << QStringList{u"Dish 11"_s};
        QTest::newRow("KOT, roll: every item")
            << u"KOT"_s << u"Roll80"_s << 0 << 0 << QStringList{u"Dish 1"_s, u"Dish 23"_s}
            << QStringList{};
        // A roll is one page: every line of a voucher or purchase, not the sample sale's totals.
        QTest::newRow("voucher, roll: every line")
            << u"Voucher"_s << u"Roll57"_s << 0 << 0 << QStringList{u"Payee 1"_s, u"Payee 12"_s}
            << QStringList{u"6,800.00"_s, u"6800.00"_s};
        QTest::newRow("purchase, roll: every line")
            << u"PurchaseVoucher"_s << u"Roll80"_s << 0 << 0
            << QStringList{u"Stock 1"_s, u"Stock 12"_s} << QStringList{u"6800.00"_s};
        QTest::newRow("voucher, A4, second page")
            << u"Voucher"_s << u"A4"_s << 1 << 3 << QStringList{u"Payee 6"_s, u"Payee 10"_s}
            << QStringList{u"Payee 5"_s, u"Payee 11"_s};
        QTest::newRow("purchase, A4, second page")
            << u"PurchaseVoucher"_s << u"A4"_s << 1 << 2
            << QStringList{u"Stock 11"_s, u"Stock 12"_s} << QStringList{u"Stock 10"_s};
    }

    void tableDispatch()
    {
        QFETCH(QString, type);
        QFETCH(QString, format);
        QFETCH(int, pageIndex);
        QFETCH(int, itemPageCount);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        TemplateSession session;
        TableStylesDocument styles;
        const KotModel kot = kotOf(23);
        const VoucherModel voucher = voucherOf(12);
        const PurchaseModel purchase = purchaseOf(12);
        const TemplateDocument document = type == u"KOT" ? TemplateDocument(std::cref(kot))
                                          : type == u"Voucher"
                                              ? TemplateDocument(std::cref(voucher))
                                              : TemplateDocument(std::cref(purchase));
        RenderPage page = pageOf(type, pageIndex, itemPageCount, format);
        page.itemLinePerPage = type == u"Voucher" ? 5 : 10;
        const Node table = tableNode(type == u"KOT"       ? QStringList{u"$itemName"_s}
                                     : type == u"Voucher" ? QStringList{u"$payee"_s}
                                                          : QStringList{u"$itemName"_s});
        const QStringList drawn = texts(render(table, document, page));
        for (const QString &text : present)
            QVERIFY2(drawn.contains(text), qPrintable(text + u" in "_s + drawn.join(u'|')));
        for (const QString &text : absent)
            QVERIFY2(!drawn.contains(text), qPrintable(text + u" in "_s + drawn.join(u'|')));
    }

    // Job sheets and labels have no lines: a table on their roll draws nothing.
    void tableOnRollWithoutLines()
    {
        const JobSheetModel jobSheet;
        const Node table = tableNode({u"$itemName"_s});
        QVERIFY(isNothing(
            render(table, std::cref(jobSheet), pageOf(u"JobSheet"_s, 0, 0, u"Roll80"_s))));
        const BarcodeItemModel label;
        QVERIFY(
            isNothing(render(table, std::cref(label), pageOf(u"Barcode"_s, 0, 0, u"Roll57"_s))));
    }

    // After the item pages a "table" lists that page's share of the HSN summary; a "taxTable"
    // takes the page count, so with HSN pages it shows no rows.
    void summaryPages()
    {
        TemplateSession session;
        TableStylesDocument styles;
        const SaleModel s = saleWithSummary(12);
        const Node table = tableNode({u"$itemName"_s});
        RenderPage page = invoicePage(1, 1);
        page.pageCount = 3;
        page.hsnLinePerPage = 10;
        QStringList drawn = texts(render(table, std::cref(s), page));
        QVERIFY2(drawn.contains(u"HSN1"_s) && drawn.contains(u"HSN10"_s),
                 qPrintable(drawn.join(u'|')));
        QVERIFY(!drawn.contains(u"HSN11"_s));
        page.pageIndex = 2;
        drawn = texts(render(table, std::cref(s), page));
        QVERIFY2(drawn.contains(u"HSN11"_s) && drawn.contains(u"HSN12"_s),
                 qPrintable(drawn.join(u'|')));
        QVERIFY(!drawn.contains(u"HSN10"_s));

        const Node taxTable = node(R"({"id":"x","type":"taxTable"})");
        RenderPage last = invoicePage(0, 1);
        last.pageCount = 1;
        drawn = texts(render(taxTable, std::cref(s), last));
        QVERIFY2(drawn.contains(u"HSN1"_s) && drawn.contains(u"HSN10"_s),
                 qPrintable(drawn.join(u'|')));
        last.pageCount = 3;
        drawn = texts(render(taxTable, std::cref(s), last));
        QVERIFY2(!drawn.contains(u"HSN1"_s), qPrintable(drawn.join(u'|')));
        // Not the last item page, and no GST: nothing.
        QVERIFY(isNothing(render(taxTable, std::cref(s), invoicePage(0, 2))));
        const SaleModel plain = sale();
        QVERIFY(isNothing(render(taxTable, std::cref(plain), invoicePage(0, 1))));
    }

    // A tree of every common node, laid out and written by the PDF writer: the file is sound and
    // the texts read back as the renderer built them.
    void printsThroughTheWriter()
    {
        const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
        const QString qpdf = QStandardPaths::findExecutable(u"qpdf"_s);
        if (pdftotext.isEmpty() || qpdf.isEmpty())
            QSKIP("poppler-utils and qpdf are needed");
        TemplateSession session;
        const SaleModel s = sale({saleLine(u"Masala Tea"_s, 2, 15)});
        Node table = tableNode({u"$itemName"_s});
        QList<Node> tree = {
            node(R"({"id":"h","type":"title","title":"Tax Invoice","Size":16})"),
            node(R"({"id":"c","type":"container","fixed":true,"leftPadding":4,"children":[
                {"id":"r","type":"row","xAlignment":"SpaceBetween","children":[
                  {"id":"n","type":"text","value":"$invoiceNumber","title":" [copy]"},
                  {"id":"p","type":"priceCode","value":"1250.75"}]}]})"),
            node(R"({"id":"l","type":"horizontalLine","width":5,"height":1})"),
            table,
            node(R"({"id":"q","type":"qrcode"})"),
            node(R"({"id":"b","type":"barcode","title":"12345"})"),
            node(R"({"id":"o","type":"rotation","borderRadius":90,"children":[
                {"id":"t","type":"text","title":"Side"}]})")};
        RenderAssets assets = TemplateHelper::legacyRenderAssets(tree);
        assets.priceCodeWord = u"ABCDEFGHIJ"_s;
        TableStylesDocument styles;
        pdf::Document document;
        document.addPage(pdf::PageFormat::a4(), [&](int, int) -> pdf::ElementPtr {
            std::vector<pdf::ElementPtr> elements;
            for (const Node &n : tree)
                elements.push_back(render(n, std::cref(s), invoicePage(), assets));
            return pdf::column(std::move(elements));
        });
        const QByteArray bytes = document.write();
        QTemporaryDir dir;
        const QString path = dir.filePath(u"nodes.pdf"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        const outside_readers::Run check = outside_readers::run(qpdf, {u"--check"_s, path});
        QVERIFY2(check.ok, qPrintable(check.error));
        const QString text =
            QString::fromUtf8(outside_readers::run(pdftotext, {u"-layout"_s, path, u"-"_s}).out);
        for (const QString &expected :
             {u"Tax Invoice"_s, u"INV/24:07 [copy]"_s, u"BCFA"_s, u"Masala Tea"_s, u"12345"_s})
            QVERIFY2(text.contains(expected), qPrintable(expected + u" in:\n"_s + text));
        QVERIFY(!text.contains(u"null"_s));
    }

    // The pages are written on a worker from the document's snapshot: the right-to-left lines
    // of an Arabic table print in the family the snapshot registered, not in one looked up in
    // the asset store while the pages are written (here emptied since).
    void rightToLeftFontOfTheSnapshot_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("invoice") << u"Invoice"_s;
        QTest::newRow("purchase") << u"PurchaseVoucher"_s;
        QTest::newRow("voucher") << u"Voucher"_s;
        QTest::newRow("ticket") << u"KOT"_s;
        QTest::newRow("invoice on a roll") << u"Roll80"_s;
    }
    void rightToLeftFontOfTheSnapshot()
    {
        QFETCH(QString, type);
        TemplateSession session;
        PdfAssetStore::instance()->reset();
        TableStylesDocument styles;
        Node table = tableNode({u"$sNo"_s, u"$itemName"_s, u"$quantity"_s});
        for (Node &style : table.tableStyles)
            style.isArabic = true;
        RenderAssets assets;
        assets.fontFamilies.insert(u"Arabic Iran Sans Web"_s, u"Snapshot Sans"_s);
        const SaleModel s = sale({saleLine(u"Tea"_s, 1, 10)});
        const KotModel kot = kotOf(2);
        const VoucherModel voucher = voucherOf(2);
        const PurchaseModel purchase = purchaseOf(2);
        const TemplateDocument document =
            type == u"KOT"               ? TemplateDocument(std::cref(kot))
            : type == u"Voucher"         ? TemplateDocument(std::cref(voucher))
            : type == u"PurchaseVoucher" ? TemplateDocument(std::cref(purchase))
                                         : TemplateDocument(std::cref(s));
        const RenderPage page =
            type == u"Roll80" ? invoicePage(0, 0, u"Roll80"_s) : pageOf(type, 0, 1);
        const QStringList families =
            pdf_table_probe::rightToLeftFamilies(render(table, document, page, assets));
        QVERIFY(!families.isEmpty());
        for (const QString &family : families)
            QCOMPARE(family, u"Snapshot Sans"_s);
    }

    // A breakup's styles name their font, which the pages take from the snapshot. A breakup the
    // designer left without its styles prints in the default style rather than stopping the
    // invoice, and the snapshot logs it once for the document.
    void gstBreakupStyles()
    {
        TemplateSession session;
        const SaleModel s = saleWithSummary(1);
        RenderAssets assets;
        assets.fontFamilies.insert(u"UbuntuMono"_s, u"Mono Family"_s);
        const Node styled = node(R"({"id":"g","type":"gstPercentageBreakup","tableStyles":[
            {"id":"a","type":"titleStyle","fillColor":"UbuntuMono","fullWidth":true},
            {"id":"b","type":"valueStyle"}]})");
        const auto lines = std::dynamic_pointer_cast<pdf::Flex>(
            render(styled, std::cref(s), invoicePage(), assets));
        QVERIFY(lines && !lines->children.empty());
        const auto first = std::dynamic_pointer_cast<pdf::Flex>(lines->children.front());
        QVERIFY(first && first->children.size() == 2);
        QCOMPARE(asText(first->children[0])->style.family, u"Mono Family"_s);
        QVERIFY(asText(first->children[0])->style.bold);
        QCOMPARE(asText(first->children[1])->style.family, QString());

        const Node bare = node(R"({"id":"g","type":"gstPercentageBreakup"})");
        const Node titleOnly = node(R"({"id":"h","type":"gstPercentageBreakup","tableStyles":[
            {"id":"a","type":"titleStyle"}]})");
        const QString warning = u"[WARNING] A GST breakup has no title or value style"_s;
        const qsizetype before = countLogged(warning);
        const RenderAssets snapshot = TemplateHelper::legacyRenderAssets({bare, titleOnly});
        QCOMPARE(countLogged(warning), before + 1);
        const pdf::ElementPtr drawn = render(bare, std::cref(s), invoicePage(), snapshot);
        QCOMPARE(texts(drawn),
                 (QStringList{u"SGST @9.0%"_s, u"9.00"_s, u"CGST @9.0%"_s, u"9.00"_s}));
        QCOMPARE(countLogged(warning), before + 1);
    }

    void gstBreakup()
    {
        TemplateSession session;
        const Node breakup = node(R"({"id":"g","type":"gstPercentageBreakup","tableStyles":[
            {"id":"a","type":"titleStyle"},{"id":"b","type":"valueStyle"}]})");
        const SaleModel s = saleWithSummary(1);
        QVERIFY(!isNothing(render(breakup, std::cref(s))));
        const PurchaseModel purchase = purchaseOf(1);
        QVERIFY(
            isNothing(render(breakup, std::cref(purchase), pageOf(u"PurchaseVoucher"_s, 0, 1))));
        const SaleModel noGst = sale();
        QVERIFY(isNothing(render(breakup, std::cref(noGst))));
    }
};

} // namespace legacy_node_renderer_test

using legacy_node_renderer_test::TestPdfNodeRenderer;

ORVANE_TEST_MAIN(TestPdfNodeRenderer)
#include "tst_pdf_node_renderer.moc"

#include "app/helpers/design_studio/helper/image_helper.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_helper.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/log_reader.h"
#include "app/utils/pdf/pdf_barcode.h"
#include "app/utils/pdf/pdf_image.h"
#include "app/utils/pdf/pdf_text.h"
#include "pdf_table_probe.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
namespace node_renderer_test {

using namespace design_studio;
using pdf_table_probe::compareDashes;
using pdf_table_probe::containerBorderRows;
using pdf_table_probe::isNothing;
using pdf_table_probe::sideWidths;

TemplateWidgetModelV2 node(const char *json)
{
    return templateWidgetModelV2FromJson(json);
}

RenderPage invoicePage(int pageIndex = 0, int itemPageCount = 1, QString format = u"A4"_s)
{
    RenderPage page;
    page.type = u"Invoice"_s;
    page.pageIndex = pageIndex;
    page.itemPageCount = itemPageCount;
    page.pageCount = std::max(itemPageCount, pageIndex + 1);
    page.pageFormat = std::move(format);
    return page;
}

pdf::ElementPtr render(const TemplateWidgetModelV2 &n, const SaleModel &sale,
                       const RenderPage &page = invoicePage(), const RenderAssets &assets = {})
{
    return TemplatePdfHelper::getWidgetFromJson(n, std::cref(sale), page, assets);
}

QString textOf(const pdf::ElementPtr &e)
{
    const auto *t = dynamic_cast<const pdf::Text *>(e.get());
    return t ? t->text : u"<not a text>"_s;
}

SaleModel lgstSale()
{
    SaleModel sale;
    sale.invoiceNo = u"INV-7"_s;
    sale.gstType = u"LGST"_s;
    sale_model::TaxData tax;
    tax.taxTreatment = u"LGST"_s;
    tax.taxIdSummary = {
        {u"8517"_s, 18.0, 500.0, 90.0}, {u"3004"_s, 5.0, 100.0, 5.0}, {u"8518"_s, 18.0, 50.0, 9.0}};
    sale.taxData = tax;
    sale.itemLines = QList<sale_model::ItemLine>(3);
    return sale;
}

class TestNodeRenderer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void horizontalLineDashes_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("dashes");
        QTest::addColumn<QColor>("color");
        const QByteArray two = R"({"id":"l","type":"horizontalLine","width":2,"height":1,
                                   "color":"0xFF112233"})";
        QTest::newRow("A4") << u"A4"_s << two << 100 << QColor(0x11, 0x22, 0x33);
        QTest::newRow("Roll80") << u"Roll80"_s << two << 62 << QColor(0x11, 0x22, 0x33);
        QTest::newRow("Roll57") << u"Roll57"_s << two << 45 << QColor(0x11, 0x22, 0x33);
        QTest::newRow("other formats span as A4")
            << u"Custom"_s << two << 100 << QColor(0x11, 0x22, 0x33);
        // Width 0 would divide by zero; a line without a colour is black.
        QTest::newRow("width 0 draws 1-point dashes, black")
            << u"A4"_s << QByteArray(R"({"id":"l","type":"horizontalLine","width":0})") << 200
            << QColor(Qt::black);
    }

    void horizontalLineDashes()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, json);
        QFETCH(int, dashes);
        QFETCH(QColor, color);
        const SaleModel sale;
        compareDashes(render(node(json), sale, invoicePage(0, 1, format)), dashes, color);
    }

    void containerBorders_data() { containerBorderRows(); }

    void containerBorders()
    {
        QFETCH(QByteArray, json);
        QFETCH(QList<double>, sides);
        const SaleModel sale;
        const auto box = std::dynamic_pointer_cast<pdf::Box>(render(node(json), sale));
        QVERIFY(box);
        const pdf::Decoration &d = box->decoration;
        QCOMPARE(sideWidths(d), sides);
        QCOMPARE(d.top ? d.top->color : QColor(Qt::black), QColor(Qt::black));
    }

    void containerShownOnItsPages_data()
    {
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("itemPageCount");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no flag, never") << QByteArray() << u"A4"_s << 0 << 1 << false;
        QTest::newRow("fixed, every page")
            << QByteArray(R"("fixed":true)") << u"A4"_s << 1 << 3 << true;
        QTest::newRow("last item page")
            << QByteArray(R"("isLastPage":true)") << u"A4"_s << 2 << 3 << true;
        QTest::newRow("not before it")
            << QByteArray(R"("isLastPage":true)") << u"A4"_s << 1 << 3 << false;
        QTest::newRow("summary page")
            << QByteArray(R"("isTaxPage":true)") << u"A4"_s << 3 << 3 << true;
        QTest::newRow("not on item pages")
            << QByteArray(R"("isTaxPage":true)") << u"A4"_s << 2 << 3 << false;
        // The single roll page has no item page count: tax boxes show, last-page ones do not.
        QTest::newRow("roll, tax page box")
            << QByteArray(R"("isTaxPage":true)") << u"Roll80"_s << 0 << 0 << true;
        QTest::newRow("roll, last page box")
            << QByteArray(R"("isLastPage":true)") << u"Roll80"_s << 0 << 0 << false;
    }

    void containerShownOnItsPages()
    {
        QFETCH(QByteArray, flags);
        QFETCH(QString, format);
        QFETCH(int, pageIndex);
        QFETCH(int, itemPageCount);
        QFETCH(bool, shown);
        QByteArray json = R"({"id":"c","type":"container","height":20)";
        if (!flags.isEmpty())
            json += ',' + flags;
        json += '}';
        const SaleModel sale;
        const pdf::ElementPtr e =
            render(node(json), sale, invoicePage(pageIndex, itemPageCount, format));
        QCOMPARE(!isNothing(e), shown);
    }

    void receiptNodesDrawNothing_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("taxSummary") << QByteArray(R"({"id":"t","type":"taxSummary"})");
        QTest::newRow("rowV2") << QByteArray(
            R"({"id":"r","type":"rowV2","valuesList":["$invoiceNumber"]})");
        QTest::newRow("posColumn") << QByteArray(R"({"id":"p","type":"posColumn","title":"x"})");
        QTest::newRow("unknown type") << QByteArray(R"({"id":"u","type":"sparkle"})");
        QTest::newRow("no type") << QByteArray(R"({"id":"n"})");
    }

    void receiptNodesDrawNothing()
    {
        QFETCH(QByteArray, json);
        const SaleModel sale = lgstSale();
        QVERIFY(isNothing(render(node(json), sale)));
    }

    void texts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        QTest::newRow("title alone")
            << QByteArray(R"({"id":"t","type":"text","title":"Bill"})") << u"Bill"_s;
        QTest::newRow("title then value")
            << QByteArray(R"({"id":"t","type":"text","title":"No.","value":"$invoiceNumber"})")
            << u"No. INV-7"_s;
        QTest::newRow("value then title")
            << QByteArray(R"({"id":"t","type":"text","title":"No.","value":"$invoiceNumber",
                              "isTextSuffix":true})")
            << u"INV-7 No."_s;
        QTest::newRow("suffix without title keeps the blank")
            << QByteArray(
                   R"({"id":"t","type":"text","value":"$invoiceNumber","isTextSuffix":true})")
            << u"INV-7 "_s;
        QTest::newRow("price code of the whole part")
            << QByteArray(R"({"id":"p","type":"priceCode","value":"12.75"})") << u"BC"_s;
        QTest::newRow("price code title without value")
            << QByteArray(R"({"id":"p","type":"priceCode","title":"code"})") << u"code"_s;
    }

    void texts()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        const SaleModel sale = lgstSale();
        RenderAssets assets;
        assets.priceCodeWord = u"ABCDEFGHIJ"_s;
        QCOMPARE(textOf(render(node(json), sale, invoicePage(), assets)), text);
    }

    void textStyle()
    {
        const SaleModel sale;
        RenderAssets assets;
        assets.fontFamilies.insert(u"UbuntuMono"_s, u"Some Mono"_s);
        auto styled = [&](const char *json) {
            const auto t =
                std::dynamic_pointer_cast<pdf::Text>(render(node(json), sale, {}, assets));
            return t ? t : std::make_shared<pdf::Text>();
        };
        const auto knownText = styled(
            R"({"id":"t","type":"text","title":"a","textFont":"UbuntuMono","fontSize":9,
                "isBold":true,"textStyle":"Italic","textColor":"0x80FF0000","textAlign":"Right",
                "textDirection":"RTL","letterSpace":1.5})");
        const pdf::Text &known = *knownText;
        QCOMPARE(known.style.family, u"Some Mono"_s);
        QCOMPARE(known.style.size, 9.0);
        QVERIFY(known.style.bold && known.style.italic);
        QCOMPARE(known.style.color, QColor(255, 0, 0, 0x80));
        QCOMPARE(known.align, pdf::TextAlign::right);
        QCOMPARE(known.direction, Qt::RightToLeft);
        QCOMPARE(known.style.letterSpacing, 1.5);
        // A font that is not loaded, or none at all, prints in the default font.
        QCOMPARE(styled(R"({"id":"t","type":"text","title":"a","textFont":"Nope"})")->style.family,
                 QString());
        const auto plainText = styled(R"({"id":"t","type":"text","title":"a"})");
        const pdf::Text &plain = *plainText;
        QCOMPARE(plain.style.family, QString());
        QCOMPARE(plain.style.color, QColor(Qt::black));
        QCOMPARE(plain.align, pdf::TextAlign::none);
    }

    void colours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::newRow("opaque black") << u"0xFF000000"_s << QColor(0, 0, 0, 255);
        QTest::newRow("transparent white") << u"0x00FFFFFF"_s << QColor(255, 255, 255, 0);
        QTest::newRow("lower case") << u"0xff00ff00"_s << QColor(0, 255, 0, 255);
        QTest::newRow("decimal") << u"4278190335"_s << QColor(0, 0, 255, 255);
        QTest::newRow("letters without 0x") << u"FF000000"_s << QColor();
        QTest::newRow("words") << u"red"_s << QColor();
    }

    void colours()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        try {
            QCOMPARE(templateColorOf(text, u"container"_s, u"fillColor"_s), color);
            QVERIFY(color.isValid());
        } catch (const TemplateError &error) {
            QVERIFY2(!color.isValid(), qPrintable(error.message()));
            QVERIFY(error.message().contains(u"\"container\""_s));
            QVERIFY(error.message().contains(u"\"fillColor\""_s));
        }
    }

    // A template that cannot be drawn says which node type and key are at fault.
    void errorsNameTypeAndKey_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("key");
        QTest::newRow("barcode without value or title")
            << QByteArray(R"({"id":"b","type":"barcode"})") << u"barcode"_s << u"title"_s;
        QTest::newRow("price code without value or title")
            << QByteArray(R"({"id":"p","type":"priceCode"})") << u"priceCode"_s << u"title"_s;
        QTest::newRow("rotation without angle")
            << QByteArray(R"({"id":"r","type":"rotation"})") << u"rotation"_s << u"angle"_s;
        QTest::newRow("line without width")
            << QByteArray(R"({"id":"l","type":"horizontalLine","color":"0xFF000000"})")
            << u"horizontalLine"_s << u"width"_s;
        QTest::newRow("opacity not a number")
            << QByteArray(R"({"id":"o","type":"opacity","value":"half"})") << u"opacity"_s
            << u"value"_s;
        QTest::newRow("container fill not a colour")
            << QByteArray(R"({"id":"c","type":"container","fixed":true,"fillColor":"blue"})")
            << u"container"_s << u"fillColor"_s;
        QTest::newRow("text colour in a nested child")
            << QByteArray(R"({"id":"r","type":"row","children":[
                              {"id":"t","type":"text","title":"x","textColor":"dark"}]})")
            << u"text"_s << u"textColor"_s;
    }

    void errorsNameTypeAndKey()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, type);
        QFETCH(QString, key);
        const SaleModel sale;
        try {
            render(node(json), sale);
            QFAIL("no error");
        } catch (const TemplateError &error) {
            QVERIFY2(error.message().contains(u"\""_s + type + u"\""_s),
                     qPrintable(error.message()));
            QVERIFY2(error.message().contains(u"\""_s + key + u"\""_s),
                     qPrintable(error.message()));
        }
    }

    void wrongDocumentFails()
    {
        const PurchaseModel purchase;
        const TemplateWidgetModelV2 text = node(R"({"id":"t","type":"text","value":"$x"})");
        QVERIFY_THROWS_EXCEPTION(WrongDocumentError,
                                 TemplatePdfHelper::getWidgetFromJson(
                                     text, std::cref(purchase), invoicePage(), RenderAssets()));
    }

    void codes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("QR without value or title")
            << QByteArray(R"({"id":"q","type":"qrcode"})") << int(pdf::BarcodeKind::qrCode)
            << u"No data"_s << QSizeF(50, 50);
        QTest::newRow("QR of its title")
            << QByteArray(R"({"id":"q","type":"qrcode","title":"hi",
                                                          "width":80,"height":70})")
            << int(pdf::BarcodeKind::qrCode) << u"hi"_s << QSizeF(80, 70);
        QTest::newRow("QR of the resolved value")
            << QByteArray(R"({"id":"q","type":"qrcode","value":"$invoiceNumber","title":"hi"})")
            << int(pdf::BarcodeKind::qrCode) << u"INV-7"_s << QSizeF(50, 50);
        QTest::newRow("barcode default kind and size")
            << QByteArray(R"({"id":"b","type":"barcode","title":"123"})")
            << int(pdf::BarcodeKind::code128) << u"123"_s << QSizeF(80, 20);
        QTest::newRow("Code39") << QByteArray(R"({"id":"b","type":"barcode","title":"A1",
                                                 "barcodeType":"Code39"})")
                                << int(pdf::BarcodeKind::code39) << u"A1"_s << QSizeF(80, 20);
        QTest::newRow("GS128") << QByteArray(R"({"id":"b","type":"barcode","title":"(01)1",
                                                "barcodeType":"GS128"})")
                               << int(pdf::BarcodeKind::gs1_128) << u"(01)1"_s << QSizeF(80, 20);
        QTest::newRow("DataMatrix")
            << QByteArray(R"({"id":"b","type":"barcode","title":"d",
                                                     "barcodeType":"DataMatrix"})")
            << int(pdf::BarcodeKind::dataMatrix) << u"d"_s << QSizeF(80, 20);
        QTest::newRow("unknown kind as Code 128")
            << QByteArray(R"({"id":"b","type":"barcode","title":"x","barcodeType":"EAN13"})")
            << int(pdf::BarcodeKind::code128) << u"x"_s << QSizeF(80, 20);
    }

    void codes()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, kind);
        QFETCH(QString, data);
        QFETCH(QSizeF, size);
        const SaleModel sale = lgstSale();
        const auto code = std::dynamic_pointer_cast<pdf::Barcode>(render(node(json), sale));
        QVERIFY(code);
        QCOMPARE(int(code->kind), kind);
        QCOMPARE(code->data, data);
        QCOMPARE(QSizeF(code->width.value_or(-1), code->height.value_or(-1)), size);
        if (code->kind == pdf::BarcodeKind::qrCode)
            QCOMPARE(code->errorCorrection, pdf::QrErrorCorrection::low);
    }

    void images_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("withLogo");
        QTest::addColumn<QString>("drawn"); // "image", "reserved" (empty, node's size), "nothing"
        QTest::newRow("General without a logo keeps its size")
            << QByteArray(R"({"id":"i","type":"image","width":40,"height":30})") << false
            << u"reserved"_s;
        QTest::newRow("Logo") << QByteArray(R"({"id":"i","type":"image","valueType":"Logo"})")
                              << true << u"image"_s;
        QTest::newRow("cached picture")
            << QByteArray(R"({"id":"i","type":"image","valueType":"External Url",
                              "value":"x.in/a.png"})")
            << false << u"image"_s;
        QTest::newRow("picture whose download failed")
            << QByteArray(R"({"id":"i","type":"image","valueType":"External Url",
                              "value":"x.in/gone.png","width":40})")
            << true << u"nothing"_s;
        QTest::newRow("Preset") << QByteArray(R"({"id":"i","type":"image","valueType":"Preset",
                                                 "value":"star"})")
                                << true << u"nothing"_s;
    }

    void images()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, withLogo);
        QFETCH(QString, drawn);
        RenderAssets assets;
        if (withLogo) {
            assets.logoPath = u"/logo.png"_s;
            assets.files.insert(u"/logo.png"_s, QByteArray("logo"));
        }
        assets.files.insert(u"/cache/a.png"_s, QByteArray("picture"));
        RenderPage page = invoicePage();
        page.cahcedImages = {ExternalImage{u"x.in/a.png"_s, u"a"_s, u"/cache/a.png"_s}};
        const TemplateWidgetModelV2 n = node(json);
        const SaleModel sale;
        const pdf::ElementPtr e = render(n, sale, page, assets);
        if (drawn == u"image") {
            QVERIFY(std::dynamic_pointer_cast<pdf::Image>(e));
        } else if (drawn == u"nothing") {
            QVERIFY(isNothing(e));
        } else {
            const auto box = std::dynamic_pointer_cast<pdf::Box>(e);
            QVERIFY(box && !box->child);
            QCOMPARE(box->width, n.width);
            QCOMPARE(box->height, n.height);
        }
    }

    void unreadableLogoFails()
    {
        RenderAssets assets;
        assets.logoPath = u"/nowhere/logo.png"_s;
        const SaleModel sale;
        QVERIFY_THROWS_EXCEPTION(TemplateError,
                                 render(node(R"({"id":"i","type":"image"})"), sale, {}, assets));
    }

    void icons()
    {
        RenderAssets assets;
        assets.icons.insert(u"Phone"_s, QByteArray("png"));
        const SaleModel sale;
        QVERIFY(std::dynamic_pointer_cast<pdf::Image>(
            render(node(R"({"id":"i","type":"icon","value":"Phone"})"), sale, {}, assets)));
        // An icon that is not loaded leaves its box empty rather than stopping the print.
        const auto box = std::dynamic_pointer_cast<pdf::Box>(
            render(node(R"({"id":"i","type":"icon","value":"Fax","width":12,"height":10})"), sale,
                   {}, assets));
        QVERIFY(box && !box->child);
        QCOMPARE(box->width, 12.0);
        QCOMPARE(box->height, 10.0);
    }

    void flexibles_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<bool>("hasHsnPages");
        QTest::addColumn<int>("flex"); // -1: not shown
        const QByteArray taxTableLast =
            R"({"id":"f","type":"flexible","isLastPage":true,"flex":2,
                "children":[{"id":"t","type":"taxTable"}]})";
        QTest::newRow("tax table on the last item page")
            << taxTableLast << u"LGST"_s << 2 << false << 2;
        QTest::newRow("tax table moved to the summary pages")
            << taxTableLast << u"LGST"_s << 2 << true << -1;
        QTest::newRow("tax table of a sale without GST has no share")
            << taxTableLast << QString() << 2 << false << 0;
        QTest::newRow("not before the last item page")
            << taxTableLast << u"LGST"_s << 1 << false << -1;
        QTest::newRow("fixed, no children")
            << QByteArray(R"({"id":"f","type":"flexible","fixed":true,"flex":3})") << QString() << 0
            << false << 3;
        QTest::newRow("summary page") << QByteArray(R"({"id":"f","type":"flexible",
                                                       "isTaxPage":true,"children":[
                                                       {"id":"t","type":"text","title":"x"}]})")
                                      << u"LGST"_s << 3 << true << 1;
    }

    void flexibles()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, gstType);
        QFETCH(int, pageIndex);
        QFETCH(bool, hasHsnPages);
        QFETCH(int, flex);
        SaleModel sale;
        if (!gstType.isEmpty())
            sale.gstType = gstType;
        RenderPage page = invoicePage(pageIndex, 3);
        page.hasHsnPages = hasHsnPages;
        page.pageCount = 5;
        const TemplateWidgetModelV2 n = node(json);
        const pdf::ElementPtr e = TemplatePdfHelper::getFlexChild(n, std::cref(sale), page, {});
        const auto flexible = std::dynamic_pointer_cast<pdf::Flexible>(e);
        if (flex < 0) {
            QVERIFY(isNothing(e));
            return;
        }
        QVERIFY(flexible);
        QCOMPARE(flexible->flex, flex);
        QCOMPARE(flexible->fit, pdf::FlexFit::loose);
        // Other template types show every flexible.
        page.type = u"Voucher"_s;
        const VoucherModel voucher;
        QVERIFY(std::dynamic_pointer_cast<pdf::Flexible>(
            TemplatePdfHelper::getWidgetFromJson(n, std::cref(voucher), page, {})));
    }

    void gstBreakup_data()
    {
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<QStringList>("texts"); // caption, amount, ...
        QTest::newRow("inside one state")
            << u"LGST"_s
            << QStringList{u"SGST @9.0%:"_s, u"49.50 Rs"_s, u"CGST @9.0%:"_s, u"49.50 Rs"_s,
                           u"SGST @2.5%:"_s, u"2.50 Rs"_s,  u"CGST @2.5%:"_s, u"2.50 Rs"_s};
        QTest::newRow("across states, no caption suffix")
            << u"IGST"_s
            << QStringList{u"IGST @18.0%"_s, u"99.00 Rs"_s, u"IGST @5.0%"_s, u"5.00 Rs"_s};
        QTest::newRow("VAT prints none") << u"Domestic"_s << QStringList();
    }

    void gstBreakup()
    {
        QFETCH(QString, treatment);
        QFETCH(QStringList, texts);
        SaleModel sale = lgstSale();
        sale.gstType = treatment;
        sale.taxData->taxTreatment = treatment;
        const TemplateWidgetModelV2 n = node(
            R"({"id":"g","type":"gstPercentageBreakup","yAlignment":"SpaceBetween",
                "tableStyles":[{"id":"a","type":"titleStyle","value":":","isBold":true},
                               {"id":"b","type":"valueStyle","value":" Rs",
                                "xAlignment":"SpaceBetween"}]})");
        const auto column = std::dynamic_pointer_cast<pdf::Flex>(render(n, sale));
        QVERIFY(column);
        QCOMPARE(column->direction, pdf::Flex::Direction::vertical);
        QCOMPARE(column->mainAxisAlignment, pdf::MainAxisAlignment::spaceBetween);
        QStringList got;
        for (const pdf::ElementPtr &line : column->children) {
            const auto row = std::dynamic_pointer_cast<pdf::Flex>(line);
            QVERIFY(row && row->children.size() == 2);
            QCOMPARE(row->mainAxisAlignment, pdf::MainAxisAlignment::spaceBetween);
            QVERIFY(std::dynamic_pointer_cast<pdf::Text>(row->children[0])->style.bold);
            got << textOf(row->children[0]) << textOf(row->children[1]);
        }
        QCOMPARE(got, texts);
    }

    void gstBreakupShownOnlyForTaxedInvoices()
    {
        SaleModel sale = lgstSale();
        const TemplateWidgetModelV2 n = node(R"({"id":"g","type":"gstPercentageBreakup"})");
        sale.gstType.reset();
        QVERIFY(isNothing(render(n, sale)));
    }

    // A breakup the designer left without its style nodes prints in the default style rather
    // than stopping the invoice; the snapshot logs it once for the document.
    void gstBreakupWithoutStyles()
    {
        const SaleModel sale = lgstSale();
        const TemplateWidgetModelV2 bare = node(R"({"id":"g","type":"gstPercentageBreakup"})");
        const TemplateWidgetModelV2 valueOnly =
            node(R"({"id":"h","type":"gstPercentageBreakup","tableStyles":[
                     {"id":"b","type":"valueStyle","value":" Rs"}]})");
        const QString warning = u"[WARNING] A GST breakup has no title or value style"_s;
        const qsizetype before = countLogged(warning);
        const RenderAssets assets = RenderAssets::fromSession({bare, valueOnly}, {});
        QCOMPARE(countLogged(warning), before + 1);

        const auto column =
            std::dynamic_pointer_cast<pdf::Flex>(render(valueOnly, sale, invoicePage(), assets));
        QVERIFY(column);
        QStringList got;
        for (const pdf::ElementPtr &line : column->children) {
            const auto row = std::dynamic_pointer_cast<pdf::Flex>(line);
            QVERIFY(row && row->children.size() == 2);
            const auto caption = std::dynamic_pointer_cast<pdf::Text>(row->children[0]);
            QVERIFY(!caption->style.bold);
            QCOMPARE(caption->style.color, QColor(Qt::black));
            got << textOf(row->children[0]) << textOf(row->children[1]);
        }
        QCOMPARE(got, (QStringList{u"SGST @9.0%"_s, u"49.50 Rs"_s, u"CGST @9.0%"_s, u"49.50 Rs"_s,
                                   u"SGST @2.5%"_s, u"2.50 Rs"_s, u"CGST @2.5%"_s, u"2.50 Rs"_s}));
        QCOMPARE(countLogged(warning), before + 1);
    }

    // A job sheet's table fills its page down to the footer: the blank under the complaints is
    // 23 points for each line the page has room for, counted on the page itself, so the last
    // page of a long job sheet is filled too; a page before the last keeps 100 points.
    void jobSheetFillerPerPage_data()
    {
        QTest::addColumn<int>("complaints");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<double>("filler");
        QTest::newRow("one page of 3") << 3 << 0 << 1 << 7 * 23.0;
        QTest::newRow("12: first page") << 12 << 0 << 2 << 100.0;
        QTest::newRow("12: last page of 2") << 12 << 1 << 2 << 8 * 23.0;
        QTest::newRow("20: a full last page") << 20 << 1 << 2 << 0.0;
    }
    void jobSheetFillerPerPage()
    {
        QFETCH(int, complaints);
        QFETCH(int, pageIndex);
        QFETCH(int, pageCount);
        QFETCH(double, filler);
        JobSheetModel jobSheet;
        QStringList pieces;
        for (int i = 1; i <= complaints; ++i)
            pieces << u"Fault %1"_s.arg(i);
        jobSheet.problemReportedByTheCustomer = pieces.join(u',');
        RenderPage page;
        page.type = u"JobSheet"_s;
        page.pageFormat = u"A4"_s;
        page.pageIndex = pageIndex;
        page.pageCount = page.itemPageCount = pageCount;
        page.itemLinePerPage = 10;
        const TemplateWidgetModelV2 table = node(R"({"id":"t","type":"table","children":[
            {"id":"a","type":"tbHead","title":"Fault","value":"$itemName","width":1}]})");
        const pdf::ElementPtr drawn =
            TemplatePdfHelper::getWidgetFromJson(table, std::cref(jobSheet), page, {});
        const std::vector<double> heights = pdf_table_probe::rowHeights(drawn);
        QVERIFY(heights.size() >= 2);
        QCOMPARE(heights[heights.size() - 2], filler);
    }

    // The pages are written on a worker from the document's snapshot: the right-to-left lines
    // of an Arabic table print in the family the snapshot registered, never in one looked up
    // while the pages are written.
    void rightToLeftFontOfTheSnapshot_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("invoice") << u"Invoice"_s;
        QTest::newRow("purchase") << u"PurchaseVoucher"_s;
        QTest::newRow("voucher") << u"Voucher"_s;
        QTest::newRow("ticket") << u"KOT"_s;
        QTest::newRow("job sheet") << u"JobSheet"_s;
    }
    void rightToLeftFontOfTheSnapshot()
    {
        QFETCH(QString, type);
        const TemplateWidgetModelV2 table = node(R"({"id":"t","type":"table","children":[
            {"id":"a","type":"tbHead","title":"No","titleArabic":"ر","value":"$sNo","width":1},
            {"id":"b","type":"tbHead","title":"Qty","value":"$quantity","width":1}],
            "tableStyles":[{"id":"h","type":"headerStyle","isArabic":true},
                           {"id":"i","type":"itemStyle","isArabic":true},
                           {"id":"f","type":"footerStyle"}]})");
        RenderAssets assets;
        assets.fontFamilies.insert(u"Arabic Iran Sans Web"_s, u"Snapshot Sans"_s);
        SaleModel sale = lgstSale();
        PurchaseModel purchase;
        purchase.itemLines = QList<purchase_model::ItemLine>(1);
        VoucherModel voucher;
        voucher.transactionLines = QList<TransactionModel>(1);
        KotModel kot;
        kot.orderItems = QList<kot_model::OrderItem>(1);
        JobSheetModel jobSheet;
        jobSheet.problemReportedByTheCustomer = u"Screen"_s;
        const TemplateDocument document =
            type == u"PurchaseVoucher" ? TemplateDocument(std::cref(purchase))
            : type == u"Voucher"       ? TemplateDocument(std::cref(voucher))
            : type == u"KOT"           ? TemplateDocument(std::cref(kot))
            : type == u"JobSheet"      ? TemplateDocument(std::cref(jobSheet))
                                       : TemplateDocument(std::cref(sale));
        RenderPage page = invoicePage();
        page.type = type;
        const QStringList families = pdf_table_probe::rightToLeftFamilies(
            TemplatePdfHelper::getWidgetFromJson(table, document, page, assets));
        QVERIFY(!families.isEmpty());
        for (const QString &family : families)
            QCOMPARE(family, u"Snapshot Sans"_s);
    }

    void layoutNodes()
    {
        const SaleModel sale;
        const auto row = std::dynamic_pointer_cast<pdf::Flex>(render(
            node(R"({"id":"r","type":"row","xAlignment":"End","yAlignment":"Stretch","children":[
                     {"id":"a","type":"horizontalSpace","width":5},
                     {"id":"b","type":"verticalSpace","height":7}]})"),
            sale));
        QVERIFY(row);
        QCOMPARE(row->direction, pdf::Flex::Direction::horizontal);
        QCOMPARE(row->mainAxisAlignment, pdf::MainAxisAlignment::end);
        QCOMPARE(row->crossAxisAlignment, pdf::CrossAxisAlignment::stretch);
        QCOMPARE(row->children.size(), size_t(2));
        const auto column = std::dynamic_pointer_cast<pdf::Flex>(
            render(node(R"({"id":"c","type":"column","yAlignment":"SpaceEvenly"})"), sale));
        QCOMPARE(column->direction, pdf::Flex::Direction::vertical);
        QCOMPARE(column->mainAxisAlignment, pdf::MainAxisAlignment::spaceEvenly);
        QCOMPARE(column->crossAxisAlignment, pdf::CrossAxisAlignment::center);

        const auto stack = std::dynamic_pointer_cast<pdf::Stack>(
            render(node(R"({"id":"s","type":"stack","stackAlignment":"Custom",
                            "stackXAlignment":0.5,"stackYAlignment":-1,"children":[
                            {"id":"p","type":"positioned","positionedLeft":4}]})"),
                   sale));
        QVERIFY(stack);
        QCOMPARE(stack->alignment.x, 0.5);
        QCOMPARE(stack->alignment.y, -1.0);
        const auto positioned = std::dynamic_pointer_cast<pdf::Positioned>(stack->children[0]);
        QVERIFY(positioned);
        QCOMPARE(positioned->left, 4.0);
        QCOMPARE(positioned->bottom, 0.0);

        const auto box = std::dynamic_pointer_cast<pdf::Box>(
            render(node(R"({"id":"c","type":"container","fixed":true,"alignment":"BottomRight",
                     "fullWidth":true,"height":30,"leftMargin":2,"topPadding":3,
                     "fillColor":"0xFF00FF00","borderRadius":4})"),
                   sale));
        QVERIFY(box && box->alignment);
        QCOMPARE(box->alignment->x, 1.0);
        QCOMPARE(box->alignment->y, -1.0);
        QCOMPARE(box->width, pdf::infinity);
        QCOMPARE(box->height, 30.0);
        QCOMPARE(box->margin.left(), 2.0);
        QCOMPARE(box->padding.top(), 3.0);
        QCOMPARE(box->decoration.fill, QColor(Qt::green));
        QCOMPARE(box->decoration.radius, 4.0);

        const auto opacity = std::dynamic_pointer_cast<pdf::Opacity>(
            render(node(R"({"id":"o","type":"opacity"})"), sale));
        QVERIFY(opacity);
        QCOMPARE(opacity->opacity, 0.5);
        QVERIFY(isNothing(opacity->child));
        const auto rotated = std::dynamic_pointer_cast<pdf::Rotated>(
            render(node(R"({"id":"r","type":"rotation","angle":90})"), sale));
        QVERIFY(rotated);
        QCOMPARE(rotated->degrees, 90.0);
    }
};

} // namespace node_renderer_test

using node_renderer_test::TestNodeRenderer;

ORVANE_TEST_MAIN(TestNodeRenderer)
#include "tst_node_renderer.moc"

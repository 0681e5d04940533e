#include "app/helpers/design_studio/template_helper/screen/screen_helper.h"
#include "preview_probe.h"
#include "support/test_main.h"

#include "../template_helper/template_test_support.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace screen_renderer_test {

using design_studio::RenderPage;
using design_studio::ScreenAssets;
using design_studio::TemplateScreenHelper;
using namespace preview_probe;

TemplateWidgetModelV2 node(const QByteArray &json)
{
    return templateWidgetModelV2FromJson(json.toStdString());
}

RenderPage invoicePage(int pageIndex = 0, int pageCount = 1)
{
    RenderPage page;
    page.type = u"Invoice"_s;
    page.pageFormat = u"A4"_s;
    page.pageIndex = pageIndex;
    page.pageCount = pageCount;
    page.itemPageCount = pageCount;
    return page;
}

pdf::ElementPtr render(const TemplateWidgetModelV2 &n, const SaleModel &sale,
                       const RenderPage &page = invoicePage())
{
    return TemplateScreenHelper::getScreenWidgetFromJson(n, std::cref(sale), page,
                                                         ScreenAssets::fromSession({n}));
}

pdf::ElementPtr render(const QByteArray &json, const SaleModel &sale = template_test::sale(),
                       const RenderPage &page = invoicePage())
{
    return render(node(json), sale, page);
}

class TestScreenRenderer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    void studioColours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("unset is transparent")
            << u"0x00FFFFFF"_s << QColor::fromRgba(qRgba(255, 255, 255, 0));
        QTest::newRow("opaque black") << u"0xFF000000"_s << QColor::fromRgba(qRgba(0, 0, 0, 255));
        QTest::newRow("half red") << u"0x80FF0000"_s << QColor::fromRgba(qRgba(255, 0, 0, 128));
        QTest::newRow("no prefix") << u"FF112233"_s << QColor(0x11, 0x22, 0x33);
        QTest::newRow("six digits are opaque") << u"FF0000"_s << QColor(255, 0, 0);
        QTest::newRow("capital X") << u"0XFF0000"_s << QColor(0, 0, 0, 0);
        QTest::newRow("empty") << QString() << QColor(0, 0, 0, 0);
        QTest::newRow("not hexadecimal") << u"0xGG"_s << QColor(0, 0, 0, 0);
    }

    void studioColours()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QCOMPARE(DesignStudioController::stringToColor(text), colour);
    }

    void dashedLines_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("dashes");
        QTest::newRow("4 wide") << QByteArray(R"({"id":"l","type":"horizontalLine","width":4})")
                                << 50;
        QTest::newRow("3 wide") << QByteArray(R"({"id":"l","type":"horizontalLine","width":3})")
                                << 66;
        // No length, no dashes: never a division by zero.
        QTest::newRow("0 wide") << QByteArray(R"({"id":"l","type":"horizontalLine","width":0})")
                                << 0;
        QTest::newRow("no width") << QByteArray(R"({"id":"l","type":"horizontalLine"})") << 0;
    }

    void dashedLines()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, dashes);
        template_test::TemplateSession session;
        const auto line = render(json);
        const auto row = std::dynamic_pointer_cast<pdf::Flex>(line);
        QCOMPARE(row ? int(row->children.size()) : 0, dashes);
        if (row) {
            QCOMPARE(row->mainAxisAlignment, pdf::MainAxisAlignment::spaceBetween);
            // A line without a colour shows black, as it prints.
            const auto dash = std::dynamic_pointer_cast<pdf::Box>(row->children.front());
            QCOMPARE(dash->decoration.fill, QColor(Qt::black));
        }
        line->layout(pdf::Constraints{0, 500, 0, pdf::infinity});
    }

    void textNodes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("title alone")
            << QByteArray(
                   R"({"id":"t","type":"text","title":"Bill","value":"","textColor":"0xFFFF0000"})")
            << u"Bill"_s << QColor(Qt::red);
        QTest::newRow("title, blank, value")
            << QByteArray(R"({"id":"t","type":"text","title":"Bill","value":"$invoiceNumber"})")
            << u"Bill INV/24:07"_s << QColor(Qt::black);
        QTest::newRow("suffix")
            << QByteArray(
                   R"({"id":"t","type":"text","title":"Bill","value":"$invoiceNumber","isTextSuffix":true})")
            << u"INV/24:07 Bill"_s << QColor(Qt::black);
        QTest::newRow("empty title keeps its blank")
            << QByteArray(R"({"id":"t","type":"text","title":"","value":"$invoiceNumber"})")
            << u" INV/24:07"_s << QColor(Qt::black);
        // The copy kind of a print is no part of a preview.
        QTest::newRow("print type empty")
            << QByteArray(R"({"id":"t","type":"text","title":"Copy","value":"$printType"})")
            << u"Copy "_s << QColor(Qt::black);
    }

    void textNodes()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, shown);
        QFETCH(QColor, colour);
        template_test::TemplateSession session;
        const auto element = render(json);
        QVERIFY(std::dynamic_pointer_cast<preview::Selectable>(element));
        const auto text = first<pdf::Text>(element);
        QCOMPARE(text->text, shown);
        QCOMPARE(text->style.color, colour);
    }

    void fonts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("templateFont"); // empty: the default font
        QTest::newRow("text in a screen font")
            << QByteArray(R"({"id":"t","type":"text","title":"A","textFont":"UbuntuMono"})")
            << u"UbuntuMono"_s;
        QTest::newRow("text in another font: default")
            << QByteArray(R"({"id":"t","type":"text","title":"A","textFont":"Foo"})") << QString();
        QTest::newRow("price code in another font: TitanOne")
            << QByteArray(R"({"id":"p","type":"priceCode","title":"A","textFont":"Foo"})")
            << u"TitanOne Regular"_s;
        QTest::newRow("price code, Default")
            << QByteArray(R"({"id":"p","type":"priceCode","title":"A","textFont":"Default"})")
            << QString();
    }

    void fonts()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, templateFont);
        template_test::TemplateSession session;
        const TemplateWidgetModelV2 n = node(json);
        const ScreenAssets assets = ScreenAssets::fromSession({n});
        const SaleModel sale;
        const auto text = first<pdf::Text>(TemplateScreenHelper::getScreenWidgetFromJson(
            n, std::cref(sale), invoicePage(), assets));
        QCOMPARE(text->style.family,
                 templateFont.isEmpty() ? QString() : assets.render.fontFamily(templateFont));
    }

    void priceCode()
    {
        template_test::TemplateSession session;
        SaleModel sale = template_test::sale();
        sale.finalTotal = 1234.5;
        const auto text = first<pdf::Text>(
            render(R"({"id":"p","type":"priceCode","value":"$totalAmount"})", sale));
        // The code word is "ABCDEFGHIJ": the whole rupees only.
        QCOMPARE(text->text, u"BCDE"_s);
        QCOMPARE(text->style.color, QColor(Qt::black));
    }

    void containerBorders()
    {
        template_test::TemplateSession session;
        const auto box = first<pdf::Box>(render(
            R"({"id":"c","type":"container","leftBorder":true,"topBorder":true,"rightBorder":false,
                "bottomBorder":false,"borderRadius":0})"));
        QVERIFY(box);
        const pdf::Decoration &d = box->decoration;
        QVERIFY(d.left && d.left->hairline);
        QVERIFY(d.top && !d.top->hairline);
        QCOMPARE(d.top->width, 1.0);
        QVERIFY(!d.right && !d.bottom);
        QCOMPARE(d.radius, 0.0);
        QCOMPARE(d.left->color, QColor(Qt::black));
    }

    void paymentLink_data()
    {
        QTest::addColumn<bool>("paid");
        QTest::newRow("paid: nothing to pay") << true;
        QTest::newRow("unpaid: the link") << false;
    }

    void paymentLink()
    {
        QFETCH(bool, paid);
        template_test::TemplateSession session;
        SaleModel sale = template_test::sale();
        sale.isPaid = paid;
        sale.dueAmount = 250;
        const auto element = render(
            R"({"id":"q","type":"qrcode","value":"$paymentLink","width":70,"height":60})", sale);
        const auto code = std::dynamic_pointer_cast<pdf::Barcode>(element);
        if (paid) {
            QVERIFY(!code);
            element->layout(pdf::Constraints{});
            QCOMPARE(element->size(), QSizeF(70, 60));
        } else {
            QVERIFY(code);
            QVERIFY2(code->data.startsWith(u"upi://pay?"_s), qPrintable(code->data));
            QCOMPARE(code->height, std::optional(60.0));
        }
    }

    void qrWithoutText()
    {
        template_test::TemplateSession session;
        const auto code =
            std::dynamic_pointer_cast<pdf::Barcode>(render(R"({"id":"q","type":"qrcode"})"));
        QVERIFY(code);
        QCOMPARE(code->data, u"No data"_s);
    }

    void barcodes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<pdf::BarcodeKind>("kind");
        QTest::newRow("no size, unknown kind")
            << QByteArray(R"({"id":"b","type":"barcode","title":"ABC","barcodeType":"EAN"})")
            << pdf::BarcodeKind::code128;
        QTest::newRow("Code39")
            << QByteArray(R"({"id":"b","type":"barcode","title":"ABC","barcodeType":"Code39"})")
            << pdf::BarcodeKind::code39;
    }

    void barcodes()
    {
        QFETCH(QByteArray, json);
        QFETCH(pdf::BarcodeKind, kind);
        template_test::TemplateSession session;
        const auto code = std::dynamic_pointer_cast<pdf::Barcode>(render(json));
        QVERIFY(code);
        QCOMPARE(code->kind, kind);
        QCOMPARE(code->width, std::optional(100.0));
        QCOMPARE(code->height, std::optional(50.0));
    }

    void nodesThatShowNothing_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("opacity") << QByteArray(
            R"({"id":"o","type":"opacity","children":[{"id":"t","type":"text","title":"A"}]})");
        QTest::newRow("GST breakup") << QByteArray(R"({"id":"g","type":"gstPercentageBreakup"})");
        QTest::newRow("tax summary") << QByteArray(R"({"id":"s","type":"taxSummary"})");
        QTest::newRow("unknown") << QByteArray(R"({"id":"u","type":"sparkle"})");
    }

    void nodesThatShowNothing()
    {
        QFETCH(QByteArray, json);
        template_test::TemplateSession session;
        SaleModel sale = template_test::sale();
        sale.gstType = u"LGST"_s;
        sale.taxData = template_test::taxSummary(2);
        QVERIFY(isEmptyBox(render(json, sale)));
    }

    // What cannot be drawn keeps its box and the rest of the page shows.
    void badInput()
    {
        template_test::TemplateSession session;
        const auto turned = render(
            R"({"id":"r","type":"rotation","children":[{"id":"t","type":"text","title":"Up"}]})");
        QCOMPARE(std::dynamic_pointer_cast<pdf::Rotated>(turned)->degrees, 0.0);
        QCOMPARE(texts(turned), QStringList{u"Up"_s});

        const auto icon =
            render(R"({"id":"i","type":"icon","value":"Nope","width":24,"height":20})");
        icon->layout(pdf::Constraints{});
        QCOMPARE(icon->size(), QSizeF(24, 20));

        // A logo path that does not exist.
        session.setLogoPath(u"/nonexistent/logo.png"_s);
        const auto logo = render(R"({"id":"g","type":"image","width":80,"height":30})");
        logo->layout(pdf::Constraints{});
        QCOMPARE(logo->size(), QSizeF(80, 30));
    }

    void logo()
    {
        template_test::TemplateSession session;
        QTemporaryDir dir;
        QImage picture(40, 20, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        const QString path = dir.filePath(u"logo.png"_s);
        QVERIFY(picture.save(path));
        session.setLogoPath(path);
        const auto image = std::dynamic_pointer_cast<pdf::Image>(
            render(R"({"id":"g","type":"image","value":"ignored","width":80,"height":30})"));
        QVERIFY(image && !image->isNull());
    }

    void flexibleOnItsPages_data()
    {
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<bool>("shown");
        QTest::newRow("not fixed, first of two") << QByteArray(R"("fixed":false)") << 0 << false;
        QTest::newRow("not fixed, last") << QByteArray(R"("fixed":false)") << 1 << true;
        QTest::newRow("fixed unset, first of two") << QByteArray(R"("flex":2)") << 0 << true;
    }

    void flexibleOnItsPages()
    {
        QFETCH(QByteArray, flags);
        QFETCH(int, pageIndex);
        QFETCH(bool, shown);
        template_test::TemplateSession session;
        const auto element = render(R"({"id":"f","type":"flexible",)" + flags +
                                        R"(,"children":[{"id":"t","type":"text","title":"End"}]})",
                                    template_test::sale(), invoicePage(pageIndex, 2));
        QCOMPARE(bool(std::dynamic_pointer_cast<pdf::Flexible>(element)), shown);
        QCOMPARE(texts(element), shown ? QStringList{u"End"_s} : QStringList());
    }

    void stacks_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("custom without values centres")
            << QByteArray(R"("stackAlignment":"Custom")") << 0.0 << 0.0;
        QTest::newRow("unknown word centres")
            << QByteArray(R"("stackAlignment":"Middle")") << 0.0 << 0.0;
        // The designer counts y downwards, the layout layer upwards.
        QTest::newRow("bottom right")
            << QByteArray(R"("stackAlignment":"BottomRight")") << 1.0 << -1.0;
    }

    void stacks()
    {
        QFETCH(QByteArray, keys);
        QFETCH(double, x);
        QFETCH(double, y);
        template_test::TemplateSession session;
        const auto stack = std::dynamic_pointer_cast<pdf::Stack>(
            render(R"({"id":"s","type":"stack",)" + keys + "}"));
        QVERIFY(stack);
        QCOMPARE(stack->alignment.x, x);
        QCOMPARE(stack->alignment.y, y);
    }

    // An edge at 0 is left free, so the stack's alignment places the child.
    void positionedEdges()
    {
        template_test::TemplateSession session;
        const auto positioned = std::dynamic_pointer_cast<pdf::Positioned>(
            render(R"({"id":"p","type":"positioned","positionedLeft":0,"positionedTop":12})"));
        QVERIFY(positioned);
        QVERIFY(!positioned->left && !positioned->right && !positioned->bottom);
        QCOMPARE(positioned->top, std::optional(12.0));
    }
};

} // namespace screen_renderer_test

using screen_renderer_test::TestScreenRenderer;
ORVANE_TEST_MAIN(TestScreenRenderer)
#include "tst_screen_renderer.moc"

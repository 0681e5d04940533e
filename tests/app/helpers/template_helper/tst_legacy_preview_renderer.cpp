#include "app/helpers/template_helper/preview_documents.h"
#include "app/helpers/template_helper/preview_node_renderer.h"
#include "legacy_designer_double.h"
#include "support/test_main.h"
#include "template_test_support.h"

#include "../design_studio/preview_probe.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace legacy_preview_renderer_test {

using namespace preview_probe;
using design_studio::RenderPage;
using legacy_designer::DesignerDouble;
using TemplateHelper::PreviewAssets;

TemplateWidgetModel nodeOf(const QByteArray &json)
{
    return templateWidgetModelFromJson(json.toStdString());
}

RenderPage pageOf(const QString &type, int pageIndex = 0, int pageCount = 1)
{
    RenderPage page;
    page.type = type;
    page.pageFormat = u"A4"_s;
    page.pageIndex = pageIndex;
    page.pageCount = pageCount;
    page.itemPageCount = pageCount;
    return page;
}

pdf::ElementPtr drawn(const QByteArray &json, const TemplateDocument &document,
                      const RenderPage &page)
{
    const TemplateWidgetModel node = nodeOf(json);
    return TemplateHelper::getPreviewWidgetFromJson(node, document, page,
                                                    PreviewAssets::fromTemplate({node}));
}

SaleModel gstSale(const QString &gstType)
{
    SaleModel sale = template_test::sale({template_test::saleLine(u"Tea"_s, 1, 10)});
    sale.gstType = gstType;
    sale.taxData = template_test::taxSummary(1);
    return sale;
}

class TestLegacyPreviewRenderer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_designer = DesignerDouble::open(); }
    void cleanup() { Container::reset(); }

    // Colours are read with the designers' rule: 0xFF000000 added, kept to 32 bits.
    void colours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("the designer's default fill") << u"0x00FFFFFF"_s << QColor(255, 255, 255);
        QTest::newRow("opaque black wraps") << u"0xFF000000"_s << QColor(0, 0, 0, 0xFE);
        QTest::newRow("half red") << u"0x7FFF0000"_s << QColor(255, 0, 0, 0x7E);
        // Drawn without it: the rest of the node still shows.
        QTest::newRow("not hexadecimal") << u"0xblue"_s << QColor(0, 0, 0, 0);
    }

    void colours()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        template_test::TemplateSession session;
        const SaleModel sale = template_test::sale();
        const auto box =
            first<pdf::Box>(drawn(R"({"id":"c","type":"container","fillColor":")" + text.toUtf8() +
                                      R"(","children":[{"id":"t","type":"text","title":"x"}]})",
                                  std::cref(sale), pageOf(u"Invoice"_s)));
        QCOMPARE(box->decoration.fill, colour);
        QCOMPARE(m_designer->getStringToColor(text), colour);
    }

    void containerBorders_data()
    {
        QTest::addColumn<QByteArray>("width");
        QTest::addColumn<QList<double>>("widths"); // left, top, right, bottom
        QTest::addColumn<QList<bool>>("hairlines");
        QTest::newRow("no boarderWidth")
            << QByteArray() << QList<double>{0, 1, 1, 0} << QList<bool>{true, false, false, true};
        QTest::newRow("boarderWidth 2")
            << QByteArray(R"("boarderWidth":2,)") << QList<double>{2, 2, 2, 2}
            << QList<bool>{false, false, false, false};
    }

    // The border flags read as set when the designer left them out.
    void containerBorders()
    {
        QFETCH(QByteArray, width);
        QFETCH(QList<double>, widths);
        QFETCH(QList<bool>, hairlines);
        template_test::TemplateSession session;
        const SaleModel sale = template_test::sale();
        const auto box = first<pdf::Box>(drawn(R"({"id":"c","type":"container",)" + width +
                                                   R"("color":"0x00FF0000","children":[]})",
                                               std::cref(sale), pageOf(u"Invoice"_s)));
        const pdf::Decoration &d = box->decoration;
        QList<double> shownWidths;
        QList<bool> shownHairlines;
        for (const auto *side : {&d.left, &d.top, &d.right, &d.bottom}) {
            QVERIFY(side->has_value());
            shownWidths.append((*side)->width);
            shownHairlines.append((*side)->hairline);
            QCOMPARE((*side)->color, QColor(255, 0, 0));
        }
        QCOMPARE(shownWidths, widths);
        QCOMPARE(shownHairlines, hairlines);
    }

    void dashedLine_data()
    {
        QTest::addColumn<QByteArray>("width");
        QTest::addColumn<int>("dashes");
        QTest::newRow("width 10") << QByteArray(R"("width":10,)") << 20;
        QTest::newRow("width 3") << QByteArray(R"("width":3,)") << 66;
        // Drawn without its dashes: the rest of the preview still shows.
        QTest::newRow("no width") << QByteArray() << 0;
    }

    void dashedLine()
    {
        QFETCH(QByteArray, width);
        QFETCH(int, dashes);
        template_test::TemplateSession session;
        const SaleModel sale = template_test::sale();
        const pdf::ElementPtr line =
            drawn(R"({"id":"l","type":"horizontalLine",)" + width + R"("height":2})",
                  std::cref(sale), pageOf(u"Invoice"_s));
        const auto row = std::dynamic_pointer_cast<pdf::Flex>(line);
        QCOMPARE(row ? int(row->children.size()) : 0, dashes);
        if (row)
            QCOMPARE(std::dynamic_pointer_cast<pdf::Box>(row->children.front())->decoration.fill,
                     QColor(Qt::black));
    }

    void flexible_data()
    {
        QTest::addColumn<QByteArray>("node");
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("flex"); // -1: an empty box that takes no share
        const QByteArray text = R"(,"children":[{"id":"t","type":"text","title":"x"}]})";
        const QByteArray tax = R"(,"children":[{"id":"t","type":"taxTable"}]})";
        QTest::newRow("not fixed, page 1 of 2")
            << QByteArray(R"({"id":"f","type":"flexible","flex":2)") + text << QString() << 0 << -1;
        QTest::newRow("not fixed, last page")
            << QByteArray(R"({"id":"f","type":"flexible","flex":2)") + text << QString() << 1 << 2;
        QTest::newRow("fixed, page 1 of 2")
            << QByteArray(R"({"id":"f","type":"flexible","fixed":true)") + text << QString() << 0
            << 1;
        QTest::newRow("without children, last page")
            << QByteArray(R"({"id":"f","type":"flexible","flex":3,"children":[]})") << QString()
            << 1 << 0;
        QTest::newRow("tax table without GST")
            << QByteArray(R"({"id":"f","type":"flexible","flex":3)") + tax << QString() << 1 << 0;
        QTest::newRow("tax table with GST")
            << QByteArray(R"({"id":"f","type":"flexible","flex":3)") + tax << u"LGST"_s << 1 << 3;
    }

    void flexible()
    {
        QFETCH(QByteArray, node);
        QFETCH(QString, gstType);
        QFETCH(int, pageIndex);
        QFETCH(int, flex);
        template_test::TemplateSession session;
        const SaleModel sale = gstSale(gstType);
        const pdf::ElementPtr element =
            drawn(node, std::cref(sale), pageOf(u"Invoice"_s, pageIndex, 2));
        const auto flexible = std::dynamic_pointer_cast<pdf::Flexible>(element);
        if (flex < 0) {
            QVERIFY(!flexible);
            QVERIFY(isEmptyBox(element));
        } else {
            QVERIFY(flexible);
            QCOMPARE(flexible->flex, flex);
        }
    }

    void taxTable_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<QStringList>("firstRow"); // of the body; empty: nothing drawn
        const QStringList split{u"8500"_s,  u"100.00"_s, u"9.0%"_s, u"9.00"_s,
                                u"9.00%"_s, u"9.00"_s,   u"18.00"_s};
        QTest::newRow("invoice, page 1 of 2") << u"Invoice"_s << u"LGST"_s << 0 << QStringList();
        QTest::newRow("invoice, page 2 of 2") << u"Invoice"_s << u"LGST"_s << 1 << split;
        QTest::newRow("invoice without GST") << u"Invoice"_s << QString() << 1 << QStringList();
        QTest::newRow("purchase, page 2 of 2") << u"PurchaseVoucher"_s << u"LGST"_s << 1 << split;
        QTest::newRow("purchase without GST")
            << u"PurchaseVoucher"_s << QString() << 1 << QStringList();
        QTest::newRow("voucher") << u"Voucher"_s << u"LGST"_s << 1 << QStringList();
    }

    void taxTable()
    {
        QFETCH(QString, type);
        QFETCH(QString, gstType);
        QFETCH(int, pageIndex);
        QFETCH(QStringList, firstRow);
        template_test::TemplateSession session;
        const SaleModel sale = gstSale(gstType);
        PurchaseModel purchase = template_test::purchaseOf(1, 1);
        purchase.gstType = gstType;
        const VoucherModel voucher = template_test::voucherOf(1);
        const TemplateDocument document = type == u"Invoice"_s ? TemplateDocument(std::cref(sale))
                                          : type == u"Voucher"_s
                                              ? TemplateDocument(std::cref(voucher))
                                              : TemplateDocument(std::cref(purchase));
        const pdf::ElementPtr element =
            drawn(R"({"id":"x","type":"taxTable"})", document, pageOf(type, pageIndex, 2));
        const auto tables = all<pdf::Table>(element);
        if (firstRow.isEmpty()) {
            QVERIFY(isEmptyBox(element));
            return;
        }
        // The header table, its two rate-and-amount tables, then the body.
        QCOMPARE(int(tables.size()), 4);
        QCOMPARE(rowTexts(*tables.back(), 0), firstRow);
    }

    void qrCode_data()
    {
        QTest::addColumn<bool>("paid");
        QTest::addColumn<QByteArray>("node");
        QTest::addColumn<QString>("data"); // empty: an empty box of the node's size
        const QByteArray link =
            R"({"id":"q","type":"qrcode","value":"$paymentLink","width":64,"height":80})";
        QTest::newRow("paid invoice, payment link") << true << link << QString();
        QTest::newRow("unpaid invoice, payment link")
            << false << link << u"upi://pay?pa=shop@upi"_s;
        QTest::newRow("a title") << true
                                 << QByteArray(R"({"id":"q","type":"qrcode","title":"hello"})")
                                 << u"hello"_s;
        QTest::newRow("nothing to encode")
            << true << QByteArray(R"({"id":"q","type":"qrcode","value":""})") << u"No data"_s;
    }

    void qrCode()
    {
        QFETCH(bool, paid);
        QFETCH(QByteArray, node);
        QFETCH(QString, data);
        template_test::TemplateSession session;
        SaleModel sale = template_test::sale();
        sale.isPaid = paid;
        const pdf::ElementPtr element = drawn(node, std::cref(sale), pageOf(u"Invoice"_s));
        const auto code = first<pdf::Barcode>(element);
        if (data.isEmpty()) {
            QVERIFY(!code);
            const auto box = std::dynamic_pointer_cast<pdf::Box>(element);
            QCOMPARE(box->width, std::optional<double>(64));
            QCOMPARE(box->height, std::optional<double>(80));
            return;
        }
        QVERIFY(code);
        QCOMPARE(code->kind, pdf::BarcodeKind::qrCode);
        QVERIFY2(code->data.startsWith(data), qPrintable(code->data));
    }

    void barcode_data()
    {
        QTest::addColumn<QByteArray>("node");
        QTest::addColumn<pdf::BarcodeKind>("kind");
        QTest::addColumn<bool>("text");
        QTest::newRow("Code 39, text under the bars")
            << QByteArray(R"({"id":"b","type":"barcode","title":"AB12","color":"Code39"})")
            << pdf::BarcodeKind::code39 << true;
        QTest::newRow("Code 128 without text")
            << QByteArray(
                   R"({"id":"b","type":"barcode","title":"AB12","color":"Code128","topBorder":false})")
            << pdf::BarcodeKind::code128 << false;
        QTest::newRow("an unknown kind")
            << QByteArray(R"({"id":"b","type":"barcode","title":"AB12","color":"EAN"})")
            << pdf::BarcodeKind::code128 << true;
    }

    void barcode()
    {
        QFETCH(QByteArray, node);
        QFETCH(pdf::BarcodeKind, kind);
        QFETCH(bool, text);
        template_test::TemplateSession session;
        const SaleModel sale = template_test::sale();
        const auto code = first<pdf::Barcode>(drawn(node, std::cref(sale), pageOf(u"Invoice"_s)));
        QVERIFY(code);
        QCOMPARE(code->kind, kind);
        QCOMPARE(code->drawText, text);
        QCOMPARE(code->data, u"AB12"_s);
        QCOMPARE(code->color, QColor(Qt::black));
    }

    void texts_data()
    {
        QTest::addColumn<QByteArray>("node");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no value: the title unchanged")
            << QByteArray(R"({"id":"t","type":"text","title":"$itemName and more","value":""})")
            << u"$itemName and more"_s;
        QTest::newRow("a value: its result alone")
            << QByteArray(R"({"id":"t","type":"text","title":"No. ","value":"$invoiceNumber"})")
            << u"INV/24:07"_s;
        QTest::newRow("a price code")
            << QByteArray(R"({"id":"p","type":"priceCode","title":"x","value":"$totalAmount"})")
            << u"GIAA"_s;
        QTest::newRow("a price code without value")
            << QByteArray(R"({"id":"p","type":"priceCode","title":"XYZ"})") << u"XYZ"_s;
    }

    void texts()
    {
        QFETCH(QByteArray, node);
        QFETCH(QString, shown);
        template_test::TemplateSession session;
        const SaleModel sale = template_test::sale();
        QCOMPARE(preview_probe::texts(drawn(node, std::cref(sale), pageOf(u"Invoice"_s))),
                 QStringList{shown});
    }

    void textStyle()
    {
        template_test::TemplateSession session;
        const SaleModel sale = template_test::sale();
        const auto text = first<pdf::Text>(drawn(
            R"({"id":"t","type":"text","title":"Hi","Size":18,"fullWidth":true,
                "yAlignment":"Italic","topMargin":2,"color":"0x00336699","xAlignment":"Right"})",
            std::cref(sale), pageOf(u"Invoice"_s)));
        QCOMPARE(text->style.size, 18.0);
        QVERIFY(text->style.bold);
        QVERIFY(text->style.italic);
        QCOMPARE(text->style.letterSpacing, 2.0);
        QCOMPARE(text->style.color, QColor(0x33, 0x66, 0x99));
        QCOMPARE(text->align, pdf::TextAlign::right);
        // Without a size or colour: the screen's size, black.
        const auto plain = first<pdf::Text>(drawn(R"({"id":"t","type":"text","title":"Hi"})",
                                                  std::cref(sale), pageOf(u"Invoice"_s)));
        QCOMPARE(plain->style.size, 14.0);
        QCOMPARE(plain->style.color, QColor(Qt::black));
        QVERIFY(!plain->style.bold);
    }

    void fonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::newRow("TitanOne Regular") << u"TitanOne Regular"_s << u"TitanOne"_s;
        QTest::newRow("UbuntuMono") << u"UbuntuMono"_s << u"UbuntuMono"_s;
        QTest::newRow("Prata-Regular") << u"Prata-Regular"_s << u"Prata"_s;
        QTest::newRow("Arabic Iran Sans Web")
            << u"Arabic Iran Sans Web"_s << u"ArabicIranSansWeb"_s;
        QTest::newRow("any other") << u"Malayalam NotoSans"_s << u"TitanOne"_s;
    }

    void fonts()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QCOMPARE(TemplateHelper::getPreviewFont(name), family);
    }

    void emptyKinds_data()
    {
        QTest::addColumn<QByteArray>("node");
        QTest::newRow("rotation") << QByteArray(
            R"({"id":"r","type":"rotation","children":[{"id":"t","type":"text","title":"x"}]})");
        QTest::newRow("GST breakup") << QByteArray(R"({"id":"g","type":"gstPercentageBreakup"})");
        QTest::newRow("title") << QByteArray(R"({"id":"t","type":"title","title":"x"})");
        QTest::newRow("unknown") << QByteArray(R"({"id":"u","type":"sparkle"})");
    }

    void emptyKinds()
    {
        QFETCH(QByteArray, node);
        template_test::TemplateSession session;
        const SaleModel sale = gstSale(u"LGST"_s);
        QVERIFY(isEmptyBox(drawn(node, std::cref(sale), pageOf(u"Invoice"_s))));
    }

    // An icon that is not loaded and a logo the device does not have keep their boxes.
    void missingPictures_data()
    {
        QTest::addColumn<QByteArray>("node");
        QTest::newRow("icon") << QByteArray(
            R"({"id":"i","type":"icon","value":"Nowhere","width":30,"height":20})");
        QTest::newRow("logo") << QByteArray(R"({"id":"i","type":"image","width":30,"height":20})");
    }

    void missingPictures()
    {
        QFETCH(QByteArray, node);
        template_test::TemplateSession session;
        session.setLogoPath(u"/nowhere/logo.png"_s);
        const SaleModel sale = template_test::sale();
        const auto box =
            std::dynamic_pointer_cast<pdf::Box>(drawn(node, std::cref(sale), pageOf(u"Invoice"_s)));
        QVERIFY(box && !box->child);
        QCOMPARE(box->width, std::optional<double>(30));
        QCOMPARE(box->height, std::optional<double>(20));
    }

    void rowAlignment()
    {
        template_test::TemplateSession session;
        const SaleModel sale = template_test::sale();
        const auto row = first<pdf::Flex>(
            drawn(R"({"id":"r","type":"row","children":[{"id":"t","type":"text","title":"x"}]})",
                  std::cref(sale), pageOf(u"Invoice"_s)));
        QCOMPARE(row->direction, pdf::Flex::Direction::horizontal);
        QCOMPARE(row->mainAxisAlignment, pdf::MainAxisAlignment::start);
        QCOMPARE(row->crossAxisAlignment, pdf::CrossAxisAlignment::center);
        const auto column = first<pdf::Flex>(drawn(
            R"({"id":"c","type":"column","yAlignment":"SpaceEvenly","xAlignment":"Stretch",
                "children":[]})",
            std::cref(sale), pageOf(u"Invoice"_s)));
        QCOMPARE(column->direction, pdf::Flex::Direction::vertical);
        QCOMPARE(column->mainAxisAlignment, pdf::MainAxisAlignment::spaceEvenly);
        QCOMPARE(column->crossAxisAlignment, pdf::CrossAxisAlignment::stretch);
    }

    // Entering a node lights it, leaving clears the hover, a click selects it and refreshes the
    // designer for a moment; a table takes clicks without lighting up.
    void pointer()
    {
        template_test::TemplateSession session;
        TemplateModel t;
        t.type = u"Invoice"_s;
        t.pageFormat = u"A4"_s;
        t.widgetLines = templateWidgetModelsFromJson(R"([
            {"id":"box","type":"container","fullWidth":true,"topPadding":10,"children":[
                {"id":"name","type":"text","title":"Sold to Asha"}]},
            {"id":"tb","type":"table","children":[
                {"id":"c1","type":"tbHead","title":"Item","value":"$itemName","width":1}]}])");
        LegacyDesignerPreview interaction;
        preview::Pane pane;
        pane.setPages(TemplateHelper::getPreviewTemplate(
                          t, template_test::sale({template_test::saleLine(u"Tea"_s, 1, 10)}))
                          .pages,
                      &interaction);
        pane.resize(900, 1100);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        preview::PageView *view = pane.pageViews().value(0);
        const auto centre = [&](const QString &id) {
            for (const preview::Region &r : view->regions())
                if (r.node->id == id)
                    return r.shape.boundingRect().center().toPoint();
            return QPoint();
        };
        QTest::mouseMove(view, centre(u"name"_s));
        QCOMPARE(m_designer->hoveredWidgetId.get(), u"name"_s);
        QTRY_COMPARE(view->tintLevel(u"name"_s), 1.0);
        QTest::mouseMove(view, centre(u"tb"_s));
        QCOMPARE(m_designer->hoveredWidgetId.get(), QString());
        QTest::mouseMove(view, centre(u"name"_s));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(view, &leave);
        QCOMPARE(m_designer->hoveredWidgetId.get(), QString());

        QTest::mouseClick(view, Qt::LeftButton, {}, centre(u"tb"_s));
        QCOMPARE(m_designer->selectedWidget.get().id, u"tb"_s);
        QCOMPARE(m_designer->selectedWidget.get().type, std::optional<QString>(u"table"_s));
        QCOMPARE(m_designer->refreshes, 1);
        QVERIFY(m_designer->isRefreshing.get());
        QTRY_VERIFY(!m_designer->isRefreshing.get());
        QTest::mouseClick(view, Qt::LeftButton, {}, centre(u"name"_s));
        QCOMPARE(m_designer->selectedWidget.get().id, u"name"_s);
        QCOMPARE(m_designer->refreshes, 2);
        // Selected, it stays lit after the pointer has gone.
        QApplication::sendEvent(view, &leave);
        QCOMPARE(view->tintLevel(u"name"_s), 1.0);
    }

private:
    DesignerDouble *m_designer = nullptr;
};

} // namespace legacy_preview_renderer_test

using legacy_preview_renderer_test::TestLegacyPreviewRenderer;
ORVANE_TEST_MAIN(TestLegacyPreviewRenderer)
#include "tst_legacy_preview_renderer.moc"

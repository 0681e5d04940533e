#include "app/helpers/design_studio/template_helper/screen/screen_helper.h"
#include "app/helpers/design_studio/template_helper/screen/screen_pages.h"
#include "app/helpers/design_studio/utils/design_studio_widgets.h"
#include "app/widgets/preview/preview_view.h"
#include "preview_probe.h"
#include "support/test_main.h"

#include "../template_helper/template_test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace preview_pointer_test {

using namespace design_studio;
using preview_probe::StudioDouble;

const QByteArray nodes = R"([
    {"id":"box","type":"container","fullWidth":true,"topPadding":10,"children":[
        {"id":"line","type":"row","children":[
            {"id":"name","type":"text","title":"Sold to","value":"$customerName"}]}]},
    {"id":"tb","type":"table","children":[
        {"id":"c1","type":"tbHead","title":"Item","value":"$itemName","width":1}],
     "tableStyles":[]},
    {"id":"turn","type":"rotation","angle":90,"children":[
        {"id":"up","type":"text","title":"WWWWWWWWWW"}]}])";

// A shown pane with the invoice's one page.
struct ShownPreview
{
    template_test::TemplateSession session;
    StudioDouble *studio = StudioDouble::open();
    DesignStudioPreview interaction;
    preview::Pane pane;
    preview::PageView *view = nullptr;

    ShownPreview()
    {
        TemplateModel t;
        t.type = u"Invoice"_s;
        t.pageFormat = u"A4"_s;
        t.widgetLinesV2 = templateWidgetModelsV2FromJson(nodes.toStdString());
        pane.setPages(getScreenInvoiceDesign(
                          t, template_test::sale({template_test::saleLine(u"Tea"_s, 1, 10)})),
                      &interaction);
        pane.resize(900, 1100);
        pane.show();
        view = pane.pageViews().value(0);
    }
    ~ShownPreview() { Container::reset(); }

    const preview::Region *region(const QString &id)
    {
        for (const preview::Region &r : view->regions())
            if (r.node->id == id)
                return &r;
        return nullptr;
    }
    QPoint inside(const QString &id)
    {
        const preview::Region *r = region(id);
        return r ? r->shape.boundingRect().center().toPoint() : QPoint();
    }
};

class TestPreviewPointer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hoverFollowsThePointer()
    {
        ShownPreview shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.pane));
        QVERIFY(shown.view);
        QTest::mouseMove(shown.view, shown.inside(u"name"_s));
        QCOMPARE(shown.studio->hoveredWidgetId.get(), u"name"_s);
        // The row around the text, beyond the text's end.
        const QRectF row = shown.region(u"line"_s)->shape.boundingRect();
        QTest::mouseMove(shown.view, QPoint(int(row.right()) - 4, int(row.center().y())));
        QCOMPARE(shown.studio->hoveredWidgetId.get(), u"line"_s);
        // The page's margin has no node.
        QTest::mouseMove(shown.view, QPoint(3, 3));
        QCOMPARE(shown.studio->hoveredWidgetId.get(), QString());
        // A table takes clicks but does not light up.
        QTest::mouseMove(shown.view, shown.inside(u"tb"_s));
        QCOMPARE(shown.studio->hoveredWidgetId.get(), QString());
        QTest::mouseMove(shown.view, shown.inside(u"name"_s));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(shown.view, &leave);
        QCOMPARE(shown.studio->hoveredWidgetId.get(), QString());
    }

    void clickSelects_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("text") << u"name"_s;
        QTest::newRow("table") << u"tb"_s;
        QTest::newRow("container, past its row") << u"box"_s;
    }

    void clickSelects()
    {
        QFETCH(QString, id);
        ShownPreview shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.pane));
        QPoint at = shown.inside(id);
        if (id == u"box"_s) {
            // The container's top padding holds no node of its own.
            const QRectF box = shown.region(id)->shape.boundingRect();
            at = QPoint(int(box.center().x()), int(box.top()) + 4);
        }
        QTest::mouseClick(shown.view, Qt::LeftButton, {}, at);
        QCOMPARE(shown.studio->selectedWidget.get().id, id);
        QCOMPARE(shown.studio->selectedWidget.get().type, id == u"tb"_s    ? u"table"_s
                                                          : id == u"box"_s ? u"container"_s
                                                                           : u"text"_s);
        QCOMPARE(shown.studio->refreshes, 1);
    }

    // Hovered and selected nodes wear the tint; a selected one keeps it after the pointer left.
    void tint()
    {
        ShownPreview shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.pane));
        const QRectF row = shown.region(u"line"_s)->shape.boundingRect();
        const QPoint empty(int(row.right()) - 4, int(row.center().y()));
        const auto colourAt = [&] { return shown.view->grab().toImage().pixelColor(empty); };
        QCOMPARE(colourAt(), QColor(Qt::white));
        QTest::mouseMove(shown.view, empty);
        QTRY_COMPARE(shown.view->tintLevel(u"line"_s), 1.0);
        QVERIFY(colourAt() != QColor(Qt::white));
        QTest::mouseClick(shown.view, Qt::LeftButton, {}, empty);
        QTest::mouseMove(shown.view, QPoint(3, 3));
        QCOMPARE(shown.studio->hoveredWidgetId.get(), QString());
        QTRY_COMPARE(shown.view->tintLevel(u"line"_s), 1.0);
        QVERIFY(colourAt() != QColor(Qt::white));
        shown.studio->selectedWidget.update([](TemplateWidgetModelV2 &n) { n = {}; });
        QTRY_COMPARE(shown.view->tintLevel(u"line"_s), 0.0);
        QTRY_COMPARE(colourAt(), QColor(Qt::white));
    }

    // The turned text meets the pointer where it shows, not where it would lie unturned.
    void turnedNodes()
    {
        ShownPreview shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.pane));
        const QRectF bounds = shown.region(u"up"_s)->shape.boundingRect();
        QVERIFY2(bounds.height() > 3 * bounds.width(),
                 qPrintable(u"%1 x %2"_s.arg(bounds.width()).arg(bounds.height())));
        QTest::mouseMove(shown.view, QPoint(int(bounds.center().x()), int(bounds.top()) + 3));
        QCOMPARE(shown.studio->hoveredWidgetId.get(), u"up"_s);
    }

    void palettes_data()
    {
        QTest::addColumn<QList<WidgetLibararyContainer>>("palette");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("receipts") << posWidgetList
                                  << QStringList{u"Text"_s,       u"Vertical Space"_s,
                                                 u"Row"_s,        u"Horizontal Dash Line"_s,
                                                 u"Barcode"_s,    u"Image"_s,
                                                 u"Table"_s,      u"Qr Code"_s,
                                                 u"Row V2"_s,     u"Tax Table"_s,
                                                 u"Tax Summary"_s}
                                  << QList<qint64>{0, 1, 4, 14, 13, 11, 7, 10, 17, 9, 18};
        QTest::newRow("pages") << widgetList
                               << QStringList{u"Text"_s,
                                              u"Container"_s,
                                              u"Column"_s,
                                              u"Row"_s,
                                              u"Vertical Space"_s,
                                              u"Horizontal Space"_s,
                                              u"Flexible"_s,
                                              u"Table"_s,
                                              u"Tax Table"_s,
                                              u"GST Breakup (%)"_s,
                                              u"Qr Code"_s,
                                              u"Image"_s,
                                              u"Icon"_s,
                                              u"Barcode"_s,
                                              u"Horizontal Dash Line"_s,
                                              u"Price Code"_s,
                                              u"Rotation"_s,
                                              u"Stack"_s,
                                              u"Positioned"_s,
                                              u"Opacity"_s}
                               << QList<qint64>{0,  3,  5,  4,  1,  2,  6,  7,  9,  17,
                                                10, 11, 12, 13, 14, 15, 16, 18, 19, 20};
        QTest::newRow("a receipt row")
            << posWidgetListRow << QStringList{u"Flexible Text"_s} << QList<qint64>{16};
    }

    void palettes()
    {
        QFETCH(QList<WidgetLibararyContainer>, palette);
        QFETCH(QStringList, titles);
        QFETCH(QList<qint64>, ids);
        QStringList shownTitles;
        QList<qint64> shownIds;
        for (const WidgetLibararyContainer &tile : palette) {
            shownTitles.append(tile.title);
            shownIds.append(tile.id);
            QVERIFY2(QFile::exists(tile.icon), qPrintable(tile.icon));
        }
        QCOMPARE(shownTitles, titles);
        QCOMPARE(shownIds, ids);
    }

    void tileTap()
    {
        StudioDouble *studio = StudioDouble::open();
        WidgetLibararyContainerView text(posWidgetList.at(0));
        WidgetLibararyContainerView table(posWidgetList.at(6));
        // The studio opens at index 0: the "Text" tile is the one framed.
        QVERIFY(text.isSelected());
        QVERIFY(!table.isSelected());
        text.resize(text.sizeHint());
        table.resize(table.sizeHint());
        QTest::mouseClick(&table, Qt::LeftButton);
        QCOMPARE(studio->added, QList<qint64>{7});
        QVERIFY(table.isSelected());
        QVERIFY(!text.isSelected());
        table.setFocus();
        QTest::keyClick(&text, Qt::Key_Space);
        QCOMPARE(studio->added, (QList<qint64>{7, 0}));
        Container::reset();
    }
};

} // namespace preview_pointer_test

using preview_pointer_test::TestPreviewPointer;
ORVANE_TEST_MAIN(TestPreviewPointer)
#include "tst_preview_pointer.moc"

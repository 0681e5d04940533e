#include "app/core/container.h"
#include "app/modules/inventry/controllers/inventry_controller.h"
#include "app/modules/inventry/inventry_screens.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/pos_v2_screens.h"
#include "app/modules/pos_v2/views/layouts/layout3/pos_layout3_small_screen_view.h"
#include "app/modules/pos_v2/views/layouts/layout3/scan_view.h"
#include "app/modules/pos_v2/widgets/cart_list_item_tile_l3.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/day_register_store.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/code_pictures.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/media_test_doubles.h"
#include "app/widgets/scanner/scan_qr_code_view.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"
#include "pos_v2_test_support.h"
#include "support/found.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray productReply(const QString &id, const QString &sku, double price)
{
    return uR"({"success":true,"data":[{"_id":"%1","name":"Item %1","sku":"%2",
        "isStockManaged":false,"isEnabled":true,"isVariable":false,"isPriceFixed":false,
        "variationLines":[{"_id":"%1-v","subSku":"%2","salePriceInc":%3}]}]})"_s.arg(id, sku)
        .arg(price)
        .toUtf8();
}

} // namespace

// "Scan Barcode" of layout 3's bill page, on a camera that the test shows pictures to: every
// code read is looked up as a SKU and added, one lookup at a time, and the list follows the bill.
class TstPosV2ScanView : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;
    QPointer<InjectedFrameSource> m_camera;

    PosV2Controller *controller() const { return Container::find<PosV2Controller>(); }
    ScanView *openScanView()
    {
        pos_v2_test::setPosLayout(*m_fixture, 3);
        PageStack::push(routes::posV2);
        if (!QTest::qWaitFor([this] { return controller() && !controller()->isCategoryLoading(); }))
            return nullptr;
        auto *page = m_navigator->currentWidget()->findChild<PosLayout3SmallScreenView *>();
        if (!page)
            return nullptr;
        QTest::mouseClick(page->scanTile(), Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return m_camera && m_camera->startedOnce; }))
            return nullptr;
        return qobject_cast<ScanView *>(m_navigator->currentWidget());
    }
    QList<FakeServer::Request> skuLookups() const
    {
        QList<FakeServer::Request> found;
        for (const FakeServer::Request &request : m_fixture->server().requests())
            if (request.query.hasQueryItem(u"sku"_s))
                found.append(request);
        return found;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerInventryScreens();
        registerPosV2Screens();
    }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(pos_v2_test::startSelling(*m_fixture));
        pos_v2_test::openRegister();
        m_fixture->server().onJson(u"GET"_s, u"category"_s, 200, R"({"success":true,"data":[]})");
        // The codes are looked up through the inventory's controller.
        Container::put(new InventryController, {.tag = {}, .permanent = true});
        pos_v2_test::useTestCamera(m_camera);
        m_navigator = pos_v2_test::salesNavigator({700, 900});
        QVERIFY(m_navigator);
    }
    void cleanup()
    {
        m_navigator.reset();
        scanner::setFrameSourceFactory({});
        DayRegisterStore::instance()->reset();
        Container::remove<InventryController>({}, true);
        m_fixture.reset();
    }

    // The page: its title, the camera over the list split 60 : 40 by a 4-pixel handle, and an
    // empty bill's total.
    void page()
    {
        ScanView *view = openScanView();
        QVERIFY(view);
        QCOMPARE(view->title(), u"Scan Barcode"_s);
        QSplitter *split = view->splitter();
        QCOMPARE(split->handleWidth(), 4);
        QCOMPARE(split->widget(0), view->preview());
        const QList<int> sizes = split->sizes();
        QVERIFY2(qAbs(sizes.at(0) * 2 - sizes.at(1) * 3) <= 5,
                 qPrintable(u"%1 : %2"_s.arg(sizes.at(0)).arg(sizes.at(1))));
        QCOMPARE(view->totalText()->text(), u"Total(0): \u20B90.00 "_s);
    }

    // A frame holding two codes adds the first one's product, says so and brings the list to
    // the new line; the second code is not looked up. Linear and matrix codes alike.
    void firstCodeOfAFrame_data()
    {
        QTest::addColumn<QImage>("first");
        QTest::addColumn<QString>("code");
        QTest::newRow("QR codes") << code_pictures::qr("TILL-07", 6) << u"TILL-07"_s;
        QTest::newRow("EAN-13 beside a QR code")
            << code_pictures::symbol(BARCODE_EANX, "890123456789", 6) << u"8901234567890"_s;
    }
    void firstCodeOfAFrame()
    {
        QFETCH(QImage, first);
        QFETCH(QString, code);
        m_fixture->server().onJson(u"GET"_s, u"product/search"_s, 200,
                                   productReply(u"P7"_s, code, 50));
        ScanView *view = openScanView();
        QVERIFY(view);
        m_fixture->server().clearRequests();
        m_camera->inject(
            code_pictures::frameWith({first, code_pictures::qr("TILL-99", 6)}, {1400, 540}));
        QTRY_COMPARE(controller()->cartLines.size(), 1);
        QCOMPARE(skuLookups().size(), 1);
        QCOMPARE(skuLookups().first().query.queryItemValue(u"sku"_s, QUrl::FullyDecoded), code);
        QTRY_VERIFY(m_fixture->toasts().texts().contains(u"Item has been added"_s));
        QTRY_VERIFY(view->lines()->tileAt(0));
        QCOMPARE(view->totalText()->text(), u"Total(1): \u20B950.00 "_s);
        QCOMPARE(PageStack::current(), u"ScanView"_s);
    }

    // While a lookup runs, what the camera reads is dropped: one request, and the bill as the
    // lookup leaves it.
    void frameDuringALookup()
    {
        m_fixture->server().onJson(u"GET"_s, u"product/search"_s, 200,
                                   productReply(u"P1"_s, u"A-1"_s, 20), 400);
        ScanView *view = openScanView();
        QVERIFY(view);
        m_fixture->server().clearRequests();
        view->handleDetection({u"A-1"_s});
        QVERIFY(controller()->isLoading());
        view->handleDetection({u"B-2"_s});
        view->handleDetection({u"A-1"_s});
        QTRY_COMPARE(controller()->cartLines.size(), 1);
        QTRY_VERIFY(!controller()->isLoading());
        QCOMPARE(skuLookups().size(), 1);
        QCOMPARE(controller()->qtyTotal(), 1.0);
    }

    // A code that names no product says so and adds nothing; a code without text, or a frame
    // without a code, asks nothing.
    void unknownAndEmptyCodes()
    {
        m_fixture->server().onJson(u"GET"_s, u"product/search"_s, 200,
                                   R"({"success":true,"data":[]})");
        ScanView *view = openScanView();
        QVERIFY(view);
        m_fixture->server().clearRequests();
        view->handleDetection({});
        view->handleDetection({std::nullopt, u"X"_s});
        view->handleDetection({QString()});
        QTest::qWait(50);
        QVERIFY(skuLookups().isEmpty());
        view->handleDetection({u"NOPE-1"_s});
        QTRY_VERIFY(m_fixture->toasts().texts().contains(u"Product Not Found"_s));
        QVERIFY(controller()->cartLines.isEmpty());
        QCOMPARE(skuLookups().size(), 1);
    }

    // A scanned line joins a list longer than its room: the list comes to its end once the line
    // has arrived, with the line in view.
    void listEndsAtTheScannedLine()
    {
        m_fixture->server().onJson(u"GET"_s, u"product/search"_s, 200,
                                   productReply(u"NEW"_s, u"N-1"_s, 30), 300);
        ScanView *view = openScanView();
        QVERIFY(view);
        for (int i = 0; i < 12; ++i) {
            ProductModel p;
            p.id = u"L%1"_s.arg(i);
            p.name = u"Line %1"_s.arg(i);
            ProductVariationModel line;
            line.id = u"V%1"_s.arg(i);
            line.salePriceInc = 10;
            p.variationLines = QList{line};
            controller()->addProductHandler(p, line);
        }
        QScrollBar *bar = view->lines()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);
        view->handleDetection({u"N-1"_s});
        QTest::qWait(100);
        QCOMPARE(bar->value(), 0);
        QTRY_COMPARE(controller()->cartLines.size(), 13);
        QTRY_VERIFY(bar->value() == bar->maximum() && view->lines()->tileAt(12));
        QVERIFY(view->lines()->cellRect(12).bottom() <=
                bar->value() + view->lines()->viewport()->height());
    }

    // Without a camera the page still opens: the camera part shows nothing, while the total,
    // the steppers and "Continue" work; leaving stops the camera and keeps the lines.
    void withoutACamera()
    {
        ScanView *view = openScanView();
        QVERIFY(view);
        Q_EMIT m_camera->failed(u"No camera is connected"_s);
        QVERIFY(!view->preview()->isVisible());
        QCOMPARE(view->totalText()->text(), u"Total(0): \u20B90.00 "_s);
        ProductModel tea;
        tea.id = u"T"_s;
        tea.name = u"Tea"_s;
        ProductVariationModel line;
        line.id = u"TV"_s;
        line.salePriceInc = 40;
        tea.variationLines = QList{line};
        controller()->addProductHandler(tea, line);
        CartListItemTileL3 *tile = nullptr;
        QTRY_VERIFY(found(tile, qobject_cast<CartListItemTileL3 *>(view->lines()->tileAt(0))));
        QTest::mouseClick(tile->plusButton(), Qt::LeftButton);
        QCOMPARE(controller()->dependency(u"quantity", 0), u"2.0"_s);
        QTRY_COMPARE(view->totalText()->text(), u"Total(1): \u20B980.00 "_s);
        // A tap on a line edits no price here.
        QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(80, 10));
        QTest::qWait(50);
        QCOMPARE(PageStack::current(), u"ScanView"_s);

        const QPointer<InjectedFrameSource> camera = m_camera;
        QTest::mouseClick(view->continueButton(), Qt::LeftButton);
        QTRY_COMPARE(PageStack::current(), routes::posV2.toString());
        QTRY_VERIFY(!camera);
        QCOMPARE(controller()->cartLines.size(), 1);
    }
};

ORVANE_TEST_MAIN(TstPosV2ScanView)
#include "tst_pos_v2_scan_view.moc"

// "/product-info" and "/scan-product": the look-up by code, the price summary, the pictures,
// the batches at the chosen locations with their costs by right, the cart filled from a batch,
// and the scanner handing a code over.
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/product_cart.h"
#include "app/modules/product_info/controllers/product_info_controller.h"
#include "app/modules/product_info/product_info_screens.h"
#include "app/modules/product_info/views/product_info_view.h"
#include "app/modules/scan_product/controllers/scan_product_controller.h"
#include "app/modules/scan_product/scan_product_screens.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/line_data_widget.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/scanner/code_frame_source.h"
#include "app/widgets/scanner/scan_qr_code_view.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray found(const QString &product)
{
    return (u"{\"success\":true,\"data\":["_s + product + u"]}"_s).toUtf8();
}

const QString rice =
    uR"({"_id":"p1","name":"Sona Masoori","sku":"SONA-5KG","isStockManaged":true,"isEnabled":true,)"
    uR"("isVariable":%1,"isPriceFixed":false,"isFeatured":true,"images":["a","b","c"],)"
    uR"("variationLines":[)"
    uR"({"_id":"v1","subSku":"SONA-1","location":"L1","inStock":4,"mrpInc":200,"salePriceInc":150,)"
    uR"("purchasePriceExc":120},)"
    uR"({"_id":"v2","subSku":"SONA-2","location":"L2","inStock":2,"mrpInc":180,"salePriceInc":90,)"
    uR"("purchasePriceExc":70}]})"_s;

// A camera of the test's pictures: nothing until a frame is sent.
class StillCamera : public CodeFrameSource
{
public:
    using CodeFrameSource::CodeFrameSource;
    void start() override {}
    void setTorch(bool) override {}
    void switchCamera() override {}
};

// The cart as this page sees it: the batches it was handed, one line per batch.
class RecordingCart
    : public QObject
    , public ProductCart
{
    Q_OBJECT
public:
    RxList<QString> handed; // "product/batch", a call each

    const RxBase &lineChanges() const override { return handed; }
    qsizetype getCartCount() const override
    {
        return QSet<QString>(handed().begin(), handed().end()).size();
    }
    void addProductHandler(const ProductModel &product, const ProductVariationModel &batch) override
    {
        handed.append(product.id.value_or(QString()) + u'/' + batch.id.value_or(QString()));
    }
};

} // namespace

class TstProductInfo : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_session;
    std::unique_ptr<AppNavigator> m_navigator;

    ProductInfoController *controller() const { return Container::find<ProductInfoController>(); }
    QList<FakeServer::Request> searches() const
    {
        return m_session->requestsTo(u"GET"_s, u"product/search"_s);
    }
    ProductInfoView *open(const QString &code)
    {
        PageStack::push(routes::productInfo, {code});
        auto *view = m_navigator->findChild<ProductInfoView *>();
        (void)QTest::qWaitFor(
            [this] { return controller() && !controller()->product.isLoading(); });
        return view;
    }
    void withLocations(const QStringList &mine)
    {
        QList<LocationModel> all;
        QList<LocationModel> own;
        for (const QString &id : {u"L1"_s, u"L2"_s}) {
            LocationModel l;
            l.id = id;
            l.name = u"Shop "_s + id;
            all.append(l);
            if (mine.contains(id))
                own.append(l);
        }
        m_session->session().locations.assign(all);
        UserModel user = m_session->session().user();
        user.locations = own;
        m_session->session().user = user;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerProductInfoScreens();
        registerScanProductScreens();
        scanner::setFrameSourceFactory([](QObject *parent) { return new StillCamera(parent); });
    }
    void init()
    {
        m_session = std::make_unique<SessionFixture>();
        QVERIFY(m_session->start());
        m_session->seed();
        LocationModel here;
        here.id = u"L1"_s;
        m_session->session().selectedLocation = here;
        withLocations({});
        m_session->server().onJson(u"GET"_s, u"product/search"_s, 200, found(rice.arg(u"true"_s)));
        Container::put(new RecordingCart);
        provided::provideBy<ProductCart, RecordingCart>();
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->resize(700, 900);
        m_navigator->show();
        m_session->toasts().clear();
    }
    void cleanup()
    {
        m_navigator.reset();
        m_session.reset();
    }

    // The code is sent as one SKU whatever it holds; the location is the session's.
    void theLookUp_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("query");
        QTest::newRow("plain") << u"SONA-5KG"_s << u"search=&sku=SONA-5KG&location=L1"_s;
        QTest::newRow("with & and /") << u"A&B/1"_s << u"search=&sku=A%26B%2F1&location=L1"_s;
    }
    void theLookUp()
    {
        QFETCH(QString, code);
        QFETCH(QString, query);
        QVERIFY(open(code));
        QTRY_COMPARE(searches().size(), 1);
        QCOMPARE(searches().first().rawQuery, query);
        // A refresh asks for the same code again.
        controller()->reload();
        QTRY_COMPARE(searches().size(), 2);
        QCOMPARE(searches().last().rawQuery, query);
    }

    void noMatchKeepsWhatWasShown()
    {
        QVERIFY(open(u"SONA-5KG"_s));
        QTRY_COMPARE(controller()->product().id, std::optional(u"p1"_s));
        m_session->server().onJson(u"GET"_s, u"product/search"_s, 200, found(QString()));
        controller()->reload();
        QTRY_COMPARE(m_session->toasts().texts(), QStringList{u"No Matching Product Found"_s});
        QCOMPARE(controller()->product().id, std::optional(u"p1"_s));

        // A failed look-up is told once in the server's words, then as finding nothing.
        m_session->toasts().clear();
        m_session->server().onJson(u"GET"_s, u"product/search"_s, 500,
                                   R"({"response":"Server down"})");
        controller()->reload();
        QTRY_VERIFY(!controller()->product.isLoading() && controller()->product.error());
        QCOMPARE(m_session->toasts().texts(),
                 (QStringList{u"Server down"_s, u"No Matching Product Found"_s}));
        QCOMPARE(controller()->product().id, std::optional(u"p1"_s));
    }

    void theSummary_data()
    {
        QTest::addColumn<bool>("variable");
        QTest::addColumn<QString>("salePrice");
        QTest::newRow("variable") << true << u"90.0 - 150.0"_s;
        QTest::newRow("single") << false << u"150.00"_s;
    }
    void theSummary()
    {
        QFETCH(bool, variable);
        QFETCH(QString, salePrice);
        m_session->server().onJson(u"GET"_s, u"product/search"_s, 200,
                                   found(rice.arg(variable ? u"true"_s : u"false"_s)));
        QVERIFY(open(u"SONA-5KG"_s));
        QTRY_VERIFY(controller()->product().id);
        ProductInfoController *c = controller();
        QCOMPARE(c->productInfo().salePrice, std::optional(salePrice));
        QCOMPARE(c->getMaxDiscountPercentage(), u"50"_s);
        QCOMPARE(c->getMaxMrp(), u"200.00"_s);
        // a is stored first and shown large.
        QCOMPARE(c->images(), (QList<QString>{u"c"_s, u"b"_s, u"a"_s}));
        QCOMPARE(c->selectedImageIndex(), 2);
    }

    // The chosen locations narrow the batches; costs need their right.
    void theBatches_data()
    {
        QTest::addColumn<QStringList>("mine");
        QTest::addColumn<bool>("costs");
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<QStringList>("unitCosts");
        QTest::newRow("no location chosen, costs seen")
            << QStringList{} << true << QStringList{u"Sub Sku: SONA-1"_s, u"Sub Sku: SONA-2"_s}
            << QStringList{u"120.00"_s, u"70.00"_s};
        QTest::newRow("one location, no costs")
            << QStringList{u"L2"_s} << false << QStringList{u"Sub Sku: SONA-2"_s}
            << QStringList{u"N/A"_s};
    }
    void theBatches()
    {
        QFETCH(QStringList, mine);
        QFETCH(bool, costs);
        QFETCH(QStringList, tiles);
        QFETCH(QStringList, unitCosts);
        withLocations(mine);
        if (!costs)
            m_session->signInAs({u"View All Products"_s});
        ProductInfoView *view = open(u"SONA-5KG"_s);
        QVERIFY(view);
        QTRY_VERIFY(controller()->product().id);
        QApplication::processEvents();
        QStringList titles;
        for (CustomExpansionTile *tile : view->findChildren<CustomExpansionTile *>(u"batchTile"_s))
            titles.append(tile->findChild<CustomText *>()->text());
        QCOMPARE(titles, tiles);
        QStringList shownCosts;
        for (LineDataWidget *line : view->findChildren<LineDataWidget *>()) {
            if (line->label() == u"Unit Cost"_s)
                shownCosts.append(line->value());
            if (line->label() == u"Purchase price (Exc)"_s && !costs)
                QCOMPARE(line->value(), u"N/A"_s);
        }
        QCOMPARE(shownCosts, unitCosts);
        // A look-up again leaves one page, not the old one under the new.
        controller()->reload();
        QTRY_COMPARE(searches().size(), 2);
        QTRY_VERIFY(!controller()->product.isLoading());
        QTRY_COMPARE(view->findChildren<QWidget *>(u"locationsButton"_s).size(), 1);
        QTRY_COMPARE(view->findChildren<CustomExpansionTile *>(u"batchTile"_s).size(),
                     tiles.size());
    }

    // Two batches make two lines; one of them again raises its line.
    void theCart()
    {
        ProductInfoView *view = open(u"SONA-5KG"_s);
        QVERIFY(view);
        QTRY_VERIFY(controller()->product().id);
        QApplication::processEvents();
        QVERIFY(!view->cartBadge()->isVisibleTo(view));
        QList<QAbstractButton *> adds = view->findChildren<QAbstractButton *>(u"addToCart"_s);
        QCOMPARE(adds.size(), 2);
        adds[0]->click();
        adds[1]->click();
        QCOMPARE(view->cartBadge()->text(), u"2"_s);
        adds[0]->click();
        QCOMPARE(view->cartBadge()->text(), u"2"_s);
        const QStringList handed = Container::find<RecordingCart>()->handed();
        QCOMPARE(handed.size(), 3);
        QCOMPARE(handed.first(), handed.last());
        QVERIFY(handed.at(0) != handed.at(1));
    }

    // An empty first code leaves the camera reading; a code gives way to the product.
    void scanning()
    {
        PageStack::push(routes::inventry);
        PageStack::push(routes::scanProduct);
        auto *scanner = m_navigator->findChild<ScanQrCodeView *>();
        QVERIFY(scanner);
        scanner->handleDetection({std::optional(QString()), std::optional(u"SONA-5KG"_s)});
        QTest::qWait(50);
        QCOMPARE(PageStack::current(), routes::scanProduct.toString());
        scanner->handleDetection({std::optional(u"SONA-5KG"_s), std::optional(u"OTHER"_s)});
        QTRY_COMPARE(PageStack::current(), routes::productInfo.toString());
        const std::optional<route_args::ProductInfo> handed =
            PageStack::arguments(routes::productInfo);
        QVERIFY(handed);
        QCOMPARE(handed->sku, u"SONA-5KG"_s);
        // The page's own look-up ends before it goes: none is left to fail in the next test.
        QTRY_VERIFY(controller() && !controller()->product.isLoading());
        PageStack::back();
        QCOMPARE(PageStack::current(), routes::inventry.toString());
    }

    // Without a camera a code is typed into the page (or a USB scanner types it): a product's
    // code gives way to its information, one of no product says so and the page stays for the
    // next code, and a scanner's code and Enter sent twice while the look-up runs open one page.
    void typedCodes_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("enters");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<int>("status");
        QTest::newRow("a product's code") << found(rice.arg(u"false"_s)) << 1
                                          << routes::productInfo.toString() << QStringList{} << 200;
        QTest::newRow("twice at once: one page")
            << found(rice.arg(u"false"_s)) << 2 << routes::productInfo.toString() << QStringList{}
            << 200;
        QTest::newRow("no such product") << found(QString()) << 1 << routes::scanProduct.toString()
                                         << QStringList{u"No product found"_s} << 200;
        // Told once, in the server's words.
        QTest::newRow("a failed look-up")
            << QByteArray(R"({"response":"Server down"})") << 1 << routes::scanProduct.toString()
            << QStringList{u"Server down"_s} << 500;
    }
    void typedCodes()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, enters);
        QFETCH(QString, shown);
        QFETCH(QStringList, said);
        QFETCH(int, status);
        m_session->server().onJson(u"GET"_s, u"product/search"_s, status, reply, 150);
        PageStack::push(routes::inventry);
        PageStack::push(routes::scanProduct);
        auto *scanner = m_navigator->findChild<ScanQrCodeView *>();
        QVERIFY(scanner && scanner->codeField());
        QTRY_VERIFY(scanner->codeField()->lineEdit()->hasFocus());
        const qsizetype before = searches().size();
        for (int n = 0; n < enters; ++n) {
            QTest::keyClicks(scanner->codeField()->lineEdit(), u"SONA-5KG"_s);
            QTest::keyClick(scanner->codeField()->lineEdit(), Qt::Key_Return);
        }
        QTRY_COMPARE(searches().size(), before + 1);
        QCOMPARE(searches().last().query.queryItemValue(u"sku"_s), u"SONA-5KG"_s);
        QTRY_COMPARE(PageStack::current(), shown);
        QTRY_COMPARE(m_session->toasts().texts().join(u" | "_s), said.join(u" | "_s));
        if (shown == routes::scanProduct.toString()) {
            QLineEdit *edit = scanner->codeField()->lineEdit();
            QCOMPARE(edit->selectedText(), u"SONA-5KG"_s);
            QVERIFY(edit->hasFocus());
        } else {
            QCOMPARE(PageStack::arguments(routes::productInfo)->sku, u"SONA-5KG"_s);
            // The information page asks once more, for itself; nothing else came.
            QTRY_VERIFY(controller() && !controller()->product.isLoading());
            QTest::qWait(300);
            QCOMPARE(searches().size(), before + 2);
        }
        PageStack::back();
        QCOMPARE(PageStack::current(), routes::inventry.toString());
    }

    void theScanWindow()
    {
        const QSizeF window = ScannerOverlay::windowFor(QSizeF(1000, 1200));
        QCOMPARE(window, QSizeF(900, 506.25));
        ScannerOverlay overlay{window};
        QCOMPARE(overlay.windowRect(QSizeF(1000, 1200)), QRectF(50, 346.875, 900, 506.25));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_navigator->resize(size);
        QVERIFY(open(u"SONA-5KG"_s));
        QTRY_VERIFY(controller()->product().id);
        {
            const QString missing =
                look_test::missingFrom(m_navigator.get(), {u"Sona Masoori"_s, u"SKU: SONA-5KG"_s},
                                       {u"largePicture"_s, u"cartButton"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        look_test::saveScreenshot(m_navigator.get(),
                                  u"product-info-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstProductInfo)
#include "tst_product_info.moc"

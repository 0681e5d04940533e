// "/product-detail": what it asks the server for each filter, the price and discount texts, the
// batch grid's columns, cells and footers, the actions of the page and the batch price dialog
// with the body it sends.
#include "app/core/container.h"
#include "app/helpers/settings_helper.h"
#include "app/modules/add_product/add_product_screens.h"
#include "app/modules/product_detail/controllers/edit_variation_price_controller.h"
#include "app/modules/product_detail/controllers/product_detail_controller.h"
#include "app/modules/product_detail/controllers/product_summary.h"
#include "app/modules/product_detail/product_detail_screens.h"
#include "app/modules/product_detail/views/product_detail_view.h"
#include "app/modules/product_detail/views/product_panels.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/arguments/reports.h"
#include "app/routes/page_stack.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/form_screen.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/network_image.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/photo_carousel.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "support/found.h"
#include "support/outside_readers.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "id:subSku:stock:mrp:sale" and the rest of the line's keys.
QString line(const QString &fields, const QString &extra = {})
{
    const QStringList p = fields.split(u':');
    return uR"({"_id":"%1","subSku":"%2","inStock":%3,"mrpInc":%4,"salePriceInc":%5,)"
           uR"("purchasePriceExc":10,"purchasePriceTax":1.8,"landedCost":12,"location":"L1",)"
           uR"("batchId":"B-%1","product":"p1"%6})"_s.arg(
               p[0], p[1], p[2], p[3], p[4], extra.isEmpty() ? QString() : u","_s + extra);
}

QByteArray product(const QStringList &lines, const QString &extra = {})
{
    return (uR"({"success":true,"data":{"_id":"p1","name":"Cotton Towel","sku":"TWL-01",)"
            uR"("isStockManaged":false,"isEnabled":true,"isVariable":false,"isPriceFixed":true,"unit":{"name":"Pieces",)"
            uR"("shortName":"Pcs"},"variationLines":[%1]%2}})"_s)
        .arg(lines.join(u','), extra.isEmpty() ? QString() : u","_s + extra)
        .toUtf8();
}

// The product's "images" key: `count` small pictures of different colours, as data addresses.
QString images(int count)
{
    QStringList urls;
    for (int i = 0; i < count; ++i) {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 100, 200, 200));
        urls.append(u"\""_s + look_test::pictureAddress(image) + u"\""_s);
    }
    return u"\"images\":[%1]"_s.arg(urls.join(u','));
}

QStringList shownTitles(const DataGrid *grid)
{
    QStringList out;
    for (const grid::GridColumn &c : grid->state().columns())
        if (!c.hidden)
            out.append(c.title);
    return out;
}

} // namespace

class TstProductDetail : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_session;
    std::unique_ptr<AppNavigator> m_navigator;

    ProductDetailController *controller() const
    {
        return Container::find<ProductDetailController>();
    }
    QList<FakeServer::Request> infos() const
    {
        return m_session->requestsTo(u"GET"_s, u"product/info/p1"_s);
    }
    ProductDetailView *open(const QString &id, QSize size = QSize(1366, 768))
    {
        m_navigator->resize(size);
        PageStack::push(routes::productDetail, {id});
        auto *view = m_navigator->findChild<ProductDetailView *>();
        if (view && !id.isEmpty())
            (void)QTest::qWaitFor([this] {
                return controller() && controller()->product.hasLoaded() &&
                       !controller()->product.isLoading();
            });
        return view;
    }
    void serve(const QByteArray &reply, int delay = 0)
    {
        m_session->server().onJson(u"GET"_s, u"product/info/p1"_s, 200, reply, delay);
    }
    void withLocations(const QStringList &ids)
    {
        UserModel user = m_session->session().user();
        QList<LocationModel> mine;
        QList<LocationModel> all;
        for (const QString &id : ids) {
            LocationModel l;
            l.id = id;
            l.name = u"Shop "_s + id;
            mine.append(l);
        }
        user.locations = mine;
        m_session->session().user = user;
        m_session->session().locations.assign(mine);
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerProductDetailScreens();
        registerAddProductScreens();
        // The product form's gate asks the session, as the program's start-up makes it do.
        PermissionCheckerView::setDefaultChecker([](const QStringList &permissions) {
            const SessionState *session = SessionState::instance();
            return session && session->handlePermissionCheck(permissions);
        });
    }
    void init()
    {
        m_session = std::make_unique<SessionFixture>();
        QVERIFY(m_session->start());
        m_session->seed();
        LocationModel here;
        here.id = u"L1"_s;
        here.name = u"Shop L1"_s;
        m_session->session().selectedLocation = here;
        withLocations({u"L1"_s});
        serve(product({line(u"v1:TWL-M:10:100:95"_s), line(u"v2:TWL-L:5:200:160"_s)}));
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
        m_session->toasts().clear();
    }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            top->reject();
        m_navigator.reset();
        m_session.reset();
    }

    // The stock state and the user's locations travel as the request's filters.
    void whatIsAsked_data()
    {
        QTest::addColumn<QStringList>("locations");
        QTest::addColumn<int>("stockType");
        QTest::addColumn<QString>("query");
        QTest::newRow("two locations, in stock")
            << QStringList{u"L1"_s, u"L2"_s} << -1 << u"stockType=inStock&location=L1%2CL2"_s;
        QTest::newRow("all") << QStringList{u"L1"_s, u"L2"_s} << 2
                             << u"stockType=all&location=L1%2CL2"_s;
        QTest::newRow("out of stock")
            << QStringList{u"L1"_s} << 1 << u"stockType=outOfStock&location=L1"_s;
        QTest::newRow("no location chosen") << QStringList{} << -1 << u"stockType=inStock"_s;
    }
    void whatIsAsked()
    {
        QFETCH(QStringList, locations);
        QFETCH(int, stockType);
        QFETCH(QString, query);
        withLocations(locations);
        QVERIFY(open(u"p1"_s));
        if (stockType >= 0) {
            controller()->setStockType(stockType);
            QTRY_COMPARE(infos().size(), 2);
        }
        QCOMPARE(infos().last().rawQuery, query);
    }

    // Without a product id nothing is asked and the page says so.
    void withoutAProductNothingIsAsked()
    {
        ProductDetailView *view = open(QString());
        QVERIFY(view);
        QTest::qWait(100);
        QVERIFY(infos().isEmpty());
        QCOMPARE(view->state(), ScreenBase::State::empty);
    }

    // A slower earlier load never overwrites a later one, nor ends its busy flag.
    void theLatestReplyCounts()
    {
        QVERIFY(open(u"p1"_s));
        ProductDetailController *c = controller();
        serve(product({line(u"v1:SLOW:1:1:1"_s)}), 400);
        c->reload();
        QTRY_COMPARE(infos().size(), 2);
        serve(product({line(u"v1:FAST:1:1:1"_s)}));
        c->reload();
        QTRY_COMPARE(infos().size(), 3);
        const auto shown = [c] {
            const QList<ProductVariationModel> lines = c->lines();
            return lines.isEmpty() ? QString() : lines.first().subSku.value_or(QString());
        };
        QTRY_COMPARE(shown(), u"FAST"_s);
        QVERIFY(!c->product.isLoading());
        QTest::qWait(500);
        QCOMPARE(shown(), u"FAST"_s);
    }

    void priceTexts_data()
    {
        QTest::addColumn<bool>("variable");
        QTest::addColumn<QList<double>>("sale");
        QTest::addColumn<QString>("salePrice");
        QTest::newRow("variable") << true << QList<double>{120, 99.5, 150} << u"99.5 - 150.0"_s;
        QTest::newRow("variable, one batch") << true << QList<double>{80} << u"80.0 - 80.0"_s;
        QTest::newRow("variable, no batch") << true << QList<double>{} << u"0.0 - 0.0"_s;
        QTest::newRow("single: the first batch") << false << QList<double>{80, 95} << u"80.00"_s;
    }
    void priceTexts()
    {
        QFETCH(bool, variable);
        QFETCH(QList<double>, sale);
        QFETCH(QString, salePrice);
        ProductModel p;
        p.isVariable = variable;
        QList<ProductVariationModel> lines;
        for (double price : sale) {
            ProductVariationModel l;
            l.salePriceInc = price;
            lines.append(l);
        }
        p.variationLines = lines;
        const std::optional<ProductInfo> info = product_summary::priceTexts(p, false);
        QVERIFY(info);
        QCOMPARE(info->salePrice, std::optional(salePrice));
    }

    // "(MRP, sale)" pairs; a pair without an MRP is "-".
    void discounts_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("largest");
        QTest::newRow("a range") << QStringList{u"100:95"_s, u"200:160"_s} << u"5-20% off"_s
                                 << u"20"_s;
        QTest::newRow("one") << QStringList{u"100:85"_s} << u"15% off"_s << u"15"_s;
        QTest::newRow("at the MRP") << QStringList{u"100:100"_s} << u"0% off"_s << u"0"_s;
        QTest::newRow("no MRP left out")
            << QStringList{u"-:50"_s, u"100:90"_s} << u"10% off"_s << u"10"_s;
        QTest::newRow("MRP 0 counts as 0")
            << QStringList{u"0:50"_s, u"100:90"_s} << u"0-10% off"_s << u"10"_s;
        QTest::newRow("above the MRP") << QStringList{u"100:110"_s} << u"0% off"_s << u"0"_s;
        QTest::newRow("both signs")
            << QStringList{u"100:110"_s, u"100:80"_s} << u"-10-20% off"_s << u"20"_s;
        QTest::newRow("info's batches")
            << QStringList{u"200:150"_s, u"100:90"_s} << u"10-25% off"_s << u"25"_s;
        QTest::newRow("none") << QStringList{} << u"0% off"_s << u"0"_s;
    }
    void discounts()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, range);
        QFETCH(QString, largest);
        ProductModel p;
        QList<ProductVariationModel> batches;
        for (const QString &pair : lines) {
            ProductVariationModel l;
            if (pair.section(u':', 0, 0) != u"-"_s)
                l.mrpInc = pair.section(u':', 0, 0).toDouble();
            l.salePriceInc = pair.section(u':', 1, 1).toDouble();
            batches.append(l);
        }
        p.variationLines = batches;
        QCOMPARE(product_summary::discountRange(p), range);
        QCOMPARE(product_summary::maxDiscountPercentage(p), largest);
    }

    // The optional columns follow the product; the price footers total every batch.
    void theGrid_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("info");
        QTest::addColumn<bool>("expiry");
        QTest::newRow("plain") << QString() << false << false;
        QTest::newRow("variable") << u"\"isVariable\":true"_s << true << false;
        QTest::newRow("with expiry") << u"\"isExpiryDateEnabled\":true"_s << false << true;
        QTest::newRow("both") << u"\"isVariable\":true,\"isExpiryDateEnabled\":true"_s << true
                              << true;
    }
    void theGrid()
    {
        QFETCH(QString, extra);
        QFETCH(bool, info);
        QFETCH(bool, expiry);
        serve(product({line(u"v1:TWL-M:10:25:20"_s, u"\"expiresOn\":\"2026-03-05T00:00:00\""_s),
                       line(u"v2:TWL-L:5:35:30"_s)},
                      extra));
        ProductDetailView *view = open(u"p1"_s);
        QVERIFY(view);
        DataGrid *grid = view->batchGrid();
        QVERIFY(grid);
        const QStringList titles = shownTitles(grid);
        QCOMPARE(titles.contains(u"Info"_s), info);
        QCOMPARE(titles.contains(u"Expiry Date"_s), expiry);
        QCOMPARE(titles.first(), u"S.No"_s);
        QVERIFY(!titles.contains(u"Openig Stock"_s));
        QCOMPARE(grid->footerText(grid->model()->columnOf(u"sellingPrice"_s)), u"350.00"_s);
        QCOMPARE(grid->footerText(grid->model()->columnOf(u"mrp"_s)), u"425.00"_s);
        QCOMPARE(grid->footerText(grid->model()->columnOf(u"unitCostB"_s)), u"150.00"_s);
        QCOMPARE(grid->footerText(grid->model()->columnOf(u"qty"_s)), u"15.00"_s);
        if (expiry) {
            const int column = grid->model()->columnOf(u"expiresOn"_s);
            QCOMPARE(grid->model()->index(0, column).data().toString(), u"05-03-2026"_s);
        }
        QCOMPARE(grid->model()->index(0, grid->model()->columnOf(u"location"_s)).data().toString(),
                 u"Shop L1"_s);

        // A column filter narrows the rows and the stock sum only.
        grid->setFilterRows({{.field = u"sku"_s, .op = u"Contains"_s, .value = u"TWL-L"_s}});
        QTRY_COMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(grid->footerText(grid->model()->columnOf(u"qty"_s)), u"5.00"_s);
        QCOMPARE(grid->footerText(grid->model()->columnOf(u"sellingPrice"_s)), u"350.00"_s);
    }

    // Without the right to see costs every cost cell is 0, its footer 0.00, the panels N/A.
    void costsNeedTheirRight()
    {
        m_session->signInAs({u"View All Products"_s});
        ProductDetailView *view = open(u"p1"_s);
        QVERIFY(view);
        DataGrid *grid = view->batchGrid();
        QVERIFY(grid);
        for (const QString &field : {u"unitCostB"_s, u"unitCostI"_s, u"landedCost"_s}) {
            QCOMPARE(grid->model()->index(0, grid->model()->columnOf(field)).data().toString(),
                     u"0.00"_s);
            QCOMPARE(grid->footerText(grid->model()->columnOf(field)), u"0.00"_s);
        }
        QCOMPARE(view->fieldText(u"Purchase Price (Exc)"_s), u"N/A"_s);
    }

    // The panels' texts of the loaded product.
    void thePanels()
    {
        serve(product({line(u"v1:TWL-M:10:100:95"_s), line(u"v2:TWL-L:5:200:160"_s)},
                      u"\"isEnabled\":false,\"isStockManaged\":true,\"inStock\":0,"
                      u"\"salePriceTaxType\":\"Exclusive\""_s));
        ProductDetailView *view = open(u"p1"_s);
        QVERIFY(view);
        QCOMPARE(view->fieldText(u"Mrp (Inc)"_s), u"100.00"_s);
        QCOMPARE(view->fieldText(u"Sale Price (Exc)"_s), u"95.00"_s);
        QCOMPARE(view->fieldText(u"Out Of Stock"_s), u"0.0 Pcs"_s);
        QCOMPARE(view->fieldText(u"Brand"_s), u"N/A"_s);
        QCOMPARE(view->fieldText(u"Active"_s), u"OFF"_s);
        auto *chip = view->findChild<CustomText *>(u"activeChip"_s);
        QVERIFY(chip);
        QCOMPARE(chip->text(), u"Inactive"_s);
        auto *discount = view->findChild<CustomText *>(u"discountChip"_s);
        QVERIFY(discount);
        QCOMPARE(discount->text(), u"5-20% off"_s);
        // No add button for a product whose stock is managed.
        QVERIFY(!view->findChild<QWidget *>(u"addBatch"_s));
        auto *segments = view->findChild<SegmentedControlWithActions *>(u"stockSegments"_s);
        QVERIFY(segments);
        QCOMPARE(segments->label(3), u"Sotck Movement"_s);
        // The stock movement report opens for the product; the segments stay as they were.
        QMetaObject::invokeMethod(segments, [segments] {
            QTest::mouseClick(segments, Qt::LeftButton, {}, segments->segmentRect(3).center());
        });
        QTRY_COMPARE(PageStack::current(), routes::productStockSummaryDetailedReport.toString());
        const std::optional<route_args::ProductStockSummaryDetailedReport> report =
            PageStack::arguments(routes::productStockSummaryDetailedReport);
        QVERIFY(report);
        QCOMPARE(report->sku, u"TWL-01"_s);
        QCOMPARE(controller()->selectedStockType(), 0);
    }

    // The flags are switches that show the product's flags: a tap changes neither the switch
    // nor the product, and nothing is sent.
    void theFlagsAreIndicators()
    {
        serve(product({line(u"v1:TWL-M:10:100:95"_s)}, u"\"isFeatured\":true"_s));
        ProductDetailView *view = open(u"p1"_s);
        QVERIFY(view);
        const QList<CustomSwitch *> switches = view->findChildren<CustomSwitch *>();
        QStringList shown;
        for (const CustomSwitch *s : switches)
            shown.append(s->accessibleName());
        // Stock Managed, Fixed Price, Digital Menu, Variation, Combo, Active, Featured, Pos Hidden.
        QCOMPARE(shown, (QStringList{u"OFF"_s, u"ON"_s, u"OFF"_s, u"OFF"_s, u"OFF"_s, u"ON"_s,
                                     u"ON"_s, u"OFF"_s}));
        const qsizetype asked = m_session->server().requests().size();
        QTest::mouseClick(switches.at(1), Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(switches.at(1)->value(), true);
        QCOMPARE(view->findChildren<CustomSwitch *>().size(), 8);
        QCOMPARE(m_session->server().requests().size(), asked);
    }

    // A large window stands the flags in a third column beside the header and the details, a
    // medium one under them; the stock segments' last entry is spelt as each has always been.
    // Crossing 1366 arranges the page again.
    void theLayoutsByWidth_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("movement");
        QTest::addColumn<bool>("flagsBeside");
        QTest::newRow("large") << QSize(1366, 768) << u"Sotck Movement"_s << true;
        QTest::newRow("medium") << QSize(1024, 768) << u"Stock Movement"_s << false;
        QTest::newRow("medium, just under large")
            << QSize(1365, 768) << u"Stock Movement"_s << false;
    }
    void theLayoutsByWidth()
    {
        QFETCH(QSize, size);
        QFETCH(QString, movement);
        QFETCH(bool, flagsBeside);
        const auto check = [](ProductDetailView *view, const QString &movement, bool flagsBeside) {
            QApplication::processEvents();
            auto *segments = view->findChild<SegmentedControlWithActions *>(u"stockSegments"_s);
            QVERIFY(segments);
            QCOMPARE(segments->label(3), movement);
            auto *carousel = view->findChild<PhotoCarousel *>();
            const QList<CustomSwitch *> switches = view->findChildren<CustomSwitch *>();
            QVERIFY(carousel && !switches.isEmpty());
            const QRect photo(carousel->mapTo(view, QPoint(0, 0)), carousel->size());
            const QPoint flag = switches.first()->mapTo(view, QPoint(0, 0));
            QCOMPARE(flag.y() < photo.bottom(), flagsBeside);
            QCOMPARE(flag.x() > photo.right(), flagsBeside);
        };
        ProductDetailView *view = open(u"p1"_s, size);
        QVERIFY(view);
        check(view, movement, flagsBeside);
        if (QTest::currentTestFailed())
            return;
        // Across 1366 the other arrangement, without loading the product again.
        const qsizetype asked = infos().size();
        m_navigator->resize(flagsBeside ? QSize(1200, 768) : QSize(1400, 768));
        QTRY_VERIFY(view->findChild<SegmentedControlWithActions *>(u"stockSegments"_s) &&
                    view->findChild<SegmentedControlWithActions *>(u"stockSegments"_s)->label(3) !=
                        movement);
        check(view, flagsBeside ? u"Stock Movement"_s : u"Sotck Movement"_s, !flagsBeside);
        QCOMPARE(infos().size(), asked);
    }

    // The photos: a swipe, a dot or a thumbnail shows another one and the controller keeps it,
    // so a reload shows the same photo; without photos no dots and no thumbnails.
    void thePhotos_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("three") << 3;
        QTest::newRow("one") << 1;
        QTest::newRow("none") << 0;
    }
    void thePhotos()
    {
        QFETCH(int, count);
        serve(product({line(u"v1:TWL-M:10:100:95"_s)}, images(count)));
        ProductDetailView *view = open(u"p1"_s);
        QVERIFY(view);
        auto *carousel = view->findChild<PhotoCarousel *>();
        QVERIFY(carousel);
        QCOMPARE(carousel->count(), count);
        auto *thumbnails = view->findChild<PhotoThumbnails *>();
        QCOMPARE(thumbnails != nullptr, count > 0);
        if (count == 0) {
            QVERIFY(carousel->dotRect(0).isEmpty());
            return;
        }
        // A swipe to the left: the next photo, or the same one when there is only one.
        const QPoint from = carousel->page()->geometry().center();
        QTest::mousePress(carousel, Qt::LeftButton, {}, from);
        QTest::mouseRelease(carousel, Qt::LeftButton, {}, from - QPoint(carousel->width() / 2, 0));
        QCOMPARE(controller()->currentImageIndex(), count > 1 ? 1 : 0);
        QCOMPARE(thumbnails->current(), controller()->currentImageIndex());
        QTest::mouseClick(thumbnails->thumbnail(count - 1), Qt::LeftButton);
        QCOMPARE(controller()->currentImageIndex(), count - 1);
        QCOMPARE(carousel->current(), count - 1);
        controller()->reload();
        QTRY_VERIFY(!controller()->product.isLoading());
        QTRY_VERIFY(view->findChild<PhotoCarousel *>() &&
                    view->findChild<PhotoCarousel *>()->current() == count - 1);
    }

    // "Edit" opens the product form on a copy of the product; when the form goes, saved or
    // left with Esc, the page loads the product again and shows what the server now holds.
    void editReloadsWhenTheFormCloses_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("saved") << true;
        QTest::newRow("left with Esc") << false;
    }
    void editReloadsWhenTheFormCloses()
    {
        QFETCH(bool, saved);
        m_session->server().onJson(u"GET"_s, u"product/sku"_s, 200,
                                   R"({"success":true,"data":1042})");
        m_session->server().onJson(u"GET"_s, u"brand"_s, 200, R"({"success":true,"data":[]})");
        m_session->server().onJson(u"GET"_s, u"tax"_s, 200, R"({"success":true,"data":[]})");
        m_session->server().onJson(u"PATCH"_s, u"product/p1"_s, 200, R"({"success":true})");
        // What the form needs of a product to save it: the unit and category by their ids.
        const auto editable = [](QByteArray reply) {
            return reply.replace("\"unit\":{", "\"unit\":{\"_id\":\"u1\",");
        };
        serve(editable(product({line(u"v1:TWL-M:10:100:95"_s)},
                               uR"("category":{"_id":"c1","name":"Linen"})"_s)));
        ProductDetailView *view = open(u"p1"_s);
        QVERIFY(view);
        AppBarButton *edit = nullptr;
        for (AppBarButton *b : view->findChildren<AppBarButton *>())
            if (b->shownTitle() == u"Edit"_s && b->isVisible())
                edit = b;
        QVERIFY(edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTRY_COMPARE(PageStack::current(), routes::addProduct.toString());
        const std::optional<route_args::AddProduct> form = PageStack::arguments(routes::addProduct);
        QVERIFY(form && form->product);
        QCOMPARE(form->product->id, std::optional(u"p1"_s));
        // What the form saved, as the server gives it back.
        serve(product({line(u"v1:TWL-M:10:100:95"_s)},
                      uR"("name":"Cotton Towel XL","category":{"_id":"c1","name":"Linen"})"_s)
                  .replace("\"name\":\"Cotton Towel\",", ""));
        const qsizetype asked = infos().size();
        FormScreen *screen = nullptr;
        QTRY_VERIFY(found(screen, m_navigator->findChild<FormScreen *>()) && screen->isVisible());
        if (saved) {
            QVERIFY(screen->saveButton());
            QTRY_VERIFY(screen->saveButton()->isVisible());
            QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
            QTRY_COMPARE(m_session->requestsTo(u"PATCH"_s, u"product/p1"_s).size(), 1);
        } else {
            QTest::keyClick(screen, Qt::Key_Escape);
        }
        QTRY_COMPARE(PageStack::current(), routes::productDetail.toString());
        QTRY_VERIFY(infos().size() > asked && !controller()->product.isLoading());
        QTRY_COMPARE(view->findChild<CustomText *>(u"productName"_s)->text(), u"Cotton Towel XL"_s);
    }

    void aVariableProductTakesNoNewBatch()
    {
        serve(product({line(u"v1:TWL-M:10:100:95"_s)}, u"\"isVariable\":true"_s));
        QVERIFY(open(u"p1"_s));
        controller()->addBatchItemHandler();
        QCOMPARE(m_session->toasts().texts(),
                 QStringList{u"Oops! You Can\u2019t Add a Batch to a Variable Product"_s});
        QVERIFY(!CustomDialogue::topmost());
    }

    // "No" keeps the page; "Yes" deletes the product and closes it.
    void deleting()
    {
        m_session->server().onJson(u"DELETE"_s, u"product/p1"_s, 200, R"({"success":true})");
        PageStack::push(routes::inventry);
        QVERIFY(open(u"p1"_s));
        QCoro::connect(controller()->deleteHandler(u"p1"_s), this, [] {});
        CustomDialogue *question = dialog_test::surface(u"confirmationPopupDialogue"_s);
        QVERIFY(question);
        QVERIFY(question->findChildren<QWidget *>().size() > 0);
        dialog_test::button(question, u"No"_s)->click();
        QTest::qWait(50);
        QVERIFY(m_session->requestsTo(u"DELETE"_s, u"product/p1"_s).isEmpty());
        QCOMPARE(PageStack::current(), routes::productDetail.toString());

        QCoro::connect(controller()->deleteHandler(u"p1"_s), this, [] {});
        question = dialog_test::surface(u"confirmationPopupDialogue"_s);
        QVERIFY(question);
        dialog_test::button(question, u"Yes"_s)->click();
        QTRY_COMPARE(m_session->requestsTo(u"DELETE"_s, u"product/p1"_s).size(), 1);
        QTRY_VERIFY(PageStack::current() != routes::productDetail.toString());
        QVERIFY(m_session->toasts().texts().contains(u"Product Has Been Deleted Successfully"_s));
    }

    // The page's calls come back untold and the page tells each failure once: the server's text,
    // then what failed where the call names it; a delete the server refused by nothing, the page
    // kept.
    void failuresAreToldOnce_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("toasts");
        const QStringList down{u"Server down"_s};
        QTest::newRow("load") << u"GET"_s << u"product/info/p1"_s << 500 << down;
        QTest::newRow("delete") << u"DELETE"_s << u"product/p1"_s << 500
                                << QStringList{u"Server down"_s, u"Product Delete Failed"_s};
        QTest::newRow("delete refused") << u"DELETE"_s << u"product/p1"_s << 200 << QStringList{};
        QTest::newRow("batch save")
            << u"PATCH"_s << u"product/variation/update/v1"_s << 500 << down;
    }
    void failuresAreToldOnce()
    {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QStringList, toasts);
        const QByteArray reply = status == 200 ? QByteArray(R"({"success":false})")
                                               : QByteArray(R"({"response":"Server down"})");
        if (method == u"GET") {
            m_session->server().onJson(method, path, status, reply);
            QVERIFY(open(u"p1"_s));
            QTRY_VERIFY(controller()->product.error().has_value());
        } else if (method == u"DELETE") {
            PageStack::push(routes::inventry);
            QVERIFY(open(u"p1"_s));
            m_session->server().onJson(method, path, status, reply);
            m_session->toasts().clear();
            bool done = false;
            QCoro::connect(controller()->deleteHandler(u"p1"_s), this, [&done] { done = true; });
            CustomDialogue *question = dialog_test::surface(u"confirmationPopupDialogue"_s);
            QVERIFY(question);
            dialog_test::button(question, u"Yes"_s)->click();
            QTRY_VERIFY(done);
            QCOMPARE(PageStack::current(), routes::productDetail.toString());
        } else {
            m_session->server().onJson(method, path, status, reply);
            EditVariationPriceController c;
            ProductVariationModel batch;
            batch.id = u"v1"_s;
            batch.mrpInc = 120;
            batch.salePriceInc = 99.5;
            batch.product = u"p1"_s;
            c.setData(batch);
            QVERIFY(!QCoro::waitFor(c.saveHandler()));
        }
        QCOMPARE(m_session->requestsTo(method, path).size(), 1);
        QCOMPARE(m_session->toasts().texts(), toasts);
    }

    // A long press on the SKU copies it; the printer button hands the product to the labels.
    void copyAndLabels()
    {
        ProductDetailView *view = open(u"p1"_s);
        QVERIFY(view);
        auto *sku = view->findChild<CustomText *>(u"productSku"_s);
        QVERIFY(sku);
        QTest::mousePress(sku, Qt::LeftButton);
        QTest::qWait(650);
        QTest::mouseRelease(sku, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"TWL-01"_s);
        QVERIFY(m_session->toasts().texts().contains(u"Copied to clipboard"_s));

        auto *print = view->findChild<QAbstractButton *>(u"printLabel"_s);
        QVERIFY(print);
        print->click();
        QCOMPARE(PageStack::current(), routes::printLabels.toString());
        const std::optional<route_args::PrintLabels> handed =
            PageStack::arguments(routes::printLabels);
        QVERIFY(handed && handed->product);
        QCOMPARE(handed->product->id, std::optional(u"p1"_s));
    }

    // The "Barcode" panel as the screen shows it reads back as the product's SKU, as a scanner
    // at the counter reads it off the screen: in both modes, on a large and a small window, and
    // for a SKU holding "&" and "/".
    void theBarcodeReadsBack_data()
    {
        QTest::addColumn<QString>("sku");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        QTest::newRow("light, large") << u"TWL-01"_s << false << QSize(1366, 768);
        QTest::newRow("dark, medium") << u"TWL-01"_s << true << QSize(1024, 768);
        QTest::newRow("dark, small, & and /") << u"TWL/01&A"_s << true << QSize(700, 900);
    }
    void theBarcodeReadsBack()
    {
        QFETCH(QString, sku);
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        const QString zbar = QStandardPaths::findExecutable(u"zbarimg"_s);
        if (zbar.isEmpty())
            QSKIP("zbarimg is not installed");
        SessionFixture::useTheme(1, dark);
        serve(product({line(u"v1:TWL-M:10:100:95"_s)})
                  .replace("\"TWL-01\"", QByteArray("\"" + sku.toUtf8() + "\"")));
        ProductDetailView *view = open(u"p1"_s, size);
        QVERIFY(view);
        auto *strip = view->findChild<BarcodeStrip *>();
        QVERIFY(strip);
        QCOMPARE(strip->code(), sku);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"barcode.png"_s);
        QVERIFY(strip->parentWidget()->grab().save(path));
        QProcess reader;
        reader.start(zbar, {u"-q"_s, u"-Sdisable"_s, u"-Scode128.enable"_s, u"--raw"_s, path});
        QVERIFY(reader.waitForFinished());
        QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), sku);
    }

    // The export is the grid under the product's name, without a totals line.
    void theExport()
    {
        ProductDetailView *view = open(u"p1"_s);
        QVERIFY(view);
        QTemporaryDir folder;
        const QString path = QCoro::waitFor(
            view->exportLines(grid_export::ExportFormat::xlsx,
                              {.folder = folder.path(), .open = [](const QString &) {}}));
        QVERIFY2(path.endsWith(u"Cotton Towel.xlsx"_s), qPrintable(path));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        QStringList values;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            values.append(it.value()[u"value"_s].toVariant().toString());
        QVERIFY(values.contains(u"Selling Price"_s));
        QVERIFY(values.contains(u"TWL-L"_s));
        QVERIFY(!values.contains(u"Total:"_s));
        QVERIFY(!cells.contains(u"A4"_s));
    }

    // The dialog opens on the batch's prices as typed and sends them so, keys in order.
    void theBatchDialogSends_data()
    {
        QTest::addColumn<QString>("lineId");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        QTest::newRow("a batch") << u"v1"_s << u"product/variation/update/v1"_s << u"\"v1\""_s
                                 << u"Update Variation / Batch"_s;
        QTest::newRow("a new batch")
            << QString() << u"product/variation/create"_s << u"null"_s << u"Create Variation"_s;
    }
    void theBatchDialogSends()
    {
        QFETCH(QString, lineId);
        QFETCH(QString, path);
        QFETCH(QString, id);
        QFETCH(QString, title);
        m_session->session().businessSettings.update(
            [](BusinessSettings &s) { s.inventorySettings.isPriceGroupEnabled = true; });
        m_session->server().onJson(u"PATCH"_s, path, 200, R"({"success":true})");
        EditVariationPriceController c;
        ProductVariationModel batch;
        if (!lineId.isEmpty()) {
            batch.id = lineId;
            batch.mrpInc = 120;
            batch.salePriceInc = 99.5;
            batch.subSku = u"TWL-M"_s;
            batch.location = u"L2"_s;
        }
        batch.product = u"p1"_s;
        c.setData(batch);
        QCOMPARE(c.title(), title);
        QCOMPARE(c.mrpInput.value(), lineId.isEmpty() ? u"0.0"_s : u"120.0"_s);
        QCOMPARE(c.salePriceInput.value(), lineId.isEmpty() ? u"0.0"_s : u"99.5"_s);
        PriceGroupModel group;
        group.id = u"g1"_s;
        group.title = u"Wholesale"_s;
        c.selectedPriceGroup.setValue(group);
        c.priceAmountInput.setValue(u"80.5"_s);
        c.addButtonHandler();
        QCOMPARE(c.priceGroupLines().size(), 1);
        QVERIFY(!c.selectedPriceGroup.value());
        QVERIFY(c.priceAmountInput.value().isEmpty());
        QVERIFY(QCoro::waitFor(c.saveHandler()));
        const QList<FakeServer::Request> sent = m_session->requestsTo(u"PATCH"_s, path);
        QCOMPARE(sent.size(), 1);
        const QString mrp = lineId.isEmpty() ? u"0.0"_s : u"120.0"_s;
        const QString sale = lineId.isEmpty() ? u"0.0"_s : u"99.5"_s;
        const QString sku = lineId.isEmpty() ? QString() : u"TWL-M"_s;
        // A batch keeps the location it is stocked at; a new one takes the user's.
        const QString location = lineId.isEmpty() ? u"L1"_s : u"L2"_s;
        QCOMPARE(
            QString::fromUtf8(sent.first().body),
            uR"({"id":%1,"mrpInc":"%2","salePriceInc":"%3","priceGroupLines":)"
            uR"([{"group":"g1","price":80.5}],"subSku":"%4","product":"p1","location":"%5"})"_s.arg(
                id, mrp, sale, sku, location));
        QCOMPARE(m_session->toasts().texts().last(), u"Variation updated successfully"_s);
    }

    // What the dialog refuses, and sends nothing for.
    void theBatchDialogRefuses_data()
    {
        QTest::addColumn<QString>("mrp");
        QTest::addColumn<QString>("sale");
        QTest::addColumn<QString>("error");
        QTest::newRow("an emptied MRP") << QString() << u"9"_s << u"This MRP can't be empty"_s;
        QTest::newRow("a sale price of two points")
            << u"12"_s << u"1.2.3"_s << u"Enter a valid Sale Price"_s;
        QTest::newRow("a lone point") << u"."_s << u"9"_s << u"Enter a valid MRP"_s;
    }
    void theBatchDialogRefuses()
    {
        QFETCH(QString, mrp);
        QFETCH(QString, sale);
        QFETCH(QString, error);
        EditVariationPriceController c;
        ProductVariationModel batch;
        batch.id = u"v1"_s;
        c.setData(batch);
        c.mrpInput.setValue(mrp);
        c.salePriceInput.setValue(sale);
        QVERIFY(!QCoro::waitFor(c.saveHandler()));
        QStringList errors{c.mrpInput.error(), c.salePriceInput.error()};
        QVERIFY2(errors.contains(error), qPrintable(errors.join(u'|')));
        QVERIFY(m_session->requestsTo(u"PATCH"_s, u"product/variation/update/v1"_s).isEmpty());
    }

    void theBatchDialogGuards()
    {
        m_session->session().businessSettings.update(
            [](BusinessSettings &s) { s.inventorySettings.isPriceGroupEnabled = true; });
        EditVariationPriceController c;
        PriceGroupModel group;
        group.id = u"g1"_s;
        c.selectedPriceGroup.setValue(group);
        c.addButtonHandler();
        QCOMPARE(m_session->toasts().texts().last(),
                 u"Please Select Price Group And Enter Amount"_s);
        c.priceAmountInput.setValue(u"1.2.3"_s);
        c.addButtonHandler();
        QCOMPARE(m_session->toasts().texts().last(), u"Error Adding Price Group Data"_s);
        c.priceAmountInput.setValue(u"10"_s);
        c.addButtonHandler();
        c.selectedPriceGroup.setValue(group);
        c.priceAmountInput.setValue(u"12"_s);
        c.addButtonHandler();
        QCOMPARE(m_session->toasts().texts().last(), u"Price Group Already Added"_s);
        QCOMPARE(c.priceGroupLines().size(), 1);
        c.removePriceGroupLine(0);
        c.selectedPriceGroup.setValue(group);
        c.priceAmountInput.setValue(u"12"_s);
        c.addButtonHandler();
        QCOMPARE(c.priceGroupLines().size(), 1);

        m_session->session().businessSettings.update(
            [](BusinessSettings &s) { s.inventorySettings.isPriceGroupEnabled = false; });
        c.addButtonHandler();
        QCOMPARE(m_session->toasts().texts().last(), u"Please Enable Price Group First"_s);

        m_session->signInAs({u"View All Products"_s});
        QVERIFY(!QCoro::waitFor(c.saveHandler()));
        QCOMPARE(m_session->toasts().texts().last(), u"You Are Not Authorized For This"_s);
        QVERIFY(m_session->server().requests().isEmpty() ||
                m_session->requestsTo(u"PATCH"_s, u"product/variation/create"_s).isEmpty());
    }

    // The row's edit button opens the dialog; closing it, saved or not, loads the product again.
    void theDialogReloadsWhenItCloses()
    {
        ProductDetailView *view = open(u"p1"_s);
        QVERIFY(view);
        const qsizetype asked = infos().size();
        controller()->itemEditHandler(controller()->lines().first());
        CustomDialogue *dialog = CustomDialogue::topmost();
        QVERIFY(dialog);
        dialog->reject();
        QTRY_COMPARE(infos().size(), asked + 1);
    }

    // A small window shows one of its three tabs; the chosen tab stays when the page loads again.
    void theSmallWindowsTabs_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("details");
        QTest::addColumn<bool>("batches");
        QTest::addColumn<bool>("flags");
        QTest::newRow("Info") << 0 << true << false << false;
        QTest::newRow("Variation") << 1 << false << true << false;
        QTest::newRow("Additional Info") << 2 << false << false << true;
    }
    void theSmallWindowsTabs()
    {
        QFETCH(int, tab);
        QFETCH(bool, details);
        QFETCH(bool, batches);
        QFETCH(bool, flags);
        serve(product({line(u"v1:TWL-M:10:100:95"_s), line(u"v2:TWL-L:5:200:160"_s)}));
        ProductDetailView *view = open(u"p1"_s, QSize(700, 900));
        QVERIFY(view);
        const auto tabs = [view] {
            return view->findChild<SegmentedControlWithActions *>(u"detailTabs"_s);
        };
        QVERIFY(tabs());
        QCOMPARE(tabs()->label(2), u"Additional Info"_s);
        QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->segmentRect(tab).center());
        const auto shows = [&] {
            return (view->findChild<QWidget *>(u"productSku"_s) != nullptr) == details &&
                   (view->fieldLabels().contains(u"Mrp (Inc)"_s)) == details &&
                   (view->findChild<QWidget *>(u"stockSegments"_s) != nullptr) == batches &&
                   (view->fieldLabels().contains(u"Digital Menu"_s)) == flags;
        };
        QTRY_VERIFY(shows());
        const qsizetype asked = infos().size();
        controller()->reload();
        QTRY_VERIFY(infos().size() == asked + 1 && !controller()->product.isLoading());
        QTRY_VERIFY(shows());
    }

    void looks_data()
    {
        look_test::addLookRows();
        // The medium window too.
        for (const bool dark : {false, true})
            QTest::addRow("%s 1024x768", dark ? "dark" : "light") << dark << QSize(1024, 768);
    }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        serve(
            product({line(u"v1:TWL-M:10:100:95"_s), line(u"v2:TWL-L:5:200:160"_s)},
                    u"\"isVariable\":true,\"tags\":[\"cotton\",\"bath\"],\"badges\":[\"New\"],"_s +
                        images(3)));
        ProductDetailView *view = open(u"p1"_s, size);
        QVERIFY(view);
        // The photos and their thumbnails in the picture, not their grey placeholders.
        QTRY_VERIFY(std::ranges::none_of(view->findChildren<NetworkImage *>(), [](auto *image) {
            return image->state() == NetworkImage::State::loading;
        }));
        const QString name =
            u"%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        look_test::saveScreenshot(m_navigator.get(), u"product-detail-"_s + name);
        // The batches, at the foot of the page.
        for (QScrollArea *area : view->findChildren<QScrollArea *>())
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QApplication::processEvents();
        look_test::saveScreenshot(m_navigator.get(), u"product-detail-batches-"_s + name);
        // A small window's other two tabs.
        if (auto *tabs = view->findChild<SegmentedControlWithActions *>(u"detailTabs"_s)) {
            for (const int tab : {1, 2}) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->segmentRect(tab).center());
                QApplication::processEvents();
                for (QScrollArea *area : view->findChildren<QScrollArea *>())
                    area->verticalScrollBar()->setValue(0);
                QApplication::processEvents();
                tabs = view->findChild<SegmentedControlWithActions *>(u"detailTabs"_s);
                QVERIFY(tabs);
                look_test::saveScreenshot(m_navigator.get(),
                                          u"product-detail-tab%1-"_s.arg(tab) + name);
            }
        }
    }
};

ORVANE_TEST_MAIN(TstProductDetail)
#include "tst_product_detail.moc"

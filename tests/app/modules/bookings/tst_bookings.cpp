// "/bookings": what the grid shows of each booking, what the list asks of the server, the sale a
// booking becomes at the point of sale, the calendar of the page's bookings, the small window's
// cards, and the looks.
#include "../orders/orders_test_support.h"
#include "app/core/container.h"
#include "app/modules/add_bookings/add_bookings_screens.h"
#include "app/modules/bookings/bookings_screens.h"
#include "app/modules/bookings/controllers/bookings_controller.h"
#include "app/modules/bookings/views/bookings_calendar_view.h"
#include "app/modules/bookings/views/bookings_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/pos.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/tile_grid.h"
#include "support/test_main.h"

#include <QMouseEvent>
#include <QTest>

using namespace Qt::StringLiterals;
using orders_test::overlaid;

namespace {

// Tea and Rice with a batch at L1 and one at L2; Rice's is everywhere else too.
const QString tea =
    uR"({"_id":"p1","name":"Tea","sku":"T1","isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false,"variationLines":[{"_id":"v2","location":"L2","salePriceInc":90,"mrpInc":95},{"_id":"v1","location":"L1","salePriceInc":100,"mrpInc":110}]})"_s;
const QString elsewhere =
    uR"({"_id":"p2","name":"Rice","isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false,"variationLines":[{"_id":"v3","location":"L2","salePriceInc":60}]})"_s;

QString bookingJson(const QString &id, const QString &extra = {})
{
    return overlaid(u"{\"_id\":\"%1\",\"bookingId\":\"BK-%1\",\"status\":\"Requested\","
                    "\"bookingDate\":\"2026-12-20T00:00:00.000\","
                    "\"customer\":{\"_id\":\"c1\",\"name\":\"Rahul Nair\"},"
                    "\"itemLines\":[{\"item\":%2,\"quantity\":2}]}"_s.arg(id, tea),
                    extra);
}

BookingModel booking(const QString &id, const QString &extra = {})
{
    return BookingModel::fromJson(codec::parseObject(bookingJson(id, extra).toStdString()));
}

} // namespace

class TstBookings : public QObject
{
    Q_OBJECT

    DayRegisterSession m_session;
    std::unique_ptr<AppNavigator> m_navigator;

    BookingsController *controller() const { return Container::find<BookingsController>(); }
    BookingsView *open(QSize size = QSize(1366, 768))
    {
        m_navigator->resize(size);
        PageStack::push(routes::bookings);
        auto *view = m_navigator->findChild<BookingsView *>();
        if (!view || !QTest::qWaitFor([this] {
                return controller() && controller()->bookings.hasLoaded() &&
                       !controller()->bookings.isLoading();
            }))
            return nullptr;
        return view;
    }
    QStringList column(BookingsLargeScreenView *grid, const QString &field) const
    {
        QStringList texts;
        const auto *model = grid->grid()->model();
        const int at = model->columnOf(field);
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->text(row, at));
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerBookingsScreens();
        registerAddBookingsScreens();
    }
    void init()
    {
        QVERIFY(m_session.start());
        m_session.server().onJson(
            u"GET"_s, u"booking/get/all"_s, 200,
            orders_test::page(
                {bookingJson(u"b1"_s),
                 bookingJson(
                     u"b2"_s,
                     uR"("bookingDate":null,"customer":null,"itemLines":[{"item":{"_id":"p1","name":"Tea","isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false},"quantity":1},{"quantity":1}])"_s)},
                0, 30));
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
    }
    void cleanup()
    {
        m_navigator.reset();
        m_session.stop();
    }

    // The grid: a row a booking, its date, the services (a line without a product as "N/A")
    // and the page asked with its number and size.
    void gridRows()
    {
        BookingsView *view = open();
        QVERIFY(view);
        auto *grid = qobject_cast<BookingsLargeScreenView *>(view->currentScreen());
        QVERIFY(grid);
        QCOMPARE(m_session.requestsTo(u"GET"_s, u"booking/get/all"_s).last().rawQuery,
                 u"pageNo=0&limit=25"_s);
        QTRY_COMPARE(column(grid, u"bookingId"_s), (QStringList{u"BK-b1"_s, u"BK-b2"_s}));
        QCOMPARE(column(grid, u"customer"_s), (QStringList{u"Rahul Nair"_s, QString()}));
        QCOMPARE(column(grid, u"date"_s), (QStringList{u"20/12/2026 12:00 AM"_s, u"N/A"_s}));
        QCOMPARE(column(grid, u"services"_s), (QStringList{u"Tea"_s, u"Tea,N/A"_s}));
        QCOMPARE(column(grid, u"status"_s), (QStringList{u"Requested"_s, u"Requested"_s}));
        QCOMPARE(grid->actionTitles(),
                 (QStringList{u"Refresh"_s, u"PDF"_s, u"Excel"_s, u"Calendar"_s, u"New"_s}));
        QCOMPARE(grid->list()->exportOptions.title, u"Bookings"_s);

        // A failed page keeps the rows shown.
        m_session.server().onJson(u"GET"_s, u"booking/get/all"_s, 500, R"({"response":"down"})");
        controller()->getData();
        QTRY_VERIFY(!controller()->bookings.isLoading());
        QCOMPARE(column(grid, u"bookingId"_s), (QStringList{u"BK-b1"_s, u"BK-b2"_s}));
        QCOMPARE(m_session.toasts().texts(), QStringList{u"down"_s});
    }

    // The sale a booking becomes: the batch of the selected location (else one valid
    // everywhere), its sale price on every price, a missing quantity as 1; a product whose
    // batches are all elsewhere has no price; a line without product, or a product without
    // batches, makes no sale.
    void saleOfABooking_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<bool>("made");
        QTest::addColumn<QString>("variation");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("mrp");
        QTest::addColumn<double>("quantity");
        QTest::newRow("the location's batch") << u"[{\"item\":%1,\"quantity\":3}]"_s.arg(tea)
                                              << true << u"v1"_s << 100.0 << 110.0 << 3.0;
        QTest::newRow("no quantity is one")
            << u"[{\"item\":%1}]"_s.arg(tea) << true << u"v1"_s << 100.0 << 110.0 << 1.0;
        QTest::newRow("a batch everywhere")
            << uR"([{"item":{"_id":"p3","name":"Oil","isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false,"variationLines":[{"_id":"v9","salePriceInc":40}]},"quantity":1}])"_s
            << true << u"v9"_s << 40.0 << 0.0 << 1.0;
        QTest::newRow("batches elsewhere only")
            << u"[{\"item\":%1,\"quantity\":2}]"_s.arg(elsewhere) << true << QString() << 0.0 << 0.0
            << 2.0;
        QTest::newRow("a line without product")
            << u"[{\"item\":%1,\"quantity\":1},{\"quantity\":1}]"_s.arg(tea) << false << QString()
            << 0.0 << 0.0 << 0.0;
        QTest::newRow("a product without batches")
            << uR"([{"item":{"_id":"p4","name":"Tea","isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false,"variationLines":[]},"quantity":1}])"_s
            << false << QString() << 0.0 << 0.0 << 0.0;
    }
    void saleOfABooking()
    {
        QFETCH(QString, lines);
        QFETCH(bool, made);
        LocationModel here;
        here.id = u"L1"_s;
        m_session.session().selectedLocation = here;
        const std::optional<SaleModel> sale =
            BookingsController::saleOf(booking(u"b"_s, u"\"itemLines\":"_s + lines));
        QCOMPARE(sale.has_value(), made);
        if (!made)
            return;
        QCOMPARE(sale->customer->name, std::optional(u"Rahul Nair"_s));
        QCOMPARE(sale->status, u"final"_s);
        QCOMPARE(sale->paymentStatus, u"due"_s);
        QVERIFY(!sale->isPaid && !sale->isSaleReturn && !sale->isQuotation);
        QVERIFY(sale->saleType.isEmpty());
        QVERIFY(sale->saleDate.isValid());
        const sale_model::ItemLine &line = sale->itemLines->first();
        QTEST(line.variationId->id.value_or(QString()), "variation");
        QTEST(line.unitPrice, "price");
        QTEST(line.unitPriceIncTax, "price");
        QTEST(line.unitPriceExcTax, "price");
        QTEST(line.unitPriceBeforeDiscount, "price");
        QTEST(line.unitMrp, "mrp");
        QTEST(line.quantity, "quantity");
        QCOMPARE(line.lineDiscountType, u"fixed"_s);
        QCOMPARE(line.itemTax, 0.0);
    }

    // "Invoice" opens the point of sale afresh on the booking's sale, as a new sale; "Edit" the
    // entry on the booking, which loads the list again when it closes.
    void rowActions()
    {
        BookingsView *view = open();
        QVERIFY(view);
        auto *grid = qobject_cast<BookingsLargeScreenView *>(view->currentScreen());
        QTRY_COMPARE(column(grid, u"bookingId"_s).size(), 2);
        Q_EMIT grid->grid()->actionTriggered(0, u"invoice"_s);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/pos-v2"_s);
        const std::optional<route_args::PosV2> pos = PageStack::arguments(routes::posV2);
        QVERIFY(pos && !pos->isEditMode && pos->sale && !pos->isOrderMode);
        QCOMPARE(pos->sale->itemLines->size(), 1);
        PageStack::back();
        QTRY_COMPARE(m_navigator->currentRoute(), u"/bookings"_s);

        // The second booking has a line without a product: nothing opens.
        Q_EMIT grid->grid()->actionTriggered(1, u"invoice"_s);
        QTest::qWait(300);
        QCOMPARE(m_navigator->currentRoute(), u"/bookings"_s);
        QVERIFY(m_session.toasts().texts().isEmpty());

        const qsizetype asked = m_session.requestsTo(u"GET"_s, u"booking/get/all"_s).size();
        Q_EMIT grid->grid()->actionTriggered(0, u"edit"_s);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/add-bookings"_s);
        const std::optional<route_args::AddBookings> entry =
            PageStack::arguments(routes::addBookings);
        QVERIFY(entry && entry->isEdit && entry->booking && entry->booking->id == u"b1"_s);
        PageStack::back();
        QTRY_COMPARE(m_session.requestsTo(u"GET"_s, u"booking/get/all"_s).size(), asked + 1);
    }

    // The switch shows the calendar of the page's bookings and back; a tile opens its booking.
    void calendar()
    {
        BookingsView *view = open();
        QVERIFY(view);
        controller()->toggleViewMode();
        auto *calendar = qobject_cast<BookingsCalendarView *>(view->currentScreen());
        QVERIFY(calendar);
        QCOMPARE(calendar->shownMonth(), QDate(2026, 12, 1));
        QCOMPARE(calendar->tilesOn(QDate(2026, 12, 20)), QStringList{u"BK-b1 Rahul Nair"_s});
        QCOMPARE(calendar->findChild<CustomText *>(u"monthTitle"_s)->text(), u"December 2026"_s);
        controller()->moveCalendar(1);
        QCOMPARE(calendar->shownMonth(), QDate(2027, 1, 1));
        QVERIFY(calendar->tilesOn(QDate(2026, 12, 20)).isEmpty());
        controller()->moveCalendar(-1);
        QWidget *tile = calendar->tileOf(u"b1"_s);
        QVERIFY(tile);
        QTest::mouseClick(tile, Qt::LeftButton);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/add-bookings"_s);
        QCOMPARE(PageStack::arguments(routes::addBookings)->booking->id, std::optional(u"b1"_s));
        PageStack::back();
        QTRY_COMPARE(m_navigator->currentRoute(), u"/bookings"_s);
        controller()->toggleViewMode();
        QVERIFY(qobject_cast<BookingsLargeScreenView *>(view->currentScreen()));
    }

    // The calendar opens on this month, or on the month of the page's first dated booking
    // when none falls in this one; a day of more bookings than it shows says how many more.
    void calendarMonth()
    {
        const QDate thisMonth(QDate::currentDate().year(), QDate::currentDate().month(), 1);
        const QString today = QDate::currentDate().toString(Qt::ISODate) + u"T00:00:00.000"_s;
        QStringList many;
        for (int i = 0; i < 5; ++i)
            many.append(bookingJson(u"t%1"_s.arg(i), u"\"bookingDate\":\"%1\""_s.arg(today)));
        m_session.server().onJson(u"GET"_s, u"booking/get/all"_s, 200, orders_test::page(many));
        BookingsView *view = open();
        QVERIFY(view);
        controller()->toggleViewMode();
        auto *calendar = qobject_cast<BookingsCalendarView *>(view->currentScreen());
        QVERIFY(calendar);
        QCOMPARE(calendar->shownMonth(), thisMonth);
        QCOMPARE(calendar->tilesOn(QDate::currentDate()).size(), BookingsCalendarView::tilesPerDay);
        QCOMPARE(calendar->findChild<CustomText *>(u"moreBookings"_s)->text(), u"+2 more"_s);
    }

    // A small window shows a card a booking; "New" opens an empty entry.
    void smallWindowCards()
    {
        BookingsView *view = open(QSize(700, 900));
        QVERIFY(view);
        auto *small = qobject_cast<BookingsSmallScreenView *>(view->currentScreen());
        QVERIFY(small);
        QTRY_COMPARE(small->cards()->tiles()->builtTiles().size(), 2);
        QWidget *second = small->cards()->tiles()->builtTiles().at(1);
        QCOMPARE(second->findChild<CustomText *>(u"bookingDate"_s)->text(), u"N/A"_s);
        QCOMPARE(second->findChild<CustomText *>(u"services"_s)->text(), u"Tea,N/A"_s);
        controller()->newBookingHandler();
        QTRY_COMPARE(m_navigator->currentRoute(), u"/add-bookings"_s);
        const std::optional<route_args::AddBookings> entry =
            PageStack::arguments(routes::addBookings);
        QVERIFY(entry && !entry->isEdit && !entry->booking && entry->onClose);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        BookingsView *view = open(size);
        QVERIFY(view);
        QTest::qWait(50);
        const QString name = u"bookings-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                 .arg(size.width())
                                 .arg(size.height());
        look_test::saveScreenshot(m_navigator.get(), name);
        if (size.width() >= 768) {
            controller()->toggleViewMode();
            QTest::qWait(50);
            look_test::saveScreenshot(m_navigator.get(), u"bookings-calendar"_s + name.mid(8));
        }
    }
};

ORVANE_TEST_MAIN(TstBookings)
#include "tst_bookings.moc"

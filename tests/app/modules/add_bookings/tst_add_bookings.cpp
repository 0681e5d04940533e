// "/add-bookings": a booking entered and changed as the user does it, what the checks refuse,
// the body the server receives byte for byte, and what the entry runs when it closes.
#include "../day_register/day_register_test_support.h"
#include "app/core/container.h"
#include "app/modules/add_bookings/add_bookings_screens.h"
#include "app/modules/add_bookings/controllers/add_bookings_controller.h"
#include "app/modules/add_bookings/views/add_bookings_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/formatting.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/picker/search_picker_base.h"
#include "app/widgets/switch_to_desktop_mod_view.h"
#include "app/widgets/totals_bar.h"
#include "support/test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

ProductModel product(const QString &id, const QString &name)
{
    ProductModel p;
    p.id = id;
    p.name = name;
    p.sku = u"SKU-"_s + id;
    return p;
}

AccountModel customer()
{
    AccountModel a;
    a.id = u"c1"_s;
    a.name = u"Rahul Nair"_s;
    return a;
}

BookingModel saved()
{
    return BookingModel::fromJson(codec::parseObject(
        R"({"business":"b1","_id":"bk1","location":"L2","bookingId":"BK-0001",)"
        R"("customer":{"_id":"c1","name":"Rahul Nair"},)"
        R"("itemLines":[{"item":{"_id":"p1","name":"Tea","isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false},"quantity":2}],"addedBy":"u1",)"
        R"("bookingDate":"2024-05-12T00:00:00.000","bookingCreatedOn":"2024-05-01T10:00:00.000",)"
        R"("status":"Confirmed","finalTotal":500,"discount":0,"paymentStatus":"due",)"
        R"("additionalNotes":"Early"})"));
}

} // namespace

class TstAddBookings : public QObject
{
    Q_OBJECT

    DayRegisterSession m_session;
    std::unique_ptr<AppNavigator> m_navigator;
    int m_closed = 0;

    AddBookingsController *controller() const { return Container::find<AddBookingsController>(); }
    AddBookingsLargeScreenView *open(route_args::AddBookings arguments, QSize size = {1366, 768})
    {
        m_navigator->resize(size);
        arguments.onClose = [this] { ++m_closed; };
        PageStack::push(routes::addBookings, arguments);
        auto *view = m_navigator->findChild<AddBookingsView *>();
        if (!view)
            return nullptr;
        (void)QTest::qWaitFor([view] { return view->currentScreen() != nullptr; });
        return qobject_cast<AddBookingsLargeScreenView *>(view->currentScreen());
    }
    void addLine(AddBookingsController *c, const QString &id, const QString &name,
                 const QString &quantity)
    {
        c->selectProductHandler(product(id, name));
        c->staticLine.update([&](BookingLine &line) { line.quantityText = quantity; });
        QVERIFY(c->confirmAddProductHandler());
    }

private Q_SLOTS:
    void initTestCase() { registerAddBookingsScreens(); }
    void init()
    {
        QVERIFY(m_session.start());
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        // The page the entry was opened from: closing the last page would leave nothing shown.
        PageStack::push(routes::home.name);
        m_navigator->show();
        m_closed = 0;
    }
    void cleanup()
    {
        m_navigator.reset();
        m_session.stop();
    }

    // A new booking: today's date, "Requested", no lines, "Add Booking".
    void aNewBooking()
    {
        AddBookingsLargeScreenView *view = open({});
        QVERIFY(view);
        AddBookingsController *c = controller();
        QCOMPARE(view->title(), u"Add Booking"_s);
        QCOMPARE(c->dateController(), QDate::currentDate());
        auto *date = qobject_cast<QLineEdit *>(view->header()->inputOf(&c->dateController));
        QVERIFY(date);
        QCOMPARE(date->text(), QDate::currentDate().toString(u"dd-MM-yyyy"_s));
        QCOMPARE(c->statusController(), u"Requested"_s);
        QCOMPARE(c->booking().status, std::optional(u"Requested"_s));
        QVERIFY(c->itemLines.isEmpty());
        QVERIFY(!QCoro::waitFor(c->saveHandler()));
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Please Select A Customer"_s});
    }

    // A customer chosen in the header's picker is the booking's, and the keys go on to the date.
    void customerChosenInThePicker()
    {
        m_session.server().onJson(
            u"GET"_s, u"accounts/search/v2"_s, 200,
            R"({"success":true,"data":{"docs":[{"_id":"c1","name":"Rahul Nair","type":"sundry-debtors"}],)"
            R"("totalDocs":1,"totalPages":1,"page":0,"limit":10}})");
        AddBookingsLargeScreenView *view = open({});
        QVERIFY(view);
        AddBookingsController *c = controller();
        auto *picker =
            qobject_cast<SearchPickerBase *>(view->header()->editorOf(&c->customerController));
        QVERIFY(picker);
        picker->lineEdit()->setFocus();
        QTest::keyClicks(picker->lineEdit(), u"Rahul"_s);
        QTRY_COMPARE(picker->optionCount(), 1);
        QTRY_VERIFY(!picker->isLoading());
        QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
        QCOMPARE(c->customerController()->name, std::optional(u"Rahul Nair"_s));
        QCOMPARE(c->booking().customer->id, std::optional(u"c1"_s));
        QTRY_COMPARE(QApplication::focusWidget(), view->header()->inputOf(&c->dateController));
    }

    // The checks, in their order; each stops the save with its message and sends nothing.
    void checks_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("withCustomer");
        QTest::addColumn<bool>("withLine");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty date before the customer")
            << QString() << false << false << u"Date is empty"_s;
        QTest::newRow("no customer")
            << u"12-05-2024"_s << false << true << u"Please Select A Customer"_s;
        QTest::newRow("no lines") << u"12-05-2024"_s << true << false << u"Items List Is Empty"_s;
        QTest::newRow("no such day")
            << u"31-02-2024"_s << true << true << u"The date \"31-02-2024\" is not a day"_s;
        QTest::newRow("no year") << u"12-05"_s << true << true
                                 << u"The date \"12-05\" is not a day"_s;
    }
    void checks()
    {
        QFETCH(QString, date);
        QFETCH(bool, withCustomer);
        QFETCH(bool, withLine);
        AddBookingsLargeScreenView *view = open({});
        QVERIFY(view);
        AddBookingsController *c = controller();
        auto *input = qobject_cast<QLineEdit *>(view->header()->inputOf(&c->dateController));
        QVERIFY(input);
        input->setFocus();
        input->selectAll();
        QTest::keyClick(input, Qt::Key_Backspace);
        QTest::keyClicks(input, date);
        QTest::keyClick(input, Qt::Key_Tab);
        if (withCustomer)
            c->customerController = customer();
        if (withLine)
            addLine(c, u"p1"_s, u"Tea"_s, {});
        m_session.toasts().clear();
        QVERIFY(!QCoro::waitFor(c->saveHandler()));
        QTEST(m_session.toasts().texts().value(0), "message");
        QVERIFY(m_session.requestsTo(u"POST"_s, u"booking/create"_s).isEmpty());
    }

    // The entry row: a product first; an empty quantity is 1 (shown "1.0"); a quantity that is
    // no number, or not above 0, adds nothing; the same product twice is two lines; the total
    // adds them; removing the first renumbers the rest.
    void entryRow_data()
    {
        QTest::addColumn<bool>("withProduct");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no product")
            << false << u"2"_s << u"Please Select Item First"_s << QString();
        QTest::newRow("empty is one") << true << QString() << QString() << u"1.0"_s;
        QTest::newRow("a decimal") << true << u"2.5"_s << QString() << u"2.5"_s;
        QTest::newRow("a lone point") << true << u"."_s << u"Enter a valid quantity"_s << QString();
        QTest::newRow("nothing booked")
            << true << u"0"_s << u"Quantity must be above 0"_s << QString();
    }
    void entryRow()
    {
        QFETCH(bool, withProduct);
        QFETCH(QString, quantity);
        QFETCH(QString, shown);
        AddBookingsLargeScreenView *view = open({});
        QVERIFY(view);
        AddBookingsController *c = controller();
        if (withProduct)
            c->selectProductHandler(product(u"p1"_s, u"Tea"_s));
        auto *qty =
            qobject_cast<QLineEdit *>(view->entryInput(AddBookingsLargeScreenView::Entry::qty));
        QTRY_VERIFY(qty || view->entryInput(AddBookingsLargeScreenView::Entry::qty));
        qty = view->entryInput(AddBookingsLargeScreenView::Entry::qty)->findChild<QLineEdit *>();
        if (!qty)
            qty =
                qobject_cast<QLineEdit *>(view->entryInput(AddBookingsLargeScreenView::Entry::qty));
        QVERIFY(qty);
        qty->setFocus();
        QTest::keyClicks(qty, quantity);
        QTest::keyClick(qty, Qt::Key_Return);
        QTEST(m_session.toasts().texts().value(0), "message");
        QCOMPARE(c->itemLines.size(), shown.isEmpty() ? 0 : 1);
        if (shown.isEmpty())
            return;
        QTRY_VERIFY(view->lines()->cellInput(0, 3));
        QCOMPARE(qobject_cast<CustomText *>(view->lines()->cellInput(0, 3))
                     ? qobject_cast<CustomText *>(view->lines()->cellInput(0, 3))->text()
                     : view->lines()->cellInput(0, 3)->property("text").toString(),
                 shown);
        QVERIFY(!c->staticLine().item);
        QVERIFY(c->staticLine().quantityText.isEmpty());

        addLine(c, u"p1"_s, u"Tea"_s, u"2"_s);
        addLine(c, u"p2"_s, u"Dosa"_s, {});
        QCOMPARE(c->itemLines.size(), 3);
        const double first = c->itemLines.at(0).quantity.value();
        QCOMPARE(c->totalQuantityText(), formatting::plainNumber(first + 3));
        c->removeProductHandler(0);
        QCOMPARE(c->itemLines.size(), 2);
        QCOMPARE(c->itemLines.at(0).item->name, std::optional(u"Tea"_s));
        QTRY_VERIFY(view->lines()->cellInput(1, 0));
        QCOMPARE(view->lines()->cellInput(1, 0)->findChild<QLineEdit *>()
                     ? view->lines()->cellInput(1, 0)->findChild<QLineEdit *>()->placeholderText()
                     : qobject_cast<QLineEdit *>(view->lines()->cellInput(1, 0))->placeholderText(),
                 u"2"_s);
    }

    // A new booking goes to "booking/create" with the fourteen keys in order, the date at
    // midnight without a zone and the location in use; the entry closes, says so, and the list
    // it came from loads again.
    void saveANewBooking()
    {
        LocationModel here;
        here.id = u"L1"_s;
        m_session.session().selectedLocation = here;
        AddBookingsLargeScreenView *view = open({});
        QVERIFY(view);
        AddBookingsController *c = controller();
        c->dateController = QDate(2024, 5, 12);
        c->customerController = customer();
        addLine(c, u"p1"_s, u"Tea"_s, {});
        m_session.server().onJson(u"POST"_s, u"booking/create"_s, 201, R"({"success":true})");
        QVERIFY(QCoro::waitFor(c->saveHandler()));
        const auto sent = m_session.requestsTo(u"POST"_s, u"booking/create"_s);
        QCOMPARE(sent.size(), 1);
        const BookingModel expected = [&] {
            BookingModel b;
            b.location = u"L1"_s;
            b.customer = customer();
            ProductModel tea = product(u"p1"_s, u"Tea"_s);
            b.itemLines = {{tea, 1.0}};
            b.bookingDate = DateTimeValue::local(QDateTime(QDate(2024, 5, 12), QTime(0, 0)));
            b.status = u"Requested"_s;
            return b;
        }();
        QCOMPARE(sent.first().body,
                 QByteArray::fromStdString(codec::encode(codec::write(expected))));
        QVERIFY(sent.first().body.startsWith(
            R"({"business":null,"_id":null,"location":"L1","bookingId":null,"customer":{)"));
        QVERIFY(sent.first().body.contains(
            R"(,"addedBy":null,"bookingDate":"2024-05-12T00:00:00.000","bookingCreatedOn":null,)"
            R"("status":"Requested","finalTotal":null,"discount":null,"paymentStatus":null,)"
            R"("additionalNotes":null})"));
        QVERIFY(sent.first().body.contains(R"("quantity":1.0})"));
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Booking Added"_s});
        QTRY_COMPARE(m_closed, 1);
    }

    // An edit shows the booking, keeps its own location and what the server gave it, goes to
    // "booking/update/<id>" and says "Booking Updated"; a refusal keeps the entry open.
    void editABooking()
    {
        LocationModel elsewhere;
        elsewhere.id = u"L1"_s;
        m_session.session().selectedLocation = elsewhere;
        AddBookingsLargeScreenView *view = open({true, saved(), {}});
        QVERIFY(view);
        AddBookingsController *c = controller();
        QCOMPARE(view->title(), u"Edit Booking"_s);
        QCOMPARE(c->dateController(), QDate(2024, 5, 12));
        QCOMPARE(c->customerController()->name, std::optional(u"Rahul Nair"_s));
        QCOMPARE(c->statusController(), u"Confirmed"_s);
        QCOMPARE(c->itemLines.size(), 1);

        m_session.server().onJson(u"PATCH"_s, u"booking/update/bk1"_s, 400,
                                  R"({"response":"Booking locked"})");
        QVERIFY(!QCoro::waitFor(c->saveHandler()));
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Booking locked"_s});
        QCOMPARE(m_navigator->currentRoute(), u"/add-bookings"_s);
        QCOMPARE(m_closed, 0);

        m_session.toasts().clear();
        m_session.server().onJson(u"PATCH"_s, u"booking/update/bk1"_s, 200, R"({"success":true})");
        QVERIFY(QCoro::waitFor(c->saveHandler()));
        const QByteArray body =
            m_session.requestsTo(u"PATCH"_s, u"booking/update/bk1"_s).last().body;
        QVERIFY(body.startsWith(
            R"({"business":"b1","_id":"bk1","location":"L2","bookingId":"BK-0001",)"));
        QVERIFY(body.contains(R"("addedBy":"u1","bookingDate":"2024-05-12T00:00:00.000",)"));
        QVERIFY2(body.endsWith(R"("status":"Confirmed","finalTotal":500.0,"discount":0.0,)"
                               R"("paymentStatus":"due","additionalNotes":"Early"})"),
                 body.right(160).constData());
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Booking Updated"_s});
        QTRY_COMPARE(m_closed, 1);
    }

    // Leaving without saving still loads the list again; an edit of a booking without a date
    // shows none and asks for one.
    void cancelAndUndated()
    {
        BookingModel undated = saved();
        undated.bookingDate.reset();
        AddBookingsLargeScreenView *view = open({true, undated, {}});
        QVERIFY(view);
        QVERIFY(!controller()->dateController().isValid());
        QVERIFY(!QCoro::waitFor(controller()->saveHandler()));
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Date is empty"_s});
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_COMPARE(m_closed, 1);
    }

    // A small window offers no entry.
    void smallWindow()
    {
        m_navigator->resize(700, 900);
        PageStack::push(routes::addBookings, {});
        auto *view = m_navigator->findChild<AddBookingsView *>();
        QVERIFY(view);
        QTRY_VERIFY(view->currentScreen());
        QCOMPARE(view->currentScreen()->title(), u"Add Booking"_s);
        QVERIFY(view->currentScreen()->findChild<SwitchToDesktopModView *>());
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        m_navigator->resize(size);
        PageStack::push(routes::addBookings, {true, saved(), {}});
        auto *view = m_navigator->findChild<AddBookingsView *>();
        QVERIFY(view);
        QTRY_VERIFY(view->currentScreen());
        if (AddBookingsController *c = controller())
            c->selectProductHandler(product(u"p2"_s, u"Dosa"_s));
        QTest::qWait(50);
        look_test::saveScreenshot(m_navigator.get(),
                                  u"add-booking-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstAddBookings)
#include "tst_add_bookings.moc"

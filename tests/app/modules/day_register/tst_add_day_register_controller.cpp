#include "app/modules/day_register/controllers/add_day_register_controller.h"
#include "app/modules/day_register/controllers/day_register_controller.h"
#include "app/routes/app_navigator.h"
#include "app/routes/page_stack.h"
#include "day_register_test_support.h"
#include "support/test_main.h"

#include <QSignalSpy>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

DayRegisterModel closedRegister()
{
    DayRegisterModel r;
    r.id = u"dr1"_s;
    r.business = u"b1"_s;
    r.location = u"L1"_s;
    r.startDate = DateTimeValue::local(QDateTime(QDate(2024, 6, 1), QTime(9, 30)));
    r.endDate = DateTimeValue::local(QDateTime(QDate(2024, 6, 1), QTime(21, 15)));
    r.openingBalance = 500;
    r.closingBalance = 1500.5;
    UserModel user;
    user.id = u"u1"_s;
    r.addedBy = user;
    return r;
}

DayRegisterModel unclosedRegister()
{
    DayRegisterModel r = closedRegister();
    r.endDate.reset();
    r.closingBalance.reset();
    return r;
}

} // namespace

class TstAddDayRegisterController : public QObject
{
    Q_OBJECT

    DayRegisterSession m_session;
    std::unique_ptr<AppNavigator> m_navigator;

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_session.start());
        // The list with the form over it, as the edit button leaves them.
        m_navigator = std::make_unique<AppNavigator>();
        for (const QString &route : {u"/day-register"_s, u"/add-day-register"_s})
            m_navigator->registerRoute(route, [](const std::any &) { return new QWidget; });
        m_navigator->push(u"/day-register"_s);
        m_navigator->show();
        DayRegisterController list;
        list.editHandler(closedRegister());
        QCOMPARE(m_navigator->routes(), (QStringList{u"/day-register"_s, u"/add-day-register"_s}));
    }
    void cleanup()
    {
        m_navigator.reset();
        m_session.stop();
    }

    void opensOnTheRegisterFromTheList()
    {
        AddDayRegisterController form; // reads the page stack's arguments
        QVERIFY(form.isEdit());
        QCOMPARE(form.title(), u"Edit Day Register"_s);
        QCOMPARE(form.dayRegister(), closedRegister());
        QCOMPARE(form.openingDate.value(), QDate(2024, 6, 1));
        QCOMPARE(form.openingBalance.value(), std::optional(500.0));
        QCOMPARE(form.closingDate.value(), QDate(2024, 6, 1));
        QCOMPARE(form.closingBalance.value(), std::optional(1500.5));
        QVERIFY(!form.isLoading());
        QCOMPARE(form.openingDate.hint(), u"Opening Day"_s);
        QCOMPARE(form.closingBalance.label(), u"Closing Balance"_s);
        QCOMPARE(form.closingDate.firstDay(), QDate(2022, 1, 1));
        QCOMPARE(form.closingDate.lastDay(), QDate(2030, 12, 31));
    }

    // Pushed without arguments (or made outside its page) the form adds a register.
    void opensBlankWithoutARegister()
    {
        AddDayRegisterController form(std::nullopt, nullptr);
        QCOMPARE(form.dayRegister(), DayRegisterModel{});
        QVERIFY(!form.openingDate.value().isValid() && !form.closingDate.value().isValid());
        QVERIFY(!form.openingBalance.value() && !form.closingBalance.value());
        QCOMPARE(form.title(), u"Add New Register"_s);
        QVERIFY(PageStack::push(routes::dayRegister));
        AddDayRegisterController another; // the list on top: not the form's arguments
        QCOMPARE(another.title(), u"Add New Register"_s);
    }

    void anUnclosedRegisterOpensWithEmptyClosingFields()
    {
        DayRegisterModel unclosed = unclosedRegister();
        // A closing balance without a closing day is not shown either.
        unclosed.closingBalance = 10;
        AddDayRegisterController form(route_args::AddDayRegister{unclosed}, nullptr);
        QCOMPARE(form.openingDate.value(), QDate(2024, 6, 1));
        QCOMPARE(form.openingBalance.value(), std::optional(500.0));
        QVERIFY(!form.closingDate.value().isValid());
        QVERIFY(!form.closingBalance.value());
        // Not saved until both closing fields are filled; nothing is sent.
        QVERIFY(!QCoro::waitFor(form.save()));
        QCOMPARE(form.closingDate.error(), u"This field can't be empty"_s);
        QCOMPARE(form.closingBalance.error(), u"This field can't be empty"_s);
        QVERIFY(form.openingDate.error().isEmpty() && form.openingBalance.error().isEmpty());
        form.closingDate = QDate(2024, 6, 2);
        QVERIFY(!QCoro::waitFor(form.save()));
        QVERIFY(m_session.server().requests().isEmpty());
        QCOMPARE(m_navigator->routes().size(), 2);
    }

    // Dates go back as local midnight without a zone, balances as the numbers typed, the id and
    // location of the register; business and addedBy as null.
    void saveSendsTheEditedRecord()
    {
        m_session.server().onJson(u"PATCH"_s, u"dayRegister"_s, 200, R"({"success":true})");
        AddDayRegisterController form;
        form.closingDate = QDate(2024, 6, 2);
        form.closingBalance = 1750.25;
        QSignalSpy busy(&form.isLoading, &RxBase::changed);

        QVERIFY(QCoro::waitFor(form.save()));
        const auto sent = m_session.requestsTo(u"PATCH"_s, u"dayRegister"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body,
                 QByteArray(R"({"_id":"dr1","business":null,"location":"L1",)"
                            R"("startDate":"2024-06-01T00:00:00.000",)"
                            R"("endDate":"2024-06-02T00:00:00.000","openingBalance":500.0,)"
                            R"("closingBalance":1750.25,"addedBy":null})"));
        QCOMPARE(m_session.toasts().toasts(),
                 (QList<ToastRecorder::Toast>{{AlertType::success, u"Sucessfully updated"_s}}));
        QCOMPARE(m_navigator->routes(), QStringList{u"/day-register"_s});
        QCOMPARE(busy.size(), 2);
    }

    void failedSaveStaysWithWhatWasTyped()
    {
        m_session.server().onJson(u"PATCH"_s, u"dayRegister"_s, 500, R"({"response":"down"})");
        AddDayRegisterController form;
        form.openingBalance = 600;
        QVERIFY(!QCoro::waitFor(form.save()));
        QCOMPARE(m_session.requestsTo(u"PATCH"_s, u"dayRegister"_s).size(), 1);
        QCOMPARE(m_navigator->routes().size(), 2);
        QCOMPARE(form.openingBalance.value(), std::optional(600.0));
        QCOMPARE(m_session.toasts().texts(), QStringList{u"down"_s});
        QVERIFY(!form.isLoading());
    }

    void emptyFieldsAreRefusedFieldByField()
    {
        AddDayRegisterController form;
        form.form.reset();
        form.openingDate = QDate();
        form.openingBalance = std::nullopt;
        form.closingDate = QDate();
        form.closingBalance = std::nullopt;
        QVERIFY(!QCoro::waitFor(form.save()));
        for (const FieldBase *field : form.form.fields())
            QCOMPARE(field->error(), u"This field can't be empty"_s);
        QVERIFY(m_session.server().requests().isEmpty());
    }
};

ORVANE_TEST_MAIN(TstAddDayRegisterController)
#include "tst_add_day_register_controller.moc"

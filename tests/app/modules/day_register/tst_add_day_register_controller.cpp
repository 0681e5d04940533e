#include "app/modules/day_register/controllers/add_day_register_controller.h"
#include "app/modules/day_register/controllers/day_register_controller.h"
#include "app/routes/app_navigator.h"
#include "day_register_test_support.h"
#include "support/test_main.h"

#include <QTest>

#include <QCoroTask>

Q_DECLARE_METATYPE(DayRegisterFormTexts)
Q_DECLARE_METATYPE(DayRegisterFormErrors)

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
            m_navigator->registerRoute(route, [](const QVariantList &) { return new QWidget; });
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
        QCOMPARE(form.texts(),
                 (DayRegisterFormTexts{u"01-06-2024"_s, u"500.0"_s, u"01-06-2024"_s, u"1500.5"_s}));
        QVERIFY(!form.isLoading());
    }

    void opensBlankWithoutARegister_data()
    {
        QTest::addColumn<QVariantList>("arguments");
        QTest::newRow("none") << QVariantList();
        QTest::newRow("another route's")
            << QVariantList{u"/day-register"_s, true, QVariant::fromValue(closedRegister())};
        QTest::newRow("not for editing")
            << QVariantList{u"/add-day-register"_s, false, QVariant::fromValue(closedRegister())};
        QTest::newRow("no register") << QVariantList{u"/add-day-register"_s, true, 5};
    }
    void opensBlankWithoutARegister()
    {
        QFETCH(QVariantList, arguments);
        AddDayRegisterController form(arguments, nullptr);
        QCOMPARE(form.dayRegister(), DayRegisterModel{});
        QCOMPARE(form.texts(), DayRegisterFormTexts{});
        if (arguments.size() < 3 || arguments.at(2).typeId() != QMetaType::Int)
            QCOMPARE(form.title(), u"Add New Register"_s);
    }

    void anUnclosedRegisterOpensWithEmptyClosingFields()
    {
        AddDayRegisterController form(AddDayRegisterController::routeArguments(unclosedRegister()),
                                      nullptr);
        QCOMPARE(form.texts(),
                 (DayRegisterFormTexts{u"01-06-2024"_s, u"500.0"_s, QString(), QString()}));
        // Not saved until both closing fields are filled; nothing is sent.
        QVERIFY(!QCoro::waitFor(form.saveHandler()));
        QCOMPARE(form.errors().closingDate, u"This field can't be empty"_s);
        QCOMPARE(form.errors().closingBalance, u"This field can't be empty"_s);
        QVERIFY(form.errors().openingDate.isEmpty() && form.errors().openingBalance.isEmpty());
        QVERIFY(m_session.server().requests().isEmpty());
        QCOMPARE(m_navigator->routes().size(), 2);
    }

    void balanceTyping_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("third decimal") << u"12.34"_s << u"12.345"_s << u"12.34"_s;
        QTest::newRow("letter after digits") << u"12"_s << u"12a"_s << u"12"_s;
        QTest::newRow("letter alone") << u""_s << u"a"_s << u""_s;
        QTest::newRow("letter first") << u"12"_s << u"a12"_s << u"12"_s;
        QTest::newRow("second point") << u"1.5"_s << u"1.5."_s << u"1.5"_s;
        QTest::newRow("point") << u"12"_s << u"12."_s << u"12."_s;
        QTest::newRow("cleared") << u"12"_s << u""_s << u""_s;
    }
    void balanceTyping()
    {
        QFETCH(QString, previous);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QCOMPARE(AddDayRegisterController::balanceInput(typed, previous), left);
    }

    // Dates go back as local midnight without a zone, balances as the numbers typed, the id and
    // location of the register; business and addedBy as null.
    void saveSendsTheEditedRecord()
    {
        m_session.server().onJson(u"PATCH"_s, u"dayRegister"_s, 200, R"({"success":true})");
        AddDayRegisterController form;
        form.closingDateController = u"02-06-2024"_s;
        form.closingBalanceController = u"1750.25"_s;

        QVERIFY(QCoro::waitFor(form.saveHandler()));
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
    }

    void failedSaveStaysWithWhatWasTyped()
    {
        m_session.server().onJson(u"PATCH"_s, u"dayRegister"_s, 500, R"({"response":"down"})");
        AddDayRegisterController form;
        form.openingBalanceController = u"600"_s;
        QVERIFY(!QCoro::waitFor(form.saveHandler()));
        QCOMPARE(m_session.requestsTo(u"PATCH"_s, u"dayRegister"_s).size(), 1);
        QCOMPARE(m_navigator->routes().size(), 2);
        QCOMPARE(form.openingBalanceController(), u"600"_s);
        QCOMPARE(m_session.toasts().texts(), QStringList{u"down"_s});
    }

    void badTextsAreRefusedFieldByField_data()
    {
        QTest::addColumn<DayRegisterFormTexts>("texts");
        QTest::addColumn<DayRegisterFormErrors>("errors");
        const QString empty = u"This field can't be empty"_s;
        QTest::newRow("all empty")
            << DayRegisterFormTexts{} << DayRegisterFormErrors{empty, empty, empty, empty};
        QTest::newRow("no such day")
            << DayRegisterFormTexts{u"31-02-2024"_s, u"1"_s, u"01-03-2024"_s, u"2"_s}
            << DayRegisterFormErrors{u"Enter a valid date"_s, {}, {}, {}};
        QTest::newRow("not a number")
            << DayRegisterFormTexts{u"01-03-2024"_s, u"1"_s, u"01-03-2024"_s, u"1,000"_s}
            << DayRegisterFormErrors{{}, {}, {}, u"Enter a valid balance"_s};
    }
    void badTextsAreRefusedFieldByField()
    {
        QFETCH(DayRegisterFormTexts, texts);
        QFETCH(DayRegisterFormErrors, errors);
        AddDayRegisterController form;
        QVERIFY(!QCoro::waitFor(form.save(texts)));
        QCOMPARE(form.errors(), errors);
        QVERIFY(m_session.server().requests().isEmpty());
    }
};

ORVANE_TEST_MAIN(TstAddDayRegisterController)
#include "tst_add_day_register_controller.moc"

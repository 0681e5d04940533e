// The portal's attendance page: what a day's card says, the period the requests carry (today at
// the start, none after "Reset", the page kept by "Filter"), and the page with its filter sheet.
#include "app/core/container.h"
#include "app/modules/hrm_myportal_dashboard/hrm_myportal_dashboard_screens.h"
#include "app/modules/hrm_myportal_landing/controllers/hrm_myportal_landing_controller.h"
#include "app/modules/hrm_myportal_landing/hrm_myportal_landing_screens.h"
#include "app/modules/myportal_attendances/controllers/myportal_attendances_controller.h"
#include "app/modules/myportal_attendances/myportal_attendances_screens.h"
#include "app/modules/myportal_attendances/views/myportal_attendances_view.h"
#include "app/modules/myportal_attendances/widgets/myportal_attendance_card.h"
#include "app/modules/myportal_detail/myportal_detail_screens.h"
#include "app/modules/myportal_settings/myportal_settings_screens.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/look_test_support.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <boost/json.hpp>

#include <QAbstractButton>
#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray portalDaysPage =
    R"({"success":true,"data":{"docs":[)"
    R"({"_id":"a1","date":"2026-12-30T00:00:00.000","isCompleted":false,)"
    R"("punchInTime":"2026-12-30T09:05:00.000","shift":{"_id":"s1","name":"Morning"}},)"
    R"({"_id":"a2","date":"2026-12-29T00:00:00.000","isCompleted":true,"totalWorkMinutes":480,)"
    R"("punchInTime":"2026-12-29T09:00:00.000","punchOutTime":"2026-12-29T17:00:00.000",)"
    R"("totalSalary":1200.5,"breakMinutesTaken":20,"breakMinutesAllowed":30,"noOfShifts":1}],)"
    R"("totalDocs":2,"totalPages":1,"pageNo":0,"from":1,"to":2}})";

QString todayText()
{
    return QDate::currentDate().toString(u"dd-MM-yyyy"_s);
}

} // namespace

class TstMyPortalAttendances : public QObject
{
    Q_OBJECT

    SessionFixture m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;

    void signInEmployee()
    {
        m_fixture.session().userType = u"orvane_hrm_user"_s;
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_hrm_user"_s);
    }
    static MyportalAttendancesController *controller()
    {
        return Container::find<MyportalAttendancesController>();
    }
    QStringList queries() const
    {
        QStringList all;
        for (const FakeServer::Request &r :
             m_fixture.requestsTo(u"GET"_s, u"hrm/app/attendance/get/all"_s))
            all << r.rawQuery;
        return all;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerHrmMyportalDashboardScreens();
        registerHrmMyportalLandingScreens();
        registerMyportalAttendancesScreens();
        registerMyportalDetailScreens();
        registerMyportalSettingsScreens();
    }
    void init()
    {
        QVERIFY(m_fixture.start());
        m_fixture.seed();
        m_fixture.server().onJson(u"GET"_s, u"hrm/app/dashboard/report"_s, 200,
                                  R"({"success":true,"data":{}})");
        m_fixture.server().onJson(u"GET"_s, u"hrm/app/attendance/get/all"_s, 200, portalDaysPage);
        m_fixture.server().clearRequests();
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
    }
    void cleanup()
    {
        while (CustomDialogue *open = CustomDialogue::topmost())
            CustomDialogue::closeWith(open->view(), {});
        for (BottomSheetMobile *sheet : QApplication::topLevelWidgets().isEmpty()
                                            ? QList<BottomSheetMobile *>{}
                                            : m_navigator->findChildren<BottomSheetMobile *>())
            delete sheet;
        m_navigator.reset();
        SessionControllers::end();
        m_fixture.session().userType = QString();
    }

    // A day's card, figure by figure where the day decides what it says.
    void theCard_data()
    {
        QTest::addColumn<QByteArray>("day");
        QTest::addColumn<QStringList>("texts"); // left, right of rows 1 to 6
        QTest::newRow("not completed, no punch-out")
            << QByteArray(R"({"date":"2026-12-30T00:00:00.000","isCompleted":false,)"
                          R"("punchInTime":"2026-12-30T09:05:00.000","totalWorkMinutes":30,)"
                          R"("shift":{"_id":"s1","name":"Morning"}})")
            << QStringList{
                   u"Shift : Morning"_s,        u"Work Minutes : N/A"_s,   u"Clock In : 09:05 AM"_s,
                   u"Out : Not Yet"_s,          u"Total Salary : 0.00"_s,  u"Late Time : 0.00"_s,
                   u"Bonus Amount : 0.00"_s,    u"Over Time : 0.00"_s,     u"Deductions : 0.00"_s,
                   u"Break Used : 0.00/0.00"_s, u"No. of Shifts : 0.00"_s, u"Completed : No"_s};
        QTest::newRow("completed, no punch-out")
            << QByteArray(R"({"date":"2026-12-29T00:00:00.000","isCompleted":true,)"
                          R"("totalWorkMinutes":480,"lateMinutes":12.5,"breakMinutesTaken":20,)"
                          R"("breakMinutesAllowed":30,"noOfShifts":1})")
            << QStringList{u"Shift : "_s,
                           u"Work Minutes : 480.00"_s,
                           u"Clock In : Error"_s,
                           u"Out : Error"_s,
                           u"Total Salary : 0.00"_s,
                           u"Late Time : 12.50"_s,
                           u"Bonus Amount : 0.00"_s,
                           u"Over Time : 0.00"_s,
                           u"Deductions : 0.00"_s,
                           u"Break Used : 20.00/30.00"_s,
                           u"No. of Shifts : 1.00"_s,
                           u"Completed : Yes"_s};
        QTest::newRow("punched out in the afternoon")
            << QByteArray(R"({"date":"2026-12-29T00:00:00.000","isCompleted":true,)"
                          R"("punchInTime":"2026-12-29T21:30:00.000",)"
                          R"("punchOutTime":"2026-12-30T06:15:00.000","totalSalary":1200.5})")
            << QStringList{u"Shift : "_s,
                           u"Work Minutes : 0.00"_s,
                           u"Clock In : 09:30 PM"_s,
                           u"Out : 30/12 06:15 AM"_s,
                           u"Total Salary : 1200.50"_s,
                           u"Late Time : 0.00"_s,
                           u"Bonus Amount : 0.00"_s,
                           u"Over Time : 0.00"_s,
                           u"Deductions : 0.00"_s,
                           u"Break Used : 0.00/0.00"_s,
                           u"No. of Shifts : 0.00"_s,
                           u"Completed : Yes"_s};
    }
    void theCard()
    {
        QFETCH(QByteArray, day);
        QFETCH(QStringList, texts);
        const HrmAttendanceModel record =
            codec::read<HrmAttendanceModel>(boost::json::parse(day.toStdString()).as_object());
        QStringList shown;
        for (const auto &[left, right] : MyportalAttendanceCard::rows(record))
            shown << left << right;
        QCOMPARE(shown, texts);
        QCOMPARE(MyportalAttendanceCard::title(record).left(7), u"Date : "_s);
    }

    // The period the requests carry: today at the start; neither day when one is missing or
    // after "Reset"; "Filter" and "Reset" ask for the page on screen.
    void thePeriodAsked()
    {
        signInEmployee();
        const QString today = todayText();
        QTRY_COMPARE(queries(), QStringList{u"pageNo=0&limit=25&from=%1&to=%1"_s.arg(today)});
        QTRY_VERIFY(!controller()->attendances.isLoading());
        QCOMPARE(controller()->attendances.size(), 2);
        // The reply says no "limit": 25 again.
        QCOMPARE(controller()->attendances.limit(), 25);

        controller()->getData(2, 10);
        QTRY_COMPARE(queries().size(), 2);
        QCOMPARE(queries().last(), u"pageNo=2&limit=10&from=%1&to=%1"_s.arg(today));
        controller()->fromDate = u"01-12-2026"_s;
        controller()->toDate = u"15-12-2026"_s;
        controller()->filterHandler(false);
        QTRY_COMPARE(queries().size(), 3);
        QCOMPARE(queries().last(), u"pageNo=2&limit=10&from=01-12-2026&to=15-12-2026"_s);

        controller()->fromDate.clear();
        controller()->getAttendanceData();
        QTRY_COMPARE(queries().size(), 4);
        QCOMPARE(queries().last(), u"pageNo=2&limit=10"_s);

        controller()->toDate = u"15-12-2026"_s;
        controller()->filterHandler(true);
        QTRY_COMPARE(queries().size(), 5);
        QCOMPARE(queries().last(), u"pageNo=2&limit=10"_s);
        QCOMPARE(controller()->dateLine(), QString());
    }

    // The page in the frame: a card per day; "Reset" in the filter sheet asks without a period.
    void thePage_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void thePage()
    {
        QFETCH(bool, dark);
        SessionFixture::useTheme(1, dark);
        signInEmployee();
        m_navigator->resize(700, 900);
        m_navigator->show();
        PageStack::replaceAll(routes::hrmMyportalLanding);
        Container::find<HrmMyportalLandingController>()->selectedIndex = 2;
        MyportalAttendancesSmallscreenView *page = nullptr;
        QTRY_VERIFY((page = m_navigator->findChild<MyportalAttendancesSmallscreenView *>()) &&
                    page->isVisible());
        QTRY_COMPARE(page->findChildren<MyportalAttendanceCard *>().size(), 2);
        // The cards stand before the last of their rows is written on a loaded machine: wait for
        // the page's texts, not only its cards.
        const auto missing = [page] {
            return look_test::missingFrom(page,
                                          {u"Attendance"_s, u"Date : 30-12-2026"_s,
                                           u"Out : Not Yet"_s, u"Work Minutes : 480.00"_s,
                                           u"Completed : Yes"_s},
                                          {});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        look_test::saveScreenshot(m_navigator.get(), u"myportal_attendances_%1_700x900"_s.arg(
                                                         dark ? u"dark"_s : u"light"_s));

        QWidget *sheet = page->openFilter();
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->isVisible());
        const QString line = look_test::missingFrom(
            sheet, {u"Date:"_s, u"(%1 to %1)"_s.arg(todayText()), u"Reset"_s, u"Filter"_s}, {});
        QVERIFY2(line.isEmpty(), qPrintable(line));
        auto *reset = sheet->findChild<QAbstractButton *>(u"filterReset"_s);
        QVERIFY(reset);
        QTest::mouseClick(reset, Qt::LeftButton);
        QTRY_COMPARE(queries().size(), 2);
        QCOMPARE(queries().last(), u"pageNo=0&limit=25"_s);
        SessionFixture::useTheme(1, false);
    }
};

ORVANE_TEST_MAIN(TstMyPortalAttendances)
#include "tst_my_portal_attendances.moc"

// The human-resources landing's controller and services against the fake server: what is
// asked (the query's keys in the server's order, values kept whole), how today's attendance is
// set against the staff page, and the attendance QR code.
#include "app/core/container.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/hrm_services.h"
#include "app/modules/hrm_departments/controllers/hrm_departments_controller.h"
#include "app/modules/hrm_landing/controllers/attendance_stats.h"
#include "app/modules/hrm_landing/controllers/hrm_landing_controller.h"
#include "app/modules/hrm_landing/controllers/hrm_punchings_controller.h"
#include "app/modules/hrm_shifts/controllers/hrm_shifts_controller.h"
#include "hrm_test_support.h"
#include "support/test_main.h"

#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace hrm_test;

namespace {

HrmUserModel member(const QString &id)
{
    HrmUserModel m;
    m.id = id;
    return m;
}

// "user" (empty: none), then "a" for a record marked absent.
HrmAttendanceModel record(const QString &shorthand)
{
    HrmAttendanceModel r;
    const QStringList p = shorthand.split(u'/');
    if (!p[0].isEmpty())
        r.user = member(p[0]);
    r.isAbsent = p.size() > 1 && p[1] == u"a"_s;
    return r;
}

QStringList idsOf(const QList<HrmUserModel> &staff)
{
    QStringList ids;
    for (const HrmUserModel &m : staff)
        ids.append(m.id.value_or(QString()));
    return ids;
}

} // namespace

class TstHrmLandingController : public QObject
{
    Q_OBJECT

    SessionFixture m_fixture;

    HrmLandingController *landing() { return Container::put(new HrmLandingController); }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_fixture.start());
        m_fixture.seed();
        seedLocations(m_fixture);
        m_fixture.server().onJson(u"GET"_s, u"hrm/user/get/all"_s, 200,
                                  staffPage({u"m1:Meera:Morning:Sales:true"_s, u"m2:Suresh:::"_s,
                                             u"m3:Anjali:Morning:Sales:true"_s}));
        m_fixture.server().onJson(u"GET"_s, u"hrm/attendance/get/all"_s, 200, attendancePage({}));
    }
    void cleanup()
    {
        Container::reset();
        m_fixture.server().clearRequests();
    }

    // Present are distinct staff with a record not marked absent; absent the page's others.
    void tallyCountsStaffNotRecords_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<qint64>("present");
        QTest::newRow("no records")
            << QStringList{} << QStringList{u"m1"_s, u"m2"_s, u"m3"_s} << 0LL;
        QTest::newRow("one member twice")
            << QStringList{u"m1"_s, u"m1"_s} << QStringList{u"m2"_s, u"m3"_s} << 1LL;
        QTest::newRow("marked absent")
            << QStringList{u"m1"_s, u"m2/a"_s} << QStringList{u"m2"_s, u"m3"_s} << 1LL;
        QTest::newRow("no member names nobody")
            << QStringList{u""_s, u"m3"_s} << QStringList{u"m1"_s, u"m2"_s} << 1LL;
        QTest::newRow("present beyond the page")
            << QStringList{u"m9"_s, u"m1"_s} << QStringList{u"m2"_s, u"m3"_s} << 2LL;
    }
    void tallyCountsStaffNotRecords()
    {
        QFETCH(QStringList, records);
        QFETCH(QStringList, absent);
        QFETCH(qint64, present);
        QList<HrmAttendanceModel> today;
        for (const QString &shorthand : records)
            today.append(record(shorthand));
        const hrm_attendance::Tally tally =
            hrm_attendance::tally({member(u"m1"_s), member(u"m2"_s), member(u"m3"_s)}, today);
        QCOMPARE(idsOf(tally.absent), absent);
        QCOMPARE(tally.stats.present, present);
        QCOMPARE(tally.stats.absent, qint64(absent.size()));
        QCOMPARE(tally.stats.leave, 0);
        QCOMPARE(tally.stats.total, present + absent.size());
    }

    void percentHasOneDecimal()
    {
        QCOMPARE(hrm_attendance::percent(0, 3), u"0.0"_s);
        QCOMPARE(hrm_attendance::percent(3, 3), u"100.0"_s);
        QCOMPARE(hrm_attendance::percent(2, 3), u"66.7"_s);
        QCOMPARE(hrm_attendance::percent(0, 0), u"0.0"_s);
    }

    // The first load asks the staff page, size first, then every record of today.
    void firstLoadAsksStaffThenToday()
    {
        HrmLandingController *c = landing();
        c->loadOnce();
        QTRY_VERIFY(!m_fixture.requestsTo(u"GET"_s, u"hrm/attendance/get/all"_s).isEmpty());
        const auto staff = m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s);
        QCOMPARE(staff.size(), 1);
        QCOMPARE(staff[0].rawQuery, u"limit=25&pageNo=0"_s);
        const auto day = m_fixture.requestsTo(u"GET"_s, u"hrm/attendance/get/all"_s);
        QCOMPARE(day[0].rawQuery,
                 u"pageNo=0&limit=all&useCurrentData=1&from="_s + today() + u"&to="_s + today());
        QTRY_COMPARE(c->stats().absent, 3);
        QCOMPARE(c->staffs.totalDocs(), 3);
        QCOMPARE(c->stats(), (AttendanceStats{0, 3, 0, 3}));
        QCOMPARE(idsOf(c->absentStaff()), (QStringList{u"m1"_s, u"m2"_s, u"m3"_s}));
        // A second showing of the landing asks nothing.
        c->loadOnce();
        QTest::qWait(50);
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).size(), 1);
    }

    // Only records with a punch-in are listed as present; the pie counts the others too.
    void presentListNeedsAPunchIn()
    {
        m_fixture.server().onJson(u"GET"_s, u"hrm/attendance/get/all"_s, 200,
                                  attendancePage({u"m1|09:05||1"_s, u"m2"_s, u"m1|13:00"_s}));
        HrmLandingController *c = landing();
        c->loadOnce();
        QTRY_COMPARE(c->stats().present, 2);
        QCOMPARE(c->totalPresent(), 2);
        QCOMPARE(idsOf(c->absentStaff()), QStringList{u"m3"_s});
    }

    // "Dashboard" reloads; the other pages only switch. A reply that names no size keeps 25.
    void dashboardReloadsOthersSwitch()
    {
        m_fixture.server().onJson(u"GET"_s, u"hrm/user/get/all"_s, 200,
                                  staffPage({u"m1:Meera:::"_s}, u"\"totalDocs\":%1"_s));
        HrmLandingController *c = landing();
        c->loadOnce();
        QTRY_COMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/attendance/get/all"_s).size(), 1);
        for (int tab : {HrmLandingController::staff, HrmLandingController::settings,
                        HrmLandingController::punchings}) {
            c->selectTab(tab);
            QCOMPARE(c->selectedTab(), tab);
        }
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).size(), 1);
        c->selectTab(HrmLandingController::dashboard);
        QTRY_COMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).size(), 2);
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).last().rawQuery,
                 u"limit=25&pageNo=0"_s);
        QTRY_COMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/attendance/get/all"_s).size(), 2);
    }

    // A failed staff page keeps the figures and asks no attendance.
    void failedStaffPageKeepsTheFigures()
    {
        HrmLandingController *c = landing();
        c->loadOnce();
        QTRY_COMPARE(c->stats().total, 3);
        m_fixture.server().onJson(u"GET"_s, u"hrm/user/get/all"_s, 500, R"({"response":"Down"})");
        m_fixture.toasts().clear();
        c->selectTab(HrmLandingController::dashboard);
        QTRY_VERIFY(m_fixture.toasts().texts().contains(u"HRM Users Fetching Failed"_s));
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/attendance/get/all"_s).size(), 1);
        QCOMPARE(c->staffs.size(), 3);
        QCOMPARE(c->stats().total, 3);
    }

    // "Filter" sends the three keys, empty ones too, a choice by its id; a page move keeps
    // what was applied; "Reset" empties the fields and loads without them.
    void staffFilterKeys_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<QString>("query");
        QTest::newRow("every field empty")
            << QString() << QString() << QString() << u"search=&department=&shift="_s;
        QTest::newRow("a department")
            << QString() << u"d-Sales"_s << QString() << u"search=&department=d-Sales&shift="_s;
        QTest::newRow("all three") << u"Meera"_s << u"d-Sales"_s << u"s-Morning"_s
                                   << u"search=Meera&department=d-Sales&shift=s-Morning"_s;
    }
    void staffFilterKeys()
    {
        QFETCH(QString, search);
        QFETCH(QString, department);
        QFETCH(QString, shift);
        QFETCH(QString, query);
        HrmLandingController *c = landing();
        c->loadOnce();
        QTRY_COMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).size(), 1);
        c->search.setValue(search);
        if (!department.isEmpty()) {
            HrmDepartmentModel d;
            d.id = department;
            d.name = u"Sales"_s;
            c->departmentFilter.setValue(d);
        }
        if (!shift.isEmpty()) {
            HrmShiftModel m;
            m.id = shift;
            m.name = u"Morning"_s;
            c->shiftFilter.setValue(m);
        }
        // Typing alone asks nothing.
        QTest::qWait(20);
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).size(), 1);
        c->staffFilter.apply();
        QTRY_COMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).size(), 2);
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).last().rawQuery,
                 u"limit=25&pageNo=0&"_s + query);
        c->getData(1, 25);
        QTRY_COMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).size(), 3);
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).last().rawQuery,
                 u"limit=25&pageNo=1&"_s + query);
        c->staffFilter.reset();
        QTRY_COMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).size(), 4);
        QVERIFY(!m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s)
                     .last()
                     .rawQuery.contains(u"search"_s));
        QCOMPARE(c->search(), QString());
        QVERIFY(!c->departmentFilter());
        QVERIFY(!c->shiftFilter());
    }

    // The punches: the location of the login's start, the page, then only the staff member,
    // shift and period chosen; "Reset" takes them off and keeps the location.
    void punchingsQuery_data()
    {
        QTest::addColumn<bool>("staff");
        QTest::addColumn<bool>("shiftChosen");
        QTest::addColumn<bool>("days");
        QTest::addColumn<QString>("query");
        QTest::newRow("nothing chosen")
            << false << false << false << u"location=L1&pageNo=0&limit=25"_s;
        QTest::newRow("a staff member and a shift")
            << true << true << false << u"location=L1&pageNo=0&limit=25&user=m1&shift=s1"_s;
        QTest::newRow("a period")
            << false << false << true
            << u"location=L1&pageNo=0&limit=25&from=01-05-2024&to=31-05-2024"_s;
    }
    void punchingsQuery()
    {
        QFETCH(bool, staff);
        QFETCH(bool, shiftChosen);
        QFETCH(bool, days);
        QFETCH(QString, query);
        m_fixture.server().onJson(u"GET"_s, u"hrm/punchings/get/all"_s, 200,
                                  R"({"success":true,"data":{"docs":[],"totalDocs":0}})");
        HrmPunchingsController c;
        if (staff) {
            HrmUserModel m;
            m.id = u"m1"_s;
            c.user.setValue(m);
        }
        if (shiftChosen) {
            HrmShiftModel s;
            s.id = u"s1"_s;
            c.shift.setValue(s);
        }
        if (days)
            c.period.setValue(DatePeriod::Range{QDate(2024, 5, 1), QDate(2024, 5, 31)});
        QTest::qWait(20);
        QVERIFY(m_fixture.requestsTo(u"GET"_s, u"hrm/punchings/get/all"_s).isEmpty());
        c.filter.apply();
        QTRY_COMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/punchings/get/all"_s).size(), 1);
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/punchings/get/all"_s).last().rawQuery, query);
        c.filter.reset();
        QTRY_COMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/punchings/get/all"_s).size(), 2);
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/punchings/get/all"_s).last().rawQuery,
                 u"location=L1&pageNo=0&limit=25"_s);
    }

    // A punch's badge: green for "In", red for any other type.
    void punchTypeColours()
    {
        HrmAttendancePunchModel in;
        in.type = u"In"_s;
        HrmAttendancePunchModel out;
        out.type = u"Out"_s;
        HrmAttendancePunchModel none;
        QCOMPARE(HrmPunchingsController::typeColour(in).name().toUpper(), u"#3BCF88"_s);
        QCOMPARE(HrmPunchingsController::typeColour(out).name().toUpper(), u"#EB6363"_s);
        QCOMPARE(HrmPunchingsController::typeColour(none).name().toUpper(), u"#EB6363"_s);
    }

    // "&", "=" and "#" typed into the search stay one value of one key.
    void searchStaysOneValue()
    {
        HrmLandingController *c = landing();
        c->search.setValue(u"a&b=c#d"_s);
        c->staffFilterHandler(false);
        QTRY_VERIFY(!m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).isEmpty());
        const FakeServer::Request sent =
            m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).last();
        QCOMPARE(sent.rawQuery, u"limit=25&pageNo=0&search=a%26b%3Dc%23d&department=&shift="_s);
        QCOMPARE(sent.query.queryItemValue(u"search"_s, QUrl::FullyDecoded), u"a&b=c#d"_s);
        c->staffFilterHandler(true);
        QTRY_COMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/user/get/all"_s).last().rawQuery,
                     u"limit=25&pageNo=0"_s);
        QCOMPARE(c->search(), QString());
    }

    // The code of the selected location is fetched once and kept; "Cancel" forgets it, and a
    // refused reply leaves no code and says nothing.
    void qrCodeIsFetchedOnceAndForgottenOnCancel()
    {
        m_fixture.server().onJson(u"GET"_s, u"hrm/attendance/create/qrcode"_s, 200,
                                  R"({"success":true,"data":"code-1"})");
        HrmLandingController *c = landing();
        int opened = 0;
        connect(c, &HrmLandingController::qrRequested, this, [&opened] { ++opened; });
        c->getQrCodeHandler();
        QTRY_COMPARE(c->qrCode(), u"code-1"_s);
        QCOMPARE(opened, 1);
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/attendance/create/qrcode"_s)[0].rawQuery,
                 u"location=L1"_s);
        c->getQrCodeHandler();
        QTest::qWait(50);
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/attendance/create/qrcode"_s).size(), 1);
        c->resetQrDataHandler();
        QCOMPARE(c->qrCode(), QString());
        m_fixture.server().onJson(u"GET"_s, u"hrm/attendance/create/qrcode"_s, 200,
                                  R"({"success":false,"data":"stale"})");
        m_fixture.toasts().clear();
        QCoro::waitFor(c->refreshQrDataHandler());
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/attendance/create/qrcode"_s).size(), 2);
        QCOMPARE(c->qrCode(), QString());
        QVERIFY(!c->qrLoading());
        QVERIFY(m_fixture.toasts().texts().isEmpty());
    }

    // A location id that needs encoding goes as one value; none sends "location=".
    void qrLocationIsEncoded()
    {
        m_fixture.server().onJson(u"GET"_s, u"hrm/attendance/create/qrcode"_s, 200,
                                  R"({"success":true,"data":"x"})");
        (void)QCoro::waitFor(HrmServices::getAttendanceQr(u"a&b"_s));
        (void)QCoro::waitFor(HrmServices::getAttendanceQr(QString()));
        const auto sent = m_fixture.requestsTo(u"GET"_s, u"hrm/attendance/create/qrcode"_s);
        QCOMPARE(sent[0].rawQuery, u"location=a%26b"_s);
        QCOMPARE(sent[1].rawQuery, u"location="_s);
    }

    // The writes are true only for "success": true, and tell nothing themselves: the screen
    // over the call says what became of it.
    void writesAndTheirMessages_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("taken") << 200 << QByteArray(R"({"success":true})") << true << QStringList{};
        QTest::newRow("refused") << 200 << QByteArray(R"({"success":false})") << false
                                 << QStringList{};
        QTest::newRow("no success key")
            << 200 << QByteArray(R"({"data":{}})") << false << QStringList{};
    }
    void writesAndTheirMessages()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, result);
        QFETCH(QStringList, toasts);
        m_fixture.server().onJson(u"DELETE"_s, u"hrm/attendance/delete/*"_s, status, reply);
        m_fixture.toasts().clear();
        const api::Result<bool> deleted = QCoro::waitFor(HrmServices::deleteAttendence(u"a/1"_s));
        QVERIFY(deleted);
        QCOMPARE(*deleted, result);
        QCOMPARE(m_fixture.toasts().texts(), toasts);
        QCOMPARE(m_fixture.server().requests().last().rawPath,
                 u"/api/v1/hrm/attendance/delete/a%2F1"_s);
    }

    // The lists read an empty answer as no rows and return a failure with the server's text,
    // untold: the list over the call tells it.
    void listsReadEmptyAndReturnFailures()
    {
        m_fixture.server().onJson(u"GET"_s, u"hrm/shift/get/all"_s, 200, R"({"data":[]})");
        const api::Result<QList<HrmShiftModel>> none = QCoro::waitFor(HrmServices::getShifts());
        QVERIFY(none);
        QVERIFY(none->isEmpty());
        m_fixture.server().onJson(u"GET"_s, u"hrm/department/get/all"_s, 500,
                                  R"({"response":"Down"})");
        m_fixture.server().onJson(u"GET"_s, u"hrm/punchings/get/all"_s, 500,
                                  R"({"response":"Down"})");
        m_fixture.toasts().clear();
        const auto departments = QCoro::waitFor(HrmServices::getDepartrments());
        QVERIFY(!departments);
        QCOMPARE(api::failureText(departments.error()), u"Down"_s);
        const auto punches =
            QCoro::waitFor(HrmServices::getAllPunchings({{u"location"_s, u"L1,L2"_s}}));
        QVERIFY(!punches);
        QCOMPARE(api::failureText(punches.error()), u"Down"_s);
        QVERIFY(m_fixture.toasts().texts().isEmpty());
    }

    // A list's failed load is told once by the list: the server's text, then the name of the
    // list where it has one. (The punchings were told twice, by the service and by the list.)
    void failedListsAreToldOnce_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("departments")
            << u"departments"_s << QStringList{u"Down"_s, u"HRM Department Fetching Failed"_s};
        QTest::newRow("shifts") << u"shifts"_s
                                << QStringList{u"Down"_s, u"HRM Shift Fetching Failed"_s};
        QTest::newRow("punchings") << u"punchings"_s << QStringList{u"Down"_s};
    }
    void failedListsAreToldOnce()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, told);
        m_fixture.server().onJson(u"GET"_s, u"hrm/department/get/all"_s, 500,
                                  R"({"response":"Down"})");
        m_fixture.server().onJson(u"GET"_s, u"hrm/shift/get/all"_s, 500, R"({"response":"Down"})");
        m_fixture.server().onJson(u"GET"_s, u"hrm/punchings/get/all"_s, 500,
                                  R"({"response":"Down"})");
        m_fixture.toasts().clear();
        HrmDepartmentsController departments;
        HrmShiftsController shifts;
        HrmPunchingsController punchings;
        if (list == u"departments"_s)
            departments.departments.reload();
        else if (list == u"shifts"_s)
            shifts.shifts.reload();
        else
            punchings.filter.apply();
        QTRY_COMPARE(m_fixture.toasts().texts(), told);
        QTest::qWait(50);
        QCOMPARE(m_fixture.toasts().texts(), told);
    }
};

ORVANE_TEST_MAIN(TstHrmLandingController)
#include "tst_hrm_landing_controller.moc"

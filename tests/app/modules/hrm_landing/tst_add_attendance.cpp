// The attendance sheet's controller against the fake server: the day's salary by the staff
// member's salary type and the shifts worked, the refusals and their texts, the punches made
// from the shift, the body a save sends (keys in the record's order), the edit of a stored day
// (the rate worked back, a copy of the list's record) and the lines' rules.
#include "app/modules/hrm_landing/controllers/add_attendance_controller.h"
#include "hrm_test_support.h"
#include "support/golden_body.h"
#include "support/test_main.h"

#include <QTest>

#include <QCoroTask>

#include <boost/json.hpp>

using namespace Qt::StringLiterals;
using namespace hrm_test;

namespace {

// A staff member "type:salary:hours" on a shift of 09:00 to 18:00; "-" for no shift.
HrmUserModel member(const QString &type, double salary, double hours = 8, bool shift = true)
{
    HrmUserModel m;
    m.id = u"m1"_s;
    m.firstName = u"Meera"_s;
    m.lastName = u"K"_s;
    m.salaryType = type;
    m.salary = salary;
    if (shift) {
        HrmShiftModel s;
        s.id = u"s1"_s;
        s.name = u"Morning"_s;
        s.inTime = u"9:0"_s;
        s.outTime = u"18:0"_s;
        s.minWorkingHours = hours;
        m.shift = s;
    }
    return m;
}

ProjectModel project(const QString &id)
{
    ProjectModel p;
    p.id = id;
    p.name = u"Villa "_s + id;
    return p;
}

QStringList topKeys(const QByteArray &body)
{
    QStringList keys;
    const boost::json::value parsed = boost::json::parse(body.toStdString());
    for (const auto &entry : parsed.as_object())
        keys.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
    return keys;
}

QStringList punchesOf(const QByteArray &body)
{
    QStringList out;
    const boost::json::value parsed = boost::json::parse(body.toStdString());
    for (const auto &punch : parsed.as_object().at("punchLines").as_array()) {
        const boost::json::object &p = punch.as_object();
        out.append(QString::fromUtf8(p.at("type").as_string().c_str()) + u' ' +
                   QString::fromUtf8(p.at("date").as_string().c_str()));
    }
    return out;
}

} // namespace

class TstAddAttendance : public QObject
{
    Q_OBJECT

    SessionFixture m_fixture;

    bool save(AddAttendanceController &c)
    {
        std::optional<bool> taken;
        auto run = [&]() -> QCoro::Task<> { taken = co_await c.saveHandler(); };
        run();
        QTest::qWaitFor([&] { return taken.has_value(); }, 5000);
        return taken.value_or(false);
    }
    qsizetype writes()
    {
        return m_fixture.requestsTo(u"POST"_s, u"hrm/attendance/create/mannual"_s).size() +
               m_fixture.requestsTo(u"PATCH"_s, u"hrm/attendance/update/a9"_s).size();
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_fixture.start());
        m_fixture.seed();
        seedLocations(m_fixture);
        m_fixture.server().onJson(u"POST"_s, u"hrm/attendance/create/mannual"_s, 200,
                                  R"({"success":true})");
        m_fixture.server().onJson(u"PATCH"_s, u"hrm/attendance/update/*"_s, 200,
                                  R"({"success":true})");
        m_fixture.toasts().clear();
    }
    void cleanup() { m_fixture.server().clearRequests(); }

    // Choosing a staff member fills Salary by the salary type and counts one shift.
    void salaryOfTheDay_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("salary");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("total");
        QTest::newRow("Monthly: a thirtieth") << u"Monthly"_s << 10000.0 << u"333.33"_s << 333.33;
        QTest::newRow("Daily: as it is") << u"Daily"_s << 500.0 << u"500.0"_s << 500.0;
        QTest::newRow("Hourly: the shift's hours") << u"Hourly"_s << 100.0 << u"800.0"_s << 800.0;
        QTest::newRow("Agent: Salary kept") << u"Agent"_s << 900.0 << u"250"_s << 250.0;
    }
    void salaryOfTheDay()
    {
        QFETCH(QString, type);
        QFETCH(double, salary);
        QFETCH(QString, shown);
        QFETCH(double, total);
        AddAttendanceController c;
        c.salary.setValue(u"250"_s);
        c.staff.setValue(member(type, salary));
        QCOMPARE(c.salary(), shown);
        QCOMPARE(c.attendanceModel().noOfShifts, std::optional<double>(1.0));
        QCOMPARE(c.attendanceModel().baseSalary, std::optional<double>(salary));
        QCOMPARE(c.finalSalary(), total);
    }

    // (Salary + Bonus - Deduction) x shifts: the bonus and the deduction count once a shift.
    void finalSalary_data()
    {
        QTest::addColumn<QString>("salary");
        QTest::addColumn<QString>("bonus");
        QTest::addColumn<QString>("deduction");
        QTest::addColumn<double>("shifts");
        QTest::addColumn<double>("total");
        QTest::newRow("one shift") << u"500"_s << u"50"_s << u"20"_s << 1.0 << 530.0;
        QTest::newRow("1.5 shifts") << u"500"_s << u"50"_s << u"20"_s << 1.5 << 795.0;
        QTest::newRow("0.25 shift") << u"500"_s << u"50"_s << u"20"_s << 0.25 << 132.5;
        QTest::newRow("monthly day with bonus")
            << u"333.33"_s << u"100"_s << u"50"_s << 1.0 << 383.33;
        QTest::newRow("blank bonus and deduction") << u"500"_s << u""_s << u" "_s << 2.0 << 1000.0;
    }
    void finalSalary()
    {
        QFETCH(QString, salary);
        QFETCH(QString, bonus);
        QFETCH(QString, deduction);
        QFETCH(double, shifts);
        QFETCH(double, total);
        AddAttendanceController c;
        c.staff.setValue(member(u"Shift"_s, 0));
        c.salary.setValue(salary);
        c.bonus.setValue(bonus);
        c.deduction.setValue(deduction);
        c.handleNoOfShiftChange(shifts);
        QVERIFY(qFuzzyCompare(c.finalSalary(), total));
    }

    // The chips' labels drop trailing zeros: "0.25 Shift", "1 Shift", "2.5 Shift".
    void chipLabels()
    {
        QStringList labels;
        for (double count : {0.25, 1.0, 1.5, 2.5, 3.0})
            labels.append(AddAttendanceController::formatQuantity(count));
        QCOMPARE(labels, (QStringList{u"0.25"_s, u"1"_s, u"1.5"_s, u"2.5"_s, u"3"_s}));
    }

    // What the sheet refuses before anything is sent, and the toast that says so.
    void refusals()
    {
        AddAttendanceController c;
        QVERIFY(!save(c));
        QCOMPARE(m_fixture.toasts().texts(), QStringList{u"Please Select Staff / HRM User"_s});

        m_fixture.toasts().clear();
        c.handleNoOfShiftChange(2);
        QCOMPARE(m_fixture.toasts().texts(), QStringList{u"Please Enter Salary First"_s});
        QVERIFY(!c.attendanceModel().noOfShifts);

        c.staff.setValue(member(u"Daily"_s, 500));
        m_fixture.toasts().clear();
        HrmUserModel shiftless = member(u"Daily"_s, 700, 8, false);
        shiftless.id = u"m2"_s;
        c.staff.setValue(shiftless);
        QCOMPARE(m_fixture.toasts().texts(), QStringList{u"Staff Withou Shift Can't be Added"_s});
        QCOMPARE(c.attendanceModel().user->id, std::optional<QString>(u"m1"_s));
        QCOMPARE(c.salary(), u"500.0"_s);
        QCOMPARE(writes(), 0);
    }

    // A day that is no day is refused naming the field, and nothing is sent.
    void impossibleDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("31 February") << u"31-02-2024"_s;
        QTest::newRow("half typed") << u"01-05-20"_s;
        QTest::newRow("month 13") << u"01-13-2024"_s;
    }
    void impossibleDate()
    {
        QFETCH(QString, typed);
        AddAttendanceController c;
        c.staff.setValue(member(u"Daily"_s, 500));
        c.date.setValue(typed);
        QVERIFY(!save(c));
        QCOMPARE(m_fixture.toasts().texts().size(), 1);
        QVERIFY2(m_fixture.toasts().texts().first().contains(u"Date Of Attandance"_s),
                 qPrintable(m_fixture.toasts().texts().first()));
        QVERIFY(!c.date.error().isEmpty());
        QCOMPARE(writes(), 0);
        QVERIFY(c.attendanceModel().punchLines.isEmpty());
    }

    // A day without punches gets two from the shift: late minutes after its start, overtime
    // before its end (one shift or more). The body keeps the record's key order.
    void saveMakesPunchesFromTheShift_data()
    {
        QTest::addColumn<double>("shifts");
        QTest::addColumn<QStringList>("punches");
        QTest::newRow("one shift")
            << 1.0
            << QStringList{u"In 2024-05-01T09:15:00.000"_s, u"Out 2024-05-01T17:30:00.000"_s};
        QTest::newRow("half a shift: no overtime off")
            << 0.5
            << QStringList{u"In 2024-05-01T09:15:00.000"_s, u"Out 2024-05-01T18:00:00.000"_s};
    }
    void saveMakesPunchesFromTheShift()
    {
        QFETCH(double, shifts);
        QFETCH(QStringList, punches);
        AddAttendanceController c;
        c.date.setValue(u"01-05-2024"_s);
        c.staff.setValue(member(u"Daily"_s, 500));
        c.lateMinutes.setValue(u"15"_s);
        c.overTimeMinutes.setValue(u"30"_s);
        c.handleNoOfShiftChange(shifts);
        QVERIFY(save(c));
        QCOMPARE(m_fixture.toasts().texts(), QStringList{u"Attendance Added Successfully"_s});
        const QList<FakeServer::Request> sent =
            m_fixture.requestsTo(u"POST"_s, u"hrm/attendance/create/mannual"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(punchesOf(sent[0].body), punches);
        QCOMPARE(topKeys(sent[0].body), (QStringList{u"_id"_s,
                                                     u"business"_s,
                                                     u"location"_s,
                                                     u"addedBy"_s,
                                                     u"user"_s,
                                                     u"punchLines"_s,
                                                     u"projectLines"_s,
                                                     u"workForceLines"_s,
                                                     u"date"_s,
                                                     u"isCompleted"_s,
                                                     u"totalSalary"_s,
                                                     u"baseSalary"_s,
                                                     u"lateMinutes"_s,
                                                     u"overTimeMinutes"_s,
                                                     u"noOfShifts"_s,
                                                     u"shift"_s,
                                                     u"deductionAmount"_s,
                                                     u"bonusAmount"_s,
                                                     u"isAbsent"_s,
                                                     u"totalWorkMinutes"_s,
                                                     u"punchInTime"_s,
                                                     u"punchOutTime"_s,
                                                     u"salaryType"_s,
                                                     u"breakMinutesAllowed"_s,
                                                     u"breakMinutesTaken"_s,
                                                     u"earlyOutMinutes"_s,
                                                     u"salaryXvalue"_s,
                                                     u"salaryPerMinute"_s}));
        if (shifts == 1.0)
            QCOMPARE(sent[0].body, golden_body::of(u"hrm_attendance_manual"_s, sent[0].body));
        // Taken: the sheet starts afresh.
        QVERIFY(!c.attendanceModel().user);
        QCOMPARE(c.date(), QString());
        QCOMPARE(c.finalSalary(), 0.0);
    }

    // Only "success": true is a save: another answer keeps the sheet and its values, and the
    // punches made from the shift are sent again as they are, not made twice.
    void onlySuccessIsSaved_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("refused") << 200 << QByteArray(R"({"success":false})");
        QTest::newRow("no success key") << 200 << QByteArray(R"({"data":{}})");
        QTest::newRow("server error") << 500 << QByteArray(R"({"response":"Down"})");
    }
    void onlySuccessIsSaved()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        m_fixture.server().onJson(u"POST"_s, u"hrm/attendance/create/mannual"_s, status, reply);
        AddAttendanceController c;
        c.date.setValue(u"01-05-2024"_s);
        c.staff.setValue(member(u"Daily"_s, 500));
        QVERIFY(!save(c));
        QVERIFY(!m_fixture.toasts().texts().contains(u"Attendance Added Successfully"_s));
        QCOMPARE(c.attendanceModel().punchLines.size(), 2);
        QCOMPARE(c.salary(), u"500.0"_s);
        QVERIFY(!c.isLoading());
        QVERIFY(!save(c));
        const QList<FakeServer::Request> sent =
            m_fixture.requestsTo(u"POST"_s, u"hrm/attendance/create/mannual"_s);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(punchesOf(sent[1].body), punchesOf(sent[0].body));
    }

    // A second Save while the first is on its way is refused.
    void secondSaveWaits()
    {
        m_fixture.server().onJson(u"POST"_s, u"hrm/attendance/create/mannual"_s, 200,
                                  R"({"success":true})", 300);
        AddAttendanceController c;
        c.staff.setValue(member(u"Daily"_s, 500));
        std::optional<bool> first;
        auto run = [&]() -> QCoro::Task<> { first = co_await c.saveHandler(); };
        run();
        QTRY_VERIFY(c.isLoading());
        QVERIFY(!save(c));
        QVERIFY(m_fixture.toasts().texts().contains(u"Please wait while loading"_s));
        QTRY_VERIFY(first.has_value());
        QVERIFY(*first);
        QCOMPARE(m_fixture.requestsTo(u"POST"_s, u"hrm/attendance/create/mannual"_s).size(), 1);
    }

    // An edit shows the rate the stored total was made from, so saving it unchanged sends the
    // same total; it works on a copy, so the list's record is untouched until the list reloads.
    void editWorksBackTheRate()
    {
        const QList<HrmAttendanceModel> stored = hrmAttendanceModelFromJson(
            R"([{"_id":"a9","date":"2024-05-01T00:00:00.000","totalSalary":1060,)"
            R"("bonusAmount":50,"deductionAmount":20,"noOfShifts":2,)"
            R"("user":{"_id":"m1","firstName":"Meera","lastName":"K"},)"
            R"("shift":{"_id":"s1","name":"Morning","inTime":"9:0","outTime":"18:0"},)"
            R"("punchLines":[{"type":"In","date":"2024-05-01T09:00:00.000"}]}])");
        QCOMPARE(stored.size(), 1);
        const HrmAttendanceModel listRecord = stored.first();
        AddAttendanceController c;
        c.setEditDataHandler(listRecord);
        QCOMPARE(c.title(), u"Edit Attandance"_s);
        QCOMPARE(c.salary(), u"500.00"_s);
        QCOMPARE(c.lateMinutes(), u"0.00"_s);
        QCOMPARE(c.date(), u"01-05-2024"_s);
        QCOMPARE(c.finalSalary(), 1060.0);
        c.punchTime.setValue(u"18:00"_s);
        QVERIFY(c.addPunchLogHandler());
        QCOMPARE(listRecord.punchLines.size(), 1);
        QVERIFY(save(c));
        QCOMPARE(m_fixture.toasts().texts(), QStringList{u"Attendance Updated Successfully"_s});
        const FakeServer::Request *sent =
            m_fixture.server().lastRequest(u"PATCH"_s, u"hrm/attendance/update/a9"_s);
        QVERIFY(sent);
        const boost::json::object body = boost::json::parse(sent->body.toStdString()).as_object();
        QCOMPARE(body.at("totalSalary").to_number<double>(), 1060.0);
        QCOMPARE(body.at("punchLines").as_array().size(), std::size_t(2));
        QCOMPARE(c.title(), u"Add Attandance"_s);
    }

    // Punches alternate from "In"; an earlier one, a time off the clock or no staff member yet
    // is refused.
    void punchLines()
    {
        AddAttendanceController c;
        c.punchTime.setValue(u"9:5"_s);
        QVERIFY(!c.addPunchLogHandler());
        QCOMPARE(m_fixture.toasts().texts(), QStringList{u"Please Select Staff First"_s});
        QCOMPARE(c.date(), QString());
        c.staff.setValue(member(u"Daily"_s, 500));
        c.date.setValue(u"01-05-2024"_s);
        const QList<std::pair<QString, QString>> steps{
            {u"9:5"_s, QString()},
            {u"13:00"_s, QString()},
            {u"13:00"_s, QString()},
            {u"12:59"_s, u"Please Select A Valid Punch Time, Greater Than Last Punch Time"_s},
            {u"24:30"_s, u"Please Enter A Valid Punch Time"_s},
            {u"10:60"_s, u"Please Enter A Valid Punch Time"_s},
            {u"10"_s, u"Please Enter A Valid Punch Time"_s},
            {u""_s, u"Please Enter Punch Time First"_s},
            {u"18:30"_s, QString()}};
        for (const auto &[typed, refusal] : steps) {
            m_fixture.toasts().clear();
            c.punchTime.setValue(typed);
            QCOMPARE(c.addPunchLogHandler(), refusal.isEmpty());
            QCOMPARE(m_fixture.toasts().texts(),
                     refusal.isEmpty() ? QStringList() : QStringList{refusal});
        }
        QStringList shown;
        for (const HrmAttendancePunchModel &p : c.attendanceModel().punchLines)
            shown.append(p.type.value_or(QString()) + u' ' +
                         p.date.dateTime().toString(u"dd-MM-yyyy HH:mm"_s));
        QCOMPARE(shown, (QStringList{u"In 01-05-2024 09:05"_s, u"Out 01-05-2024 13:00"_s,
                                     u"In 01-05-2024 13:00"_s, u"Out 01-05-2024 18:30"_s}));
        QCOMPARE(c.attendanceModel().punchLines.first().location, std::optional<QString>(u"L1"_s));
        QCOMPARE(c.attendanceModel().punchLines.first().user, std::optional<QString>(u"m1"_s));
        // Taking one out of the middle: the next is compared with the last of the list.
        c.removePunchLineHandler(1);
        c.punchTime.setValue(u"18:00"_s);
        QVERIFY(!c.addPunchLogHandler());
    }

    // A project line is each no more than the day's total; a work-force line needs its three
    // figures. Neither changes the total.
    void projectAndWorkForceLines()
    {
        AddAttendanceController c;
        c.project.setValue(project(u"p1"_s));
        c.projectAmount.setValue(u"100"_s);
        QVERIFY(!c.addProjectWiseLineHandler());
        QCOMPARE(m_fixture.toasts().texts(),
                 QStringList{u"Please enter a amount less than or equal to salary"_s});
        c.staff.setValue(member(u"Daily"_s, 500));
        const QList<std::tuple<std::optional<ProjectModel>, QString, QString>> steps{
            {project(u"p1"_s), u"600"_s, u"Please enter a amount less than or equal to salary"_s},
            {std::nullopt, u"100"_s, u"Project and amount fileds are required"_s},
            {project(u"p1"_s), u"0"_s, u"Project and amount fileds are required"_s},
            {project(u"p1"_s), u"500"_s, QString()},
            {project(u"p2"_s), u"500"_s, QString()}};
        for (const auto &[chosen, amount, refusal] : steps) {
            m_fixture.toasts().clear();
            c.project.setValue(chosen);
            c.projectAmount.setValue(amount);
            QCOMPARE(c.addProjectWiseLineHandler(), refusal.isEmpty());
            QCOMPARE(m_fixture.toasts().texts(),
                     refusal.isEmpty() ? QStringList() : QStringList{refusal});
        }
        QCOMPARE(c.attendanceModel().projectLines.size(), 2);
        QVERIFY(!c.project());
        QCOMPARE(c.projectAmount(), QString());
        QCOMPARE(c.finalSalary(), 500.0);

        m_fixture.toasts().clear();
        c.workTitle.setValue(u"Masons"_s);
        c.workEmployees.setValue(u"4"_s);
        QVERIFY(!c.addWorkForceLineHandler());
        QCOMPARE(m_fixture.toasts().texts(),
                 QStringList{u"Please Fill in Title , Employees and  Wage"_s});
        c.workWage.setValue(u"650"_s);
        QVERIFY(c.addWorkForceLineHandler());
        QCOMPARE(c.attendanceModel().workForceLines.first().noOfEmployees,
                 std::optional<qint64>(4));
        QCOMPARE(c.attendanceModel().workForceLines.first().averageSalary,
                 std::optional<double>(650));
        QCOMPARE(c.workTitle(), QString());
        QVERIFY(!c.isAgent());
        c.staff.setValue(member(u"Agent"_s, 500));
        QVERIFY(c.isAgent());
    }
};

ORVANE_TEST_MAIN(TstAddAttendance)
#include "tst_add_attendance.moc"

// Tasks, the task board and the human-resources records (staff, departments, shifts, attendance
// days, punches and the portal dashboard), each against its recorded fixture, and the rules that
// set these records apart.

#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/hrm_attendance_punch_model.h"
#include "app/data/models/hrm_department_model.h"
#include "app/data/models/hrm_shift_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/my_portal_dashboard_data_model.h"
#include "app/data/models/project_dashboard_data_model.h"
#include "app/data/models/task_group_model.h"
#include "app/data/models/task_model.h"
#include "app/data/models/task_stage_model.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using record_test::at;
using record_test::codecOf;
using record_test::flatValueOf;
using record_test::rewritten;
using record_test::written;

namespace {

const QList<record_test::RecordCase> taskHrCases{
    {u"task checklist"_s, codecOf<task_model::CheckList>(), at(u"task_check_list.json")},
    {u"task group"_s, codecOf<TaskGroupModel>(), at(u"task_group.json")},
    {u"task"_s, codecOf<TaskModel>(), at(u"task.json")},
    {u"task stage"_s, codecOf<TaskStageModel>(), at(u"task_stage.json")},
    {u"overtime tariff"_s, codecOf<hrm_shift_model::OverTimeTariff>(),
     at(u"hrm_overtime_tariff.json")},
    {u"shift"_s, codecOf<HrmShiftModel>(), at(u"hrm_shift.json")},
    {u"department"_s, codecOf<HrmDepartmentModel>(), at(u"hrm_department.json")},
    {u"staff address"_s, codecOf<hrm_user_model::EntAddress>(), at(u"hrm_address.json")},
    {u"staff document"_s, codecOf<hrm_user_model::Attachment>(), at(u"hrm_attachment.json")},
    {u"staff"_s, codecOf<HrmUserModel>(), at(u"hrm_user.json")},
    {u"punch"_s, codecOf<HrmAttendancePunchModel>(), at(u"hrm_punch.json")},
    {u"attendance project line"_s, codecOf<hrm_attendance_model::ProjectLine>(),
     at(u"hrm_project_line.json")},
    {u"work-force line"_s, codecOf<hrm_attendance_model::WorkForceLine>(),
     at(u"hrm_work_force_line.json")},
    {u"attendance day"_s, codecOf<HrmAttendanceModel>(), at(u"hrm_attendance.json")},
    {u"portal dashboard"_s, codecOf<MyPortalDashboardDataModel>(), at(u"portal_dashboard.json")},
    {u"projects dashboard"_s, codecOf<ProjectDashboardData>(), at(u"project_dashboard.json")},
};

QDateTime utcOfLocalText(const QString &quoted)
{
    const QString text = quoted.mid(1, quoted.size() - 2);
    return QDateTime::fromString(text, Qt::ISODateWithMs).toUTC();
}

} // namespace

class TstTaskHrRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixtureWrittenBack_data() { record_test::addFixtureRows(taskHrCases); }
    void fixtureWrittenBack() { record_test::checkFixtureWrittenBack(); }
    void wrongTypeFails_data() { record_test::addWrongTypeRows(taskHrCases); }
    void wrongTypeFails() { record_test::checkWrongTypeFails(); }
    void nullReadsAsAbsent_data() { record_test::addNullKeyRows(taskHrCases); }
    void nullReadsAsAbsent() { record_test::checkNullReadsAsAbsent(); }

    // Every written fixture is JSON that Node.js parses as it is.
    void writtenBodiesParseInNode() { record_test::checkBodiesParseInNode(taskHrCases); }

    void exactBodies_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty task: 24 keys, five lists")
            << rewritten<TaskModel>("{}")
            << uR"(ok {"_id":null,"business":null,"location":null,"title":null,"isChild":null,)"
               uR"("isCompleted":null,"parentTask":null,"percentage":null,"assignedStaffs":[],)"
               uR"("assignedTeam":null,"deadline":null,"priority":null,"comments":[],)"
               uR"("history":[],"project":null,"lead":null,"description":null,"tags":[],)"
               uR"("parentStage":null,"taskGroup":null,"addedBy":null,"checkLists":[],)"
               uR"("createdAt":null,"updatedAt":null})"_s;
        // The entry screen sends the whole task on every change: an emptied history would erase
        // the server's.
        QTest::newRow("task history written back as read")
            << rewritten<TaskModel>(R"({"history":[{"action":"moved","to":"Done"},"note",3]})")
                   .section(u"\"history\":"_s, 1)
                   .section(u",\"project\""_s, 0, 0)
            << uR"([{"action":"moved","to":"Done"},"note",3])"_s;
        QTest::newRow("task history of another kind kept")
            << flatValueOf(rewritten<TaskModel>(R"({"history":"h"})"), u"history"_s) << u"\"h\""_s;
        QTest::newRow("task comments kept as read")
            << rewritten<TaskModel>(R"({"comments":["a",{"b":1},null]})")
                   .section(u"\"comments\":"_s, 1)
                   .section(u",\"history\""_s, 0, 0)
            << uR"(["a",{"b":1},null])"_s;
        QTest::newRow("task group keeps UTC")
            << flatValueOf(rewritten<TaskGroupModel>(R"({"createdAt":"2024-03-01T04:30:00Z"})"),
                           u"createdAt"_s)
            << uR"("2024-03-01T04:30:00.000Z")"_s;
        QTest::newRow("stage sortIndex 2 reads as 2")
            << flatValueOf(rewritten<TaskStageModel>(R"({"sortIndex":2})"), u"sortIndex"_s)
            << u"2"_s;
        QTest::newRow("stage without tasks writes []")
            << rewritten<TaskStageModel>(R"({"name":"Hold"})")
            << uR"(ok {"_id":null,"name":"Hold","type":null,"color":null,"sortIndex":null,)"
               uR"("taskLines":[]})"_s;

        QTest::newRow("projects dashboard without lists writes three []")
            << rewritten<ProjectDashboardData>(R"({"totalProjects":3})")
            << uR"(ok {"statusWise":[],"totalProjects":3,"ongoingProjects":[],)"
               uR"("percentageWise":[]})"_s;
        QTest::newRow("share without a percentage stays absent")
            << rewritten<project_dashboard::PercentageWise>(R"({"status":"Pending"})")
            << uR"(ok {"status":"Pending","percentage":null,"color":null})"_s;

        QTest::newRow("shift rates written as decimals")
            << rewritten<hrm_shift_model::OverTimeTariff>(R"({"cycle":60,"rates":[1,1.5,2]})")
            << uR"(ok {"cycle":60,"ignoreBeforeIn":null,"ignoreAfterOut":null,)"
               uR"("rates":[1.0,1.5,2.0]})"_s;
        QTest::newRow("tariff without rates writes []")
            << flatValueOf(rewritten<hrm_shift_model::OverTimeTariff>("{}"), u"rates"_s)
            << u"[]}"_s;
        QTest::newRow("shift without tariff or locations")
            << rewritten<HrmShiftModel>(R"({"lateMinutesAllowed":10})")
            << uR"(ok {"_id":null,"locations":[],"name":null,"inTime":null,"outTime":null,)"
               uR"("lateMinutesAllowed":10.0,"breakMinutesAllowed":null,)"
               uR"("minWorkingHours":null,"xValue":null,"yValue":null,)"
               uR"("isOvertimeAllowed":null,"isDeductLateFee":null,"overTimeTariff":null})"_s;
        QTest::newRow("new shift as the entry screen starts it")
            << written(HrmShiftModel()).section(u"\"isOvertimeAllowed\":"_s, 1)
            << uR"(false,"isDeductLateFee":false,"overTimeTariff":{"cycle":null,)"
               uR"("ignoreBeforeIn":false,"ignoreAfterOut":false,"rates":[]}})"_s;

        QTest::newRow("staff without lists writes two []")
            << rewritten<HrmUserModel>(R"({"firstName":"Meera"})").section(u"\"education\""_s, 0, 0)
            << uR"(ok {"_id":null,"business":null,"locations":[],"firstName":"Meera",)"
               uR"("lastName":null,"shift":null,"department":null,"team":null,"phone":null,)"
               uR"("phone2":null,"mailId":null,"uId":null,"sex":null,"nationality":null,)"
               uR"("maritalStatus":null,)"_s;
        QTest::newRow("staff attachments [] and address null")
            << rewritten<HrmUserModel>("{}").section(u"\"permanentAddress\":"_s, 1)
            << uR"(null,"currentAddress":null,"dob":null,"image":null,"attachments":[],)"
               uR"("isVerified":null,"isActive":null,"isDeleted":null,"salaryAccount":null,)"
               uR"("salary":null,"salaryType":null})"_s;
        QTest::newRow("ten-digit phone kept")
            << flatValueOf(rewritten<HrmUserModel>(R"({"phone":9847011122})"), u"phone"_s)
            << u"9847011122"_s;
        QTest::newRow("six-digit pin code kept")
            << rewritten<hrm_user_model::EntAddress>(R"({"pinCode":673001})")
            << uR"(ok {"address1":null,"address2":null,"country":null,"state":null,)"
               uR"("stateCode":null,"pinCode":673001})"_s;
        QTest::newRow("document keys in writer order")
            << rewritten<hrm_user_model::Attachment>(R"({"publicNote":"p","type":"t"})")
            << uR"(ok {"file":null,"isVerified":null,"status":null,"privateNote":null,)"
               uR"("type":"t","publicNote":"p"})"_s;
        QTest::newRow("new staff member is active")
            << flatValueOf(written(HrmUserModel::fresh()), u"isActive"_s) << u"true"_s;

        QTest::newRow("punch keys in writer order")
            << rewritten<HrmAttendancePunchModel>(R"({"date":"2024-03-04T09:05:00"})")
            << uR"(ok {"_id":null,"business":null,"mode":null,"location":null,"user":null,)"
               uR"("type":null,"date":"2024-03-04T09:05:00.000","userData":null,"image":null})"_s;
        QTest::newRow("attendance day: three [] and absent false")
            << rewritten<HrmAttendanceModel>(R"({"lateMinutes":15})").section(u"\"shift\""_s, 0, 0)
            << uR"(ok {"_id":null,"business":null,"location":null,"addedBy":null,"user":null,)"
               uR"("punchLines":[],"projectLines":[],"workForceLines":[],"date":null,)"
               uR"("isCompleted":null,"totalSalary":null,"baseSalary":null,)"
               uR"("lateMinutes":15.0,"overTimeMinutes":null,"noOfShifts":null,)"_s;
        QTest::newRow("absent flag read false")
            << flatValueOf(rewritten<HrmAttendanceModel>("{}"), u"isAbsent"_s) << u"false"_s;
        QTest::newRow("day made in code leaves absent null")
            << flatValueOf(written(HrmAttendanceModel()), u"isAbsent"_s) << u"null"_s;
        QTest::newRow("work-force line figures")
            << rewritten<hrm_attendance_model::WorkForceLine>(
                   R"({"noOfEmployees":3,"averageSalary":500})")
            << uR"(ok {"title":null,"noOfEmployees":3,"averageSalary":500.0,)"
               uR"("totalAmount":null,"note":null})"_s;

        QTest::newRow("portal salary 1500 reads")
            << flatValueOf(rewritten<MyPortalDashboardDataModel>(R"({"totalSalary":1500})"),
                           u"totalSalary"_s)
            << u"1500"_s;
        QTest::newRow("empty portal dashboard")
            << rewritten<MyPortalDashboardDataModel>("{}").section(u"\"date\""_s, 0, 0)
            << uR"(ok {"totalPresentDays":null,"totalAbsentDays":null,)"
               uR"("isPunchInDisabled":null,"isPunchOutDisabled":null,"isBreakDisabled":null,)"
               uR"("punchInTime":null,"punchOutTime":null,)"_s;
    }
    void exactBodies()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // The reads that must fail, and the key each failure names.
    void readFails_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("expected");

        QTest::newRow("stage sortIndex 2.0")
            << rewritten<TaskStageModel>(R"({"sortIndex":2.0})") << u"error sortIndex"_s;
        QTest::newRow("task tag as number")
            << rewritten<TaskModel>(R"({"tags":["New",4]})") << u"error tags[1]"_s;
        QTest::newRow("task comments as object")
            << rewritten<TaskModel>(R"({"comments":{}})") << u"error comments"_s;
        QTest::newRow("task project as id")
            << rewritten<TaskModel>(R"({"project":"p1"})") << u"error project"_s;
        QTest::newRow("task project without fee")
            << rewritten<TaskModel>(R"({"project":{"name":"P"}})") << u"error project.agreedFee"_s;
        QTest::newRow("task parent task as id")
            << rewritten<TaskModel>(R"({"parentTask":"t1"})") << u"error parentTask"_s;
        QTest::newRow("task stage as id")
            << rewritten<TaskModel>(R"({"parentStage":"s1"})") << u"error parentStage"_s;
        QTest::newRow("task staff as id")
            << rewritten<TaskModel>(R"({"assignedStaffs":["u1"]})") << u"error assignedStaffs[0]"_s;
        QTest::newRow("board task's tag as number")
            << rewritten<TaskStageModel>(R"({"taskLines":[{"tags":[1]}]})")
            << u"error taskLines[0].tags[0]"_s;

        QTest::newRow("tariff cycle 60.0")
            << rewritten<HrmShiftModel>(R"({"overTimeTariff":{"cycle":60.0}})")
            << u"error overTimeTariff.cycle"_s;
        QTest::newRow("tariff rate null")
            << rewritten<hrm_shift_model::OverTimeTariff>(R"({"rates":[1,null]})")
            << u"error rates[1]"_s;
        QTest::newRow("tariff as text")
            << rewritten<HrmShiftModel>(R"({"overTimeTariff":"t"})") << u"error overTimeTariff"_s;
        QTest::newRow("shift in-time as number")
            << rewritten<HrmShiftModel>(R"({"inTime":930})") << u"error inTime"_s;
        QTest::newRow("shift location as object")
            << rewritten<HrmShiftModel>(R"({"locations":[{"_id":"l1"}]})")
            << u"error locations[0]"_s;

        QTest::newRow("staff locations as objects")
            << rewritten<HrmUserModel>(R"({"locations":[{"_id":"l1"}]})")
            << u"error locations[0]"_s;
        QTest::newRow("staff phone as text")
            << rewritten<HrmUserModel>(R"({"phone":"9847011122"})") << u"error phone"_s;
        QTest::newRow("staff phone2 with fraction")
            << rewritten<HrmUserModel>(R"({"phone2":98.5})") << u"error phone2"_s;
        QTest::newRow("staff pin code as text")
            << rewritten<HrmUserModel>(R"({"permanentAddress":{"pinCode":"673001"}})")
            << u"error permanentAddress.pinCode"_s;
        QTest::newRow("staff shift as id")
            << rewritten<HrmUserModel>(R"({"shift":"s1"})") << u"error shift"_s;
        QTest::newRow("staff account as id")
            << rewritten<HrmUserModel>(R"({"salaryAccount":"a1"})") << u"error salaryAccount"_s;
        QTest::newRow("staff document file as id")
            << rewritten<HrmUserModel>(R"({"attachments":[{"file":"f1"}]})")
            << u"error attachments[0].file"_s;

        QTest::newRow("punch without date")
            << rewritten<HrmAttendancePunchModel>(R"({"type":"In"})") << u"error date"_s;
        QTest::newRow("punch date not a date")
            << rewritten<HrmAttendancePunchModel>(R"({"date":"today"})") << u"error date"_s;
        QTest::newRow("day with a punch without date")
            << rewritten<HrmAttendanceModel>(R"({"punchLines":[{"type":"In"}]})")
            << u"error punchLines[0].date"_s;
        QTest::newRow("day user as id")
            << rewritten<HrmAttendanceModel>(R"({"user":"u1"})") << u"error user"_s;
        QTest::newRow("day shift as id")
            << rewritten<HrmAttendanceModel>(R"({"shift":"s1"})") << u"error shift"_s;
        QTest::newRow("project line project as id")
            << rewritten<HrmAttendanceModel>(R"({"projectLines":[{"project":"p1"}]})")
            << u"error projectLines[0].project"_s;
        QTest::newRow("employees 2.5")
            << rewritten<hrm_attendance_model::WorkForceLine>(R"({"noOfEmployees":2.5})")
            << u"error noOfEmployees"_s;

        QTest::newRow("portal salary 1500.0")
            << rewritten<MyPortalDashboardDataModel>(R"({"totalSalary":1500.0})")
            << u"error totalSalary"_s;
        QTest::newRow("portal flag as text")
            << rewritten<MyPortalDashboardDataModel>(R"({"isBreakDisabled":"true"})")
            << u"error isBreakDisabled"_s;
    }
    void readFails()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, expected);
        QCOMPARE(outcome, expected);
    }

    // The task's, the punch's and the dashboard's dates are shown in local time and written back
    // without a zone; the same instant.
    void localDates_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("task deadline") << flatValueOf(
            rewritten<TaskModel>(R"({"deadline":"2024-03-10T12:30:00.000Z"})"), u"deadline"_s);
        QTest::newRow("punch date") << flatValueOf(
            rewritten<HrmAttendancePunchModel>(R"({"date":"2024-03-10T12:30:00Z"})"), u"date"_s);
        QTest::newRow("portal punch-in") << flatValueOf(
            rewritten<MyPortalDashboardDataModel>(R"({"punchInTime":"2024-03-10T12:30:00.000Z"})"),
            u"punchInTime"_s);
    }
    void localDates()
    {
        QFETCH(QString, value);
        QVERIFY2(!value.endsWith(u"Z\""_s), qPrintable(value));
        QCOMPARE(utcOfLocalText(value), QDateTime(QDate(2024, 3, 10), QTime(12, 30), Qt::UTC));
    }

    // The board reads to the full depth: a stage's tasks hold their own stage, and so on.
    void boardReadsInDepth()
    {
        const std::string stage = record_test::fixture(at(u"task_stage.json"));
        const QList<TaskStageModel> board =
            task_stage_model::stageModelsFromJson("[" + stage + "]");
        QCOMPARE(board.size(), 1);
        const TaskModel &task = board.first().taskLines.first();
        QCOMPARE(task.parentStage->name, std::optional(u"In progress"_s));
        QCOMPARE(task.parentTask->title, std::optional(u"Wedding catering"_s));
        QCOMPARE(task.history->as_array().size(), std::size_t(1));
        QCOMPARE(codec::listToJson(board), "[" + record_test::compact(stage) + "]");

        const std::string one = record_test::fixture(at(u"task.json"));
        QCOMPARE(taskModelFromJson(one), taskModelsFromJson("[" + one + "]").value(0));
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, taskModelFromJson("[]"));
    }

    // The staff screen edits its own copy, made by writing the record and reading it back.
    void staffCopyReadsBack()
    {
        const HrmUserModel staff = hrmUserModelFromJson(record_test::fixture(at(u"hrm_user.json")));
        QCOMPARE(hrmUserModelFromJson(codec::encode(codec::write(staff))), staff);
        QCOMPARE(staff.locations, QList<QString>{u"6650a1000000000000000101"_s});
        QCOMPARE(hrmUserModelsFromJson("[{},{}]").size(), 2);
        QCOMPARE(hrmDepartmentModelFromJson(R"([{"name":"Kitchen"}])").value(0).name,
                 std::optional(u"Kitchen"_s));
        QCOMPARE(hrmShiftModelFromJson(R"([{"rates":[]},{}])").size(), 2);
    }

    // A punch without a date fails the whole page of days that holds it.
    void punchWithoutDateFailsPage()
    {
        const std::string day = record_test::fixture(at(u"hrm_attendance.json"));
        QCOMPARE(hrmAttendanceModelFromJson("[" + day + "," + day + "]").size(), 2);
        QVERIFY_THROWS_EXCEPTION(
            codec::ReadError,
            hrmAttendanceModelFromJson("[" + day + R"(,{"punchLines":[{"type":"Out"}]}])"));
        QCOMPARE(
            hrmAttendancePunchModelFromJson("[" + record_test::fixture(at(u"hrm_punch.json")) + "]")
                .value(0)
                .userData->firstName,
            std::optional(u"Meera"_s));
    }
};

ORVANE_TEST_GUILESS_MAIN(TstTaskHrRecords)
#include "tst_task_hr_records.moc"

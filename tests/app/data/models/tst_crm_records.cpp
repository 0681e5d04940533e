// The CRM records and the history entries they share with the job sheet: every record against
// its recorded fixture (byte for byte), and the rules that set these records apart.

#include "app/data/models/crm_dashboard_model.h"
#include "app/data/models/reminder_model.h"
#include "app/data/models/repair_log_model.h"
#include "app/data/models/stage_item_model.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using record_test::at;
using record_test::codecOf;
using record_test::rewritten;
using record_test::written;

namespace {

const QList<record_test::RecordCase> crmCases{
    {u"repair log change"_s, codecOf<repair_log_model::Change>(), at(u"repair_log_change.json")},
    {u"repair log"_s, codecOf<RepairLogModel>(), at(u"repair_log.json")},
    {u"data line"_s, codecOf<stage_item_model::DataLine>(), at(u"data_line.json")},
    {u"stage change"_s, codecOf<stage_item_model::StageChangeLog>(), at(u"stage_change_log.json")},
    {u"follow-up log"_s, codecOf<CrmFollowUpLogModel>(), at(u"crm_follow_up_log.json")},
    {u"note"_s, codecOf<CrmNoteModel>(), at(u"crm_note.json")},
    {u"contact"_s, codecOf<CrmContactModel>(), at(u"crm_contact.json")},
    {u"participant"_s, codecOf<meeting_model::Participants>(), at(u"meeting_participant.json")},
    {u"meeting"_s, codecOf<MeetingModel>(), at(u"meeting.json")},
    {u"stage"_s, codecOf<StageModel>(), at(u"crm_stage.json")},
    {u"pipeline"_s, codecOf<PipeLineModel>(), at(u"pipeline.json")},
    {u"lead"_s, codecOf<StageItemModel>(), at(u"lead.json")},
    {u"recurrence"_s, codecOf<reminder_model::Recurrence>(), at(u"recurrence.json")},
    {u"reminder"_s, codecOf<ReminderModel>(), at(u"reminder.json")},
    {u"dashboard"_s, codecOf<CrmDashboardModel>(), at(u"crm_dashboard.json")},
};

const QString emptyLead =
    uR"({"_id":"x","name":null,"parent":"","sortIndex":null,"tags":[],"contact":null,)"
    uR"("staff":null,"parentPipeLine":null,"createdAt":null,"dataLines":[],"notes":[],)"
    uR"("callLogs":[],"activityLogs":[],"pipeLineStages":[],"meetings":[],)"
    uR"("stageChangeLogs":[],"logs":[],"addedBy":null})"_s;

const QString emptyContact =
    uR"({"_id":"c1","uId":null,"business":null,"firstName":null,"lastName":null,)"
    uR"("company":null,"email":null,"phone":null,"dataLines":[],"addedBy":null,)"
    uR"("createdAt":null,"tags":[],"notes":[],"stageItems":[],"logs":[],"callLogs":[],)"
    uR"("meetings":[]})"_s;

} // namespace

class TstCrmRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixtureWrittenBack_data() { record_test::addFixtureRows(crmCases); }
    void fixtureWrittenBack() { record_test::checkFixtureWrittenBack(); }
    void wrongTypeFails_data() { record_test::addWrongTypeRows(crmCases); }
    void wrongTypeFails() { record_test::checkWrongTypeFails(); }
    void nullReadsAsAbsent_data() { record_test::addNullKeyRows(crmCases); }
    void nullReadsAsAbsent() { record_test::checkNullReadsAsAbsent(); }

    // Every written fixture is JSON that Node.js parses as it is.
    void writtenBodiesParseInNode() { record_test::checkBodiesParseInNode(crmCases); }

    void exactBodies_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        QTest::newRow("lead in no stage: 18 keys, nine empty lists")
            << rewritten<StageItemModel>(R"({"_id":"x","parent":""})") << u"ok "_s + emptyLead;
        QTest::newRow("lead creator as a bare id is written as null")
            << rewritten<StageItemModel>(R"({"_id":"x","parent":"","addedBy":"U7"})")
            << u"ok "_s + emptyLead;
        QTest::newRow("lead stage object is not written back")
            << rewritten<StageItemModel>(
                   R"({"_id":"x","parent":"","parentStage":{"_id":"s1","name":"Open"}})")
            << u"ok "_s + emptyLead;
        QTest::newRow("pipeline without lists writes five empty lists")
            << rewritten<PipeLineModel>(R"({"_id":"p1","createdAt":"2024-01-05T10:00:00"})")
            << uR"(ok {"business":null,"location":null,"name":null,"pluralName":null,)"
               uR"("singularName":null,"icon":null,"isActive":null,"isLeadSourceRequired":null,)"
               uR"("allowedRoles":[],"allowedUsers":[],"stageLines":[],"additionalFormLines":[],)"
               uR"("generalFormLines":[],"_id":"p1","createdAt":"2024-01-05T10:00:00.000",)"
               uR"("updatedAt":null,"__v":null})"_s;
        QTest::newRow("pipeline UTC date kept")
            << rewritten<PipeLineModel>(R"({"createdAt":"2024-01-05T10:00:00.000Z"})")
                   .section(u"\"createdAt\":"_s, 1)
                   .section(u',', 0, 0)
            << uR"("2024-01-05T10:00:00.000Z")"_s;
        QTest::newRow("contact company holding only an id: all 17 keys")
            << rewritten<CrmContactModel>(R"({"_id":"c0","company":{"_id":"c1"}})")
                   .section(u"\"company\":"_s, 1)
                   .left(emptyContact.size())
            << emptyContact;
        QTest::newRow("contact phone of ten digits")
            << rewritten<CrmContactModel>(R"({"phone":9876543210})")
                   .section(u"\"phone\":"_s, 1)
                   .section(u',', 0, 0)
            << u"9876543210"_s;
        QTest::newRow("stage without leads")
            << rewritten<StageModel>(R"({"sortIndex":3})")
            << uR"(ok {"parent":null,"name":null,"type":null,"color":null,"sortIndex":3,)"
               uR"("_id":null,"stageItemLines":[]})"_s;
        QTest::newRow("follow-up log with its author: 11 keys")
            << rewritten<CrmFollowUpLogModel>(R"({"_id":"f1","addedBy":{}})")
            << uR"(ok {"_id":"f1","location":null,"addedBy":)"_s + written(UserModel()) +
                   uR"(,"customer":null,"refType":null,"refId":null,"type":null,"date":null,)"
                   uR"("outcome":null,"direction":null,"description":null})"_s;
        QTest::newRow("meeting duration 30 is a decimal")
            << rewritten<MeetingModel>(R"({"meetingDuration":30})")
                   .section(u"\"meetingDuration\":"_s, 1)
                   .section(u',', 0, 0)
            << u"30.0"_s;
        QTest::newRow("meeting without lists")
            << rewritten<MeetingModel>(R"({"meetingStartTime":"2024-02-01T09:00:00.000Z"})")
            << uR"(ok {"_id":null,"location":null,"business":null,"refType":null,"refId":null,)"
               uR"("date":null,"addedBy":null,"meetingType":null,"tags":[],"subject":null,)"
               uR"("description":null,"meetingLink":null,"meetingId":null,)"
               uR"("meetingPassword":null,"meetingStartTime":"2024-02-01T09:00:00.000Z",)"
               uR"("meetingEndTime":null,"meetingDuration":null,"meetingStatus":null,)"
               uR"("organizer":null,"participants":[],"attachments":[]})"_s;
        QTest::newRow("participant who is a user")
            << rewritten<meeting_model::Participants>(R"({"type":"user","user":{}})")
                   .section(u"}"_s, 1)
            << uR"(,"crmContact":null,"customer":null})"_s;
        QTest::newRow("reminder notice of 15 minutes is a decimal")
            << rewritten<ReminderModel>(R"({"notifyBefore":15})")
            << uR"(ok {"_id":null,"toUsers":[],"title":null,"description":null,"refId":null,)"
               uR"("refType":null,"date":null,"notifyBefore":15.0,"isRecurring":null,)"
               uR"("recurrence":null,"status":null,"addedBy":null})"_s;
        QTest::newRow("dashboard holding only its lead count")
            << rewritten<CrmDashboardModel>(R"({"totalLeads":12})")
            << uR"(ok {"totalContacts":null,"totalPipeLines":null,"totalLeads":12,)"
               uR"("totalClosedWonLeads":null,"recentLeads":[],"recentContacts":[],)"
               uR"("totalClosedLostLeads":null,"totalOpenLeads":null})"_s;
        QTest::newRow("lead source holding only a title")
            << rewritten<LeadSourceModel>(R"({"title":"Web"})")
            << uR"(ok {"_id":null,"title":"Web","description":null,"logo":null})"_s;
        // Written back, the entry keeps its id: a whole-record save of the job sheet or lead
        // that holds it must not strip the history's ids.
        QTest::newRow("repair log keeps its id, null lists go out empty")
            << rewritten<RepairLogModel>(R"({"_id":"r1","changes":null,"attachments":null})")
            << uR"(ok {"date":null,"user":null,"title":null,"description":null,"status":null,)"
               uR"("type":null,"subTitle":null,"changes":[],"attachments":[],"_id":"r1"})"_s;
        QTest::newRow("change holding only its field name")
            << rewritten<repair_log_model::Change>(R"({"fieldName":"status"})")
            << uR"(ok {"fieldName":"status","oldValue":null,"newValue":null,"type":null,)"
               uR"("isObjectId":null,"oldRefId":null,"newRefId":null})"_s;
        QTest::newRow("data line without lead source")
            << rewritten<stage_item_model::DataLine>(R"({"key":"Budget"})")
            << uR"(ok {"_id":null,"customFieldId":null,"customFieldType":null,"key":"Budget",)"
               uR"("value":null,"group":null,"sortIndex":null,"leadSource":null,"template":null})"_s;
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

        QTest::newRow("lead without stage")
            << rewritten<StageItemModel>(R"({"_id":"x"})") << u"error parent"_s;
        QTest::newRow("lead stage null")
            << rewritten<StageItemModel>(R"({"_id":"x","parent":null})") << u"error parent"_s;
        QTest::newRow("lead sort index 2.0")
            << rewritten<StageItemModel>(R"({"parent":"s","sortIndex":2.0})")
            << u"error sortIndex"_s;
        QTest::newRow("lead creator as a number")
            << rewritten<StageItemModel>(R"({"parent":"s","addedBy":7})") << u"error addedBy"_s;
        QTest::newRow("lead staff as an id")
            << rewritten<StageItemModel>(R"({"parent":"s","staff":"U7"})") << u"error staff"_s;
        QTest::newRow("pipeline active as 1")
            << rewritten<PipeLineModel>(R"({"isActive":1})") << u"error isActive"_s;
        QTest::newRow("pipeline stage holding a lead without stage")
            << rewritten<PipeLineModel>(R"({"stageLines":[{"stageItemLines":[{"_id":"x"}]}]})")
            << u"error stageLines[0].stageItemLines[0].parent"_s;
        QTest::newRow("contact phone as text")
            << rewritten<CrmContactModel>(R"({"phone":"9876543210"})") << u"error phone"_s;
        QTest::newRow("contact phone 98.0")
            << rewritten<CrmContactModel>(R"({"phone":98.0})") << u"error phone"_s;
        QTest::newRow("contact creator as an id")
            << rewritten<CrmContactModel>(R"({"addedBy":"U7"})") << u"error addedBy"_s;
        QTest::newRow("follow-up log without author")
            << rewritten<CrmFollowUpLogModel>(R"({"_id":"f1"})") << u"error addedBy"_s;
        QTest::newRow("follow-up log with null author")
            << rewritten<CrmFollowUpLogModel>(R"({"_id":"f1","addedBy":null})")
            << u"error addedBy"_s;
        QTest::newRow("lead holding a follow-up log without author")
            << rewritten<StageItemModel>(R"({"parent":"s","callLogs":[{"_id":"f1"}]})")
            << u"error callLogs[0].addedBy"_s;
        QTest::newRow("note holding a lead without stage")
            << rewritten<CrmNoteModel>(R"({"parentStage":{"_id":"x"}})")
            << u"error parentStage.parent"_s;
        QTest::newRow("meeting duration as text")
            << rewritten<MeetingModel>(R"({"meetingDuration":"30"})") << u"error meetingDuration"_s;
        QTest::newRow("recurrence interval 2.5")
            << rewritten<ReminderModel>(R"({"recurrence":{"interval":2.5}})")
            << u"error recurrence.interval"_s;
        QTest::newRow("reminder notice as text")
            << rewritten<ReminderModel>(R"({"notifyBefore":"15"})") << u"error notifyBefore"_s;
        QTest::newRow("dashboard lead count 12.0")
            << rewritten<CrmDashboardModel>(R"({"totalLeads":12.0})") << u"error totalLeads"_s;
        QTest::newRow("dashboard recent lead without stage")
            << rewritten<CrmDashboardModel>(R"({"recentLeads":[{"_id":"x"}]})")
            << u"error recentLeads[0].parent"_s;
        QTest::newRow("repair log user as an id")
            << rewritten<RepairLogModel>(R"({"user":"U7"})") << u"error user"_s;
    }
    void readFails()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, expected);
        QCOMPARE(outcome, expected);
    }

    // A follow-up made in code has no author and still goes out, with null there.
    void followUpMadeInCode()
    {
        CrmFollowUpLogModel call;
        call.type = u"call"_s;
        QVERIFY(written(call).contains(u"\"addedBy\":null"_s));
    }

    // Dates read as local come back without a zone; the same instant either way.
    void localDates()
    {
        const auto lead = StageItemModel::fromJson(
            codec::parseObject(R"({"parent":"","createdAt":"2024-01-05T10:00:00.000Z"})"));
        const QString text = written(lead).section(u"\"createdAt\":\""_s, 1).section(u'"', 0, 0);
        QVERIFY(!text.endsWith(u'Z'));
        QCOMPARE(QDateTime::fromString(text, Qt::ISODateWithMs).toUTC(),
                 QDateTime(QDate(2024, 1, 5), QTime(10, 0), Qt::UTC));
    }

    // Boxed records copy deeply: a change to the copy leaves the original alone.
    void boxedRecordsCopyDeeply()
    {
        CrmContactModel contact = CrmContactModel::fromJson(
            codec::parseObject(R"({"_id":"c0","company":{"_id":"c1","company":{"_id":"c2"}}})"));
        CrmContactModel copy = contact;
        copy.company->company->id = u"changed"_s;
        QCOMPARE(contact.company->company->id, std::optional(u"c2"_s));
        QVERIFY(!(copy == contact));

        CrmNoteModel note =
            CrmNoteModel::fromJson(codec::parseObject(R"({"parentStage":{"parent":"s1"}})"));
        CrmNoteModel other = note;
        other.parentStage->parent = u"s2"_s;
        QCOMPARE(note.parentStage->parent, u"s1"_s);
    }

    // A lead as the live socket sends it after an edit: populated users, contact and history.
    void liveLeadPayload()
    {
        const std::string doc = record_test::fixture(at(u"lead.json"));
        const boost::json::object event{
            {"collection", "CRMStageItem"}, {"type", "docUpdated"}, {"doc", codec::parse(doc)}};
        const StageItemModel lead = StageItemModel::fromJson(event.at("doc").as_object());
        QCOMPARE(lead.id, std::optional(u"65e1a0000000000000000b01"_s));
        QCOMPARE(lead.parent, u"65e1a0000000000000000902"_s);
        QVERIFY(lead.staff && lead.staff->id);
        QCOMPARE(lead.logs.value(0).id, std::optional(u"65e1a0000000000000000701"_s));
        QCOMPARE(stageItemModelsFromJson("[" + doc + "]").value(0), lead);
        QCOMPARE(stageItemModelFromJson(stageItemModelToJson(lead)), lead);
    }
};

ORVANE_TEST_GUILESS_MAIN(TstCrmRecords)
#include "tst_crm_records.moc"

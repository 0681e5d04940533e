// The call-log panel of a job sheet on its own: its opening in add and edit mode, its refusals
// before anything is sent, the body the CRM reads (keys in order, the moment in local time) and
// the right an invoiced sheet asks for.
#include "../repair_status/repair_test_support.h"
#include "app/helpers/repair_helper/repair_call_logs.h"
#include "app/modules/repair_devices/repair_devices_screens.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

JobSheetModel callSheet(bool invoiced = false, bool numbered = true)
{
    JobSheetModel sheet;
    sheet.id = u"j1"_s;
    if (numbered)
        sheet.jobSheetNo = u"JS-7"_s;
    AccountModel customer;
    customer.id = u"a1"_s;
    customer.name = u"Ravi"_s;
    sheet.customer = customer;
    sheet.isInvoiced = invoiced;
    return sheet;
}

CrmFollowUpLogModel listedLog()
{
    CrmFollowUpLogModel log;
    log.id = u"l9"_s;
    log.direction = u"Outgoing"_s;
    log.outcome = u"Busy"_s;
    log.description = u"Asked for the part"_s;
    log.date = DateTimeValue::local(QDateTime(QDate(2026, 3, 4), QTime(9, 5)));
    return log;
}

RepairCallLogsController *panelController(CustomDialogue *dialog)
{
    return dialog ? dialog->findChild<RepairCallLogsController *>() : nullptr;
}

// A hand-typed text as the field's editor leaves it: no value, the text kept as not reading.
template<typename Field>
void typedUnread(Field &field, const QString &text)
{
    field = {};
    field.setEntryInvalid(true, text);
}

void save(CustomDialogue *dialog)
{
    QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
}

} // namespace

class TstRepairCallLogs : public QObject
{
    Q_OBJECT

    repair_test::Session m_s;

private Q_SLOTS:
    void initTestCase() { registerRepairDevicesScreens(); }
    void init()
    {
        QVERIFY(m_s.start());
        m_s.server().onJson(u"POST"_s, u"crm/followups/logs/create"_s, 200, R"({"success":true})");
        m_s.server().onJson(u"PATCH"_s, u"crm/followups/logs/update/l9"_s, 200,
                            R"({"success":true})");
        m_s.server().clearRequests();
        m_s.toasts().clear();
    }
    void cleanup() { m_s.stop(); }

    // The route of its own offers no form.
    void placeholderRoute()
    {
        PageStack::push(routes::repairCallLogs);
        QTRY_VERIFY(look_test::shownTexts(m_s.navigator.get())
                        .contains(u"RepairCallLogsView is working"_s));
    }

    void titles_data()
    {
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("title");
        QTest::newRow("add") << true << false << u"Add Follow Up Log #JS-7"_s;
        QTest::newRow("no number") << false << false << u"Add Follow Up Log #"_s;
        QTest::newRow("edit") << true << true << u"Edit Follow Up Log #JS-7"_s;
    }
    void titles()
    {
        QFETCH(bool, numbered);
        QFETCH(bool, edit);
        QFETCH(QString, title);
        CustomDialogue *dialog = showAddCallLogDialog(
            callSheet(false, numbered), edit ? std::optional(listedLog()) : std::nullopt,
            m_s.navigator.get());
        QVERIFY(dialog);
        QVERIFY(look_test::shownTexts(dialog).contains(title));
    }

    // A new log: today, now, "Incoming", no outcome; refused without an outcome; sent with the
    // keys in order and the time picked as 9:5 sent as 09:05 local.
    void addLog()
    {
        const QDateTime before = QDateTime::currentDateTime();
        CustomDialogue *dialog =
            showAddCallLogDialog(callSheet(), std::nullopt, m_s.navigator.get());
        RepairCallLogsController *c = panelController(dialog);
        QVERIFY(c);
        QCOMPARE(c->dateText(), before.date());
        QVERIFY(c->timeText().isValid());
        QCOMPARE(c->timeText().second(), 0);
        QCOMPARE(c->direction(), u"Incoming"_s);
        QCOMPARE(dialog->findChild<SegmentedControlWithActions *>(u"callType"_s)->selectedIndex(),
                 0);
        QCOMPARE(c->outcome(), QString());
        QCOMPARE(c->customerNameText(), u"Ravi"_s);
        save(dialog);
        QTRY_VERIFY(m_s.toasts().contains(
            AlertType::error, u"Please Select Date, Time, Call Type and Call Outcome"_s));
        QVERIFY(m_s.server().requests().isEmpty());

        c->outcome = u"Answered"_s;
        // As the calendar and the clock pick them.
        c->dateText = QDate(2026, 3, 4);
        c->timeText = QTime(9, 5);
        c->descriptionText = u"Ready Friday"_s;
        save(dialog);
        QTRY_COMPARE(m_s.requestsTo(u"POST"_s, u"crm/followups/logs/create"_s).size(), 1);
        const QByteArray body =
            m_s.requestsTo(u"POST"_s, u"crm/followups/logs/create"_s).first().body;
        const QStringList keys{u"_id"_s,     u"location"_s,  u"addedBy"_s,    u"customer"_s,
                               u"refType"_s, u"refId"_s,     u"type"_s,       u"date"_s,
                               u"outcome"_s, u"direction"_s, u"description"_s};
        qsizetype at = 0;
        for (const QString &key : keys) {
            const qsizetype found = body.indexOf(QString(u'"' + key + u"\":"_s).toUtf8(), at);
            QVERIFY2(found >= at, qPrintable(key + u" in "_s + QString::fromUtf8(body)));
            at = found;
        }
        QVERIFY(body.startsWith(R"({"_id":null,)"));
        QVERIFY(body.contains(R"("refType":"JobSheet","refId":"j1","type":"call",)"));
        QVERIFY(body.contains("\"date\":\"2026-03-04T09:05:00"));
        QVERIFY(body.contains(R"("outcome":"Answered","direction":"Incoming",)"));
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(m_s.toasts().contains(AlertType::success, u"Call Log Added Successfully"_s));
    }

    // A listed log opens with its choices and date, and saving updates that log.
    void editLog()
    {
        CustomDialogue *dialog =
            showAddCallLogDialog(callSheet(), listedLog(), m_s.navigator.get());
        RepairCallLogsController *c = panelController(dialog);
        QCOMPARE(c->direction(), u"Outgoing"_s);
        QCOMPARE(c->outcome(), u"Busy"_s);
        QCOMPARE(c->dateText(), QDate(2026, 3, 4));
        QCOMPARE(c->timeText(), QTime(9, 5));
        // The segments show the log's call type, and a tap on the other changes it.
        auto *segments = dialog->findChild<SegmentedControlWithActions *>(u"callType"_s);
        QVERIFY(segments);
        QCOMPARE(segments->selectedIndex(), 1);
        QTest::mouseClick(segments, Qt::LeftButton, {}, segments->segmentRect(0).center());
        QCOMPARE(c->direction(), u"Incoming"_s);
        QCOMPARE(segments->selectedIndex(), 0);
        save(dialog);
        QTRY_COMPARE(m_s.requestsTo(u"PATCH"_s, u"crm/followups/logs/update/l9"_s).size(), 1);
        QVERIFY(m_s.requestsTo(u"PATCH"_s, u"crm/followups/logs/update/l9"_s)
                    .first()
                    .body.contains(R"("refType":"JobSheet","refId":"j1","type":"call",)"));
        QVERIFY(m_s.requestsTo(u"PATCH"_s, u"crm/followups/logs/update/l9"_s)
                    .first()
                    .body.contains(R"("outcome":"Busy","direction":"Incoming",)"));
        QTRY_VERIFY(m_s.toasts().contains(AlertType::success, u"Call Log Updated Successfully"_s));
        // The next opening is a new log again.
        CustomDialogue *next = showAddCallLogDialog(callSheet(), std::nullopt, m_s.navigator.get());
        QVERIFY(!panelController(next)->isEdit());
    }

    // An administrator logs a call of an invoiced sheet; a save the server refuses keeps the
    // panel and what was entered.
    void invoicedByAdministrator()
    {
        m_s.server().onJson(u"POST"_s, u"crm/followups/logs/create"_s, 200,
                            R"({"success":false,"response":"Try later"})");
        CustomDialogue *dialog =
            showAddCallLogDialog(callSheet(true), std::nullopt, m_s.navigator.get());
        RepairCallLogsController *c = panelController(dialog);
        c->outcome = u"Failed"_s;
        save(dialog);
        QTRY_COMPARE(m_s.requestsTo(u"POST"_s, u"crm/followups/logs/create"_s).size(), 1);
        QTest::qWait(30);
        QCOMPARE(CustomDialogue::topmost(), dialog);
        QCOMPARE(c->outcome(), u"Failed"_s);
        QVERIFY(!m_s.toasts().contains(AlertType::success, u"Call Log Added Successfully"_s));
    }

    // What is refused before anything is sent: an unreadable date or time, named; an invoiced
    // sheet without "Modify Completed JobSheet"; a refused save keeps the panel.
    void refusals_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("invoiced");
        QTest::addColumn<QString>("told");
        QTest::newRow("date") << u"31-02-2026"_s << u"10:00"_s << false << u"Date"_s;
        QTest::newRow("time") << u"04-03-2026"_s << u"25:00"_s << false << u"Time"_s;
        QTest::newRow("invoiced") << u"04-03-2026"_s << u"10:00"_s << true
                                  << u"You Are Not Authorized For This"_s;
    }
    void refusals()
    {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(bool, invoiced);
        QFETCH(QString, told);
        m_s.fixture->signInAs({u"View JobSheet"_s});
        CustomDialogue *dialog =
            showAddCallLogDialog(callSheet(invoiced), std::nullopt, m_s.navigator.get());
        RepairCallLogsController *c = panelController(dialog);
        c->outcome = u"Busy"_s;
        if (QDate::fromString(date, u"dd-MM-yyyy"_s).isValid())
            c->dateText = QDate::fromString(date, u"dd-MM-yyyy"_s);
        else
            typedUnread(c->dateText, date);
        if (QTime::fromString(time, u"HH:mm"_s).isValid())
            c->timeText = QTime::fromString(time, u"HH:mm"_s);
        else
            typedUnread(c->timeText, time);
        save(dialog);
        QTRY_VERIFY(!m_s.toasts().texts().isEmpty());
        QVERIFY2(m_s.toasts().texts().join(u'|').contains(told),
                 qPrintable(m_s.toasts().texts().join(u'|')));
        QTest::qWait(30);
        QVERIFY(m_s.requestsTo(u"POST"_s, u"crm/followups/logs/create"_s).isEmpty());
        QCOMPARE(CustomDialogue::topmost(), dialog);
    }
};

ORVANE_TEST_MAIN(TstRepairCallLogs)
#include "tst_repair_call_logs.moc"

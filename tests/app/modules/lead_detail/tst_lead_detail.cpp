// The lead's page against the fake server: what it asks and shows of the lead (contact, tags,
// last activity, the general and additional fields), the leads' rights, the stage bar's moves
// and the phone's copy.
#include "app/core/container.h"
#include "app/helpers/custom_media_widget.h"
#include "app/modules/lead_detail/controllers/add_reminder_controller.h"
#include "app/modules/lead_detail/controllers/crm_call_log_controller.h"
#include "app/modules/lead_detail/controllers/crm_note_controller.h"
#include "app/modules/lead_detail/controllers/lead_detail_controller.h"
#include "app/modules/lead_detail/controllers/meeting_controller.h"
#include "app/modules/lead_detail/lead_detail_screens.h"
#include "app/modules/lead_detail/views/call_log_dialog.h"
#include "app/modules/lead_detail/views/lead_detail_view.h"
#include "app/modules/lead_detail/views/lead_tabs.h"
#include "app/modules/lead_detail/views/meeting_dialog.h"
#include "app/modules/lead_detail/views/note_dialog.h"
#include "app/modules/lead_detail/views/reminder_dialog.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/crm.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_stepper.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/removable_chips.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/view_pills.h"
#include "support/found.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <boost/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A lead in the second of three stages, with a contact, two tags, a lead source known by its
// title and one that is not, a general field without a value, an additional field and one of
// neither group.
const QByteArray leadReply =
    R"({"success":true,"data":{"_id":"L1","name":"Big order","parent":"S2",)"
    R"("parentStage":{"_id":"S2","name":"Talking"},)"
    R"("parentPipeLine":{"_id":"P1","name":"Sales","singularName":"Lead"},)"
    R"("pipeLineStages":[{"_id":"S1","name":"New"},{"_id":"S2","name":"Talking"},)"
    R"({"_id":"S3","name":"Won"}],)"
    R"("tags":["hot","vip"],)"
    R"("contact":{"_id":"C1","firstName":"Asha","lastName":"Rao","email":"asha@example.com",)"
    R"("phone":9876543210},)"
    R"("activityLogs":[{"date":"2025-01-04T09:00:00"},{"date":"2025-01-05T15:04:00"}],)"
    R"("dataLines":[)"
    R"({"customFieldId":"F1","key":"Budget","value":"5000","group":"general"},)"
    R"({"customFieldId":"F2","key":"Source","value":"LS1","group":"general",)"
    R"("template":"Lead Sources","leadSource":{"_id":"LS1","title":"Walk-in"}},)"
    R"({"customFieldId":"F3","key":"Old source","value":"gone","group":"general",)"
    R"("template":"Lead Sources"},)"
    R"({"customFieldId":"F4","key":"Due","group":"general"},)"
    R"({"customFieldId":"F5","key":"Notes","value":"call after 5","group":"additional"},)"
    R"({"customFieldId":"F6","key":"Hidden","value":"x","group":"other"}]}})";

// The lead's history: activity of today (two), yesterday and one undated; a note; two calls of
// one day; a video meeting of 150 minutes with its ways in.
QByteArray historyReply()
{
    QByteArray history =
        R"(,"logs":[{"title":"Older","date":"YESTERDAY"},)"
        R"({"title":"Stage moved","status":"Talking","date":"TODAY10"},)"
        R"({"title":"Undated"},{"title":"Created","date":"TODAY09","changes":[)"
        R"({"fieldName":"Lead Source","type":"Updated","oldValue":"LS9","newValue":"LS8"}]}],)"
        R"("notes":[{"_id":"N1","title":"First call","description":"Wants 20 units",)"
        R"("addedBy":{"_id":"U1","name":"Ravi"},"date":"2025-01-05T10:00:00"}],)"
        R"("callLogs":[{"_id":"CL1","direction":"Incoming","outcome":"Interested",)"
        R"("addedBy":{"_id":"U1","name":"Ravi"},"date":"2025-01-05T10:00:00"},)"
        R"({"_id":"CL2","direction":"Outgoing","outcome":"No answer","addedBy":{"_id":"U1","name":"Ravi"},)"
        R"("date":"2025-01-05T12:00:00"}],)"
        R"("meetings":[{"_id":"M1","subject":"Demo","meetingType":"Video Call",)"
        R"("meetingDuration":150,"meetingId":"abc-123","meetingStatus":"Scheduled",)"
        R"("refType":"CRM","date":"2025-01-06T11:00:00"}]}})";
    // Times of the day fixed, so that no entry crosses midnight while the test runs.
    const QDate today = QDate::currentDate();
    const auto at = [](QDate day, int hour) {
        return QDateTime(day, QTime(hour, 0)).toString(u"yyyy-MM-ddTHH:mm:ss"_s).toUtf8();
    };
    history.replace("YESTERDAY", at(today.addDays(-1), 12));
    history.replace("TODAY10", at(today, 10));
    history.replace("TODAY09", at(today, 9));
    QByteArray lead = leadReply;
    lead.chop(2);
    return lead + history;
}

// The bytes of one multipart form field, as the server receives them.
QByteArray noteFormPart(const QByteArray &body, const QByteArray &name)
{
    const qsizetype named = body.indexOf(QByteArray("name=\"" + name + "\""));
    if (named < 0)
        return {};
    const qsizetype start = body.indexOf("\r\n\r\n", named) + 4;
    const qsizetype end = body.indexOf("\r\n--", start);
    return body.mid(start, end - start);
}

QByteArray noteSha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

class TstLeadDetail : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;

    QList<FakeServer::Request> loads() const
    {
        return m_fixture->requestsTo(u"GET"_s, u"crm/lead/details/L1"_s);
    }
    LeadDetailView *open(QSize size = {1366, 768})
    {
        m_navigator->resize(size);
        PageStack::push(routes::leadDetail, {.id = u"L1"_s});
        LeadDetailView *page = nullptr;
        if (!QTest::qWaitFor([&] {
                page = m_navigator->findChild<LeadDetailView *>();
                return page && page->isVisible() && loads().size() == 1 &&
                       !page->fieldText(u"Lead:"_s).isEmpty();
            }))
            return nullptr;
        return page;
    }

private Q_SLOTS:
    void initTestCase() { registerLeadDetailScreens(); }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        m_fixture->server().onJson(u"GET"_s, u"crm/lead/details/L1"_s, 200, leadReply);
        m_fixture->server().onJson(u"PATCH"_s, u"crm/lead/stage/update/L1"_s, 200,
                                   R"({"success":true})");
        PermissionCheckerView::setDefaultChecker([](const QStringList &names) {
            const SessionState *session = SessionState::instance();
            return session && session->handlePermissionCheck(names);
        });
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
        m_fixture->toasts().clear();
    }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            top->reject();
        PermissionCheckerView::setDefaultChecker({});
        SessionControllers::end();
        m_navigator.reset();
        m_fixture.reset();
    }

    // The lead as the server has it: its name under the pipeline's word, tags in capitals, the
    // last activity, the contact, the general fields (a lead source by its title, one unknown
    // and an empty value "N/A"); "Additional info" switches to the additional fields. A field
    // of neither group shows nowhere.
    void theLeadIsShown()
    {
        LeadDetailView *page = open();
        QVERIFY(page);
        QCOMPARE(page->title(), u"Details"_s);
        QCOMPARE(page->fieldText(u"Lead:"_s), u"Big order"_s);
        QCOMPARE(page->fieldText(u"Tags:"_s), u"HOT, VIP"_s);
        QCOMPARE(page->fieldText(u"Last activity: "_s), u"05-01-2025 3:04 PM"_s);
        QCOMPARE(page->fieldText(u"Contact Name:"_s), u"Asha Rao"_s);
        QCOMPARE(page->fieldText(u"Contact Phone:"_s), u"9876543210"_s);
        QCOMPARE(page->fieldText(u"Contact Mail:"_s), u"asha@example.com"_s);
        QCOMPARE(page->fieldText(u"Budget:"_s), u"5000"_s);
        QCOMPARE(page->fieldText(u"Source:"_s), u"Walk-in"_s);
        QCOMPARE(page->fieldText(u"Old source:"_s), u"N/A"_s);
        QCOMPARE(page->fieldText(u"Due:"_s), u"N/A"_s);
        QVERIFY(!page->fieldLabels().contains(u"Notes:"_s));
        QVERIFY(!page->fieldLabels().contains(u"Hidden:"_s));

        auto *infoSwitch = page->findChild<ViewPills *>(u"infoSwitch"_s);
        QVERIFY(infoSwitch);
        QCOMPARE(infoSwitch->captions(), (QStringList{u"Lead info"_s, u"Additional info"_s}));
        Container::find<LeadDetailController>()->infoSection.set(1);
        QTRY_COMPARE(page->fieldText(u"Notes:"_s), u"call after 5"_s);
        QVERIFY(!page->fieldLabels().contains(u"Budget:"_s));
        QVERIFY(!page->fieldLabels().contains(u"Hidden:"_s));
        QCOMPARE(loads().size(), 1);

        // The stage bar: the pipeline's stages, the lead's own current.
        auto *bar = page->findChild<CustomStepper *>(u"stageBar"_s);
        QVERIFY(bar);
        QCOMPARE(bar->cell(2) != nullptr, true);
        QCOMPARE(Container::find<LeadDetailController>()->currentStageIndex(), 1);
    }

    // A small window: "<singular> Details", the name and the fields without the tags, the
    // last activity or the contact.
    void smallWindowTitle()
    {
        LeadDetailView *page = open({700, 900});
        QVERIFY(page);
        QTRY_COMPARE(page->title(), u"Lead Details"_s);
        QCOMPARE(page->fieldText(u"Budget:"_s), u"5000"_s);
        for (const QString &label : {u"Tags:"_s, u"Last activity: "_s, u"Contact Name:"_s})
            QVERIFY2(!page->fieldLabels().contains(label), qPrintable(label));
    }

    // Without either of the leads' rights the page is refused and nothing is asked.
    void needsTheLeadsRights_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("opens");
        QTest::newRow("all leads") << QStringList{u"Manage CRM All Leads"_s} << true;
        QTest::newRow("own leads") << QStringList{u"Manage CRM Own Leads"_s} << true;
        QTest::newRow("neither") << QStringList{u"Manage CRM Module Settings"_s} << false;
    }
    void needsTheLeadsRights()
    {
        QFETCH(QStringList, rights);
        QFETCH(bool, opens);
        m_fixture->signInAs(rights);
        PageStack::push(routes::leadDetail, {.id = u"L1"_s});
        if (opens) {
            QTRY_COMPARE(loads().size(), 1);
            QTRY_VERIFY(m_navigator->findChild<LeadDetailView *>());
            return;
        }
        QTRY_VERIFY(m_navigator->findChild<PermissionCheckerView *>());
        QTRY_VERIFY(
            look_test::shownTexts(m_navigator->currentWidget()).contains(u"Access Denied"_s));
        QVERIFY(!m_navigator->findChild<LeadDetailView *>());
        QTest::qWait(50);
        QVERIFY(loads().isEmpty());
    }

    // The stage bar: the lead's own stage is refused with nothing sent; another asks first, "No"
    // sends nothing, "Yes" sends the stage, says so and reads the lead again.
    void stageBar_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("its own stage")
            << u"S2"_s << QString() << u"Same Stage Selected, Please Select Different One"_s;
        QTest::newRow("another, No") << u"S3"_s << u"No"_s << QString();
        QTest::newRow("another, Yes") << u"S3"_s << u"Yes"_s << u"Stage Updated"_s;
    }
    void stageBar()
    {
        QFETCH(QString, stage);
        QFETCH(QString, answer);
        QFETCH(QString, toast);
        QVERIFY(open());
        auto *c = Container::find<LeadDetailController>();
        QVERIFY(c);
        m_fixture->toasts().clear();
        startTask(c->changeStageHandler(stage));
        if (!answer.isEmpty()) {
            CustomDialogue *question = nullptr;
            QTRY_VERIFY(found(question, CustomDialogue::topmost()));
            QVERIFY(look_test::shownTexts(question).contains(
                u"Are you sure you want to change stage?"_s));
            QTest::mouseClick(dialog_test::button(question, answer), Qt::LeftButton);
        }
        const auto sent = [this] {
            return m_fixture->requestsTo(u"PATCH"_s, u"crm/lead/stage/update/L1"_s);
        };
        if (answer == u"Yes"_s) {
            QTRY_COMPARE(sent().size(), 1);
            QCOMPARE(sent().first().body, QByteArray(R"({"parent":"S3"})"));
            QTRY_COMPARE(loads().size(), 2);
        } else {
            QTRY_VERIFY(!CustomDialogue::topmost());
            QTest::qWait(50);
            QVERIFY(sent().isEmpty());
            QCOMPARE(loads().size(), 1);
        }
        QCOMPARE(m_fixture->toasts().texts(), toast.isEmpty() ? QStringList() : QStringList{toast});
    }

    // A day's heading: today and yesterday by name (also across a month's and a year's end),
    // another day in full, none without a date.
    void dateLabels_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("label");
        const QDate march1(2026, 3, 1);
        QTest::newRow("today") << QDateTime(march1, QTime(23, 59)) << march1 << u"Today"_s;
        QTest::newRow("yesterday over a month's end")
            << QDateTime(QDate(2026, 2, 28), QTime(0, 1)) << march1 << u"Yesterday"_s;
        QTest::newRow("yesterday over a year's end")
            << QDateTime(QDate(2025, 12, 31), QTime(12, 0)) << QDate(2026, 1, 1) << u"Yesterday"_s;
        QTest::newRow("two days before")
            << QDateTime(QDate(2026, 2, 27), QTime(12, 0)) << march1 << u"27 February 2026"_s;
        QTest::newRow("a year before, same day")
            << QDateTime(QDate(2025, 3, 1), QTime(12, 0)) << march1 << u"01 March 2025"_s;
        QTest::newRow("none") << QDateTime() << march1 << u"N/A"_s;
    }
    void dateLabels()
    {
        QFETCH(QDateTime, when);
        QFETCH(QDate, today);
        QFETCH(QString, label);
        const std::optional<DateTimeValue> date =
            when.isValid() ? std::optional(DateTimeValue::local(when)) : std::nullopt;
        QCOMPARE(lead_tabs::getDateLabel(date, today), label);
    }

    // A change's old or new value as shown: a lead source by its title, else "N/A"; a moment
    // with a "Standard Time" zone name cut before its bracket; an absent value "N/A"; and the
    // whole line, with no "from" part for an addition.
    void activityChangeValues_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("type");
        QTest::addColumn<std::optional<QString>>("oldValue");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("line");
        const std::optional<QString> none;
        QTest::newRow("known lead source")
            << u"Lead Source"_s << u"Updated"_s << std::optional(u"LS1"_s) << u"oldValue"_s
            << u"Walk-in"_s << u"LEAD SOURCE: Updated from Walk-in to N/A"_s;
        QTest::newRow("unknown lead source id")
            << u"Lead Source"_s << u"Updated"_s << std::optional(u"LS9"_s) << u"oldValue"_s
            << u"N/A"_s << u"LEAD SOURCE: Updated from N/A to N/A"_s;
        QTest::newRow("lead source without title")
            << u"Lead Source"_s << u"Updated"_s << std::optional(u"LS2"_s) << u"oldValue"_s
            << u"N/A"_s << u"LEAD SOURCE: Updated from N/A to N/A"_s;
        QTest::newRow("standard time cut, any case")
            << u"Due"_s << u"Updated"_s
            << std::optional(u"Mon Jan 06 2025 10:00:00 GMT+0530 (India STANDARD Time)"_s)
            << u"oldValue"_s << u"Mon Jan 06 2025 10:00:00 GMT+0530 "_s
            << u"DUE: Updated from Mon Jan 06 2025 10:00:00 GMT+0530  to 5000"_s;
        QTest::newRow("absent old value") << u"Budget"_s << u"Updated"_s << none << u"oldValue"_s
                                          << u"N/A"_s << u"BUDGET: Updated from N/A to 5000"_s;
        QTest::newRow("another key")
            << u"Budget"_s << u"Updated"_s << std::optional(u"1"_s) << u"value"_s << QString()
            << u"BUDGET: Updated from 1 to 5000"_s;
        QTest::newRow("added: no from part") << u"Budget"_s << u"Added"_s << none << u"newValue"_s
                                             << u"5000"_s << u"BUDGET: Added 5000"_s;
    }
    void activityChangeValues()
    {
        QFETCH(QString, field);
        QFETCH(QString, type);
        QFETCH(std::optional<QString>, oldValue);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, line);
        LeadSourceModel walkIn;
        walkIn.id = u"LS1"_s;
        walkIn.title = u"Walk-in"_s;
        LeadSourceModel untitled;
        untitled.id = u"LS2"_s;
        const QList<LeadSourceModel> sources{walkIn, untitled};
        repair_log_model::Change change;
        change.fieldName = field;
        change.type = type;
        change.oldValue = oldValue;
        change.newValue = field == u"Lead Source"_s ? std::optional<QString>() : u"5000"_s;
        QCOMPARE(lead_tabs::getValueForActivityLog(change, key, sources), value);
        QCOMPARE(lead_tabs::changeLine(change, sources), line);
    }

    void formatDuration_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << 0 << u"0 minutes"_s;
        QTest::newRow("one minute") << 1 << u"1 minute"_s;
        QTest::newRow("under the hour") << 59 << u"59 minutes"_s;
        QTest::newRow("one hour") << 60 << u"1 hour"_s;
        QTest::newRow("hour and minute") << 61 << u"1 hour 1 minute"_s;
        QTest::newRow("two hours") << 120 << u"2 hours"_s;
        QTest::newRow("two and a half") << 150 << u"2 hours 30 minutes"_s;
    }
    void formatDuration()
    {
        QFETCH(int, minutes);
        QFETCH(QString, shown);
        QCOMPARE(LeadDetailController::formatDuration(minutes), shown);
    }

    // The history at the right of a large window: the segments and their headings; activity
    // newest first under "Today" and "Yesterday", an undated entry left out; a lead without
    // any, "No Activity Log Found"; the notes, the calls by day, a meeting's duration and its
    // ID copied. A small window has five tabs, the stage bar on Activity.
    void historyTabs()
    {
        m_fixture->server().onJson(u"GET"_s, u"crm/lead/details/L1"_s, 200, historyReply());
        LeadDetailView *page = open();
        QVERIFY2(page, qPrintable(m_fixture->toasts().texts().join(u" | "_s)));
        auto *c = Container::find<LeadDetailController>();
        auto *segments = page->findChild<SegmentedControlWithActions *>(u"leadSegments"_s);
        QVERIFY(segments);
        const auto texts = [this] {
            return look_test::shownTexts(m_navigator->findChild<LeadDetailView *>());
        };
        QTRY_VERIFY(texts().contains(u"Latest Activity"_s));
        const QStringList activity = texts();
        const qsizetype today = activity.indexOf(u"Today"_s);
        QVERIFY2(today >= 0, qPrintable(activity.join(u" | "_s)));
        const qsizetype moved = activity.indexOf(u"Stage moved"_s);
        const qsizetype created = activity.indexOf(u"Created"_s);
        const qsizetype yesterday = activity.indexOf(u"Yesterday"_s);
        QVERIFY(today < moved && moved < created && created < yesterday);
        QVERIFY(activity.indexOf(u"Older"_s) > yesterday);
        QVERIFY(!activity.contains(u"Undated"_s));
        QVERIFY2(activity.contains(u"LEAD SOURCE: Updated from N/A to N/A"_s),
                 qPrintable(activity.join(u" | "_s)));
        QVERIFY(page->findChild<CustomStepper *>(u"stageBar"_s));

        const QList<std::pair<int, QStringList>> tabs{
            {1, {u"Notes"_s, u"First call"_s, u"Wants 20 units"_s}},
            {2,
             {u"Follow Up Logs"_s, u"05 January 2025"_s, u"Incoming • Interested"_s,
              u"Outgoing • No answer"_s}},
            {3, {u"Upcoming Meetings"_s, u"Demo"_s, u"2 hours 30 minutes"_s, u"abc-123"_s}}};
        for (const auto &[segment, wanted] : tabs) {
            c->segmentIndex.set(segment);
            for (const QString &t : wanted)
                QTRY_VERIFY2(texts().contains(t), qPrintable(t + u": "_s + texts().join(u" | "_s)));
        }
        QCOMPARE(texts().count(u"05 January 2025"_s), 0);
        m_fixture->toasts().clear();
        auto *copy = m_navigator->findChild<LeadDetailView *>()->findChild<QAbstractButton *>(
            u"copyMeetingId"_s);
        QVERIFY(copy);
        copy->click();
        QCOMPARE(QApplication::clipboard()->text(), u"abc-123"_s);
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Meeting ID Copied"_s});
        QVERIFY(!m_navigator->findChild<LeadDetailView *>()->findChild<QAbstractButton *>(
            u"copyMeetingLink"_s));
        QCOMPARE(loads().size(), 1);

        // A lead without history.
        m_fixture->server().onJson(u"GET"_s, u"crm/lead/details/L1"_s, 200, leadReply);
        c->segmentIndex.set(0);
        c->getData(u"L1"_s);
        QTRY_VERIFY(texts().contains(u"No Activity Log Found"_s));

        // A small window: the five tabs; the stage bar on Activity only.
        m_navigator->resize(700, 900);
        ViewPills *pills = nullptr;
        QTRY_VERIFY(found(
            pills,
            m_navigator->findChild<LeadDetailView *>()
                ? m_navigator->findChild<LeadDetailView *>()->findChild<ViewPills *>(u"leadTabs"_s)
                : nullptr));
        QCOMPARE(pills->captions(),
                 (QStringList{u"Info"_s, u"Activity"_s, u"Notes"_s, u"Call"_s, u"Meetings"_s}));
        QVERIFY(!m_navigator->findChild<LeadDetailView *>()->findChild<CustomStepper *>());
        c->tabIndex.set(1);
        QTRY_VERIFY(m_navigator->findChild<LeadDetailView *>()->findChild<CustomStepper *>());
    }

    // "Add Reminder" from the lead: the type "Lead" chosen, the fields empty; what is missing is
    // said in order (title, date and time before the type) and nothing is sent; a notify
    // before of a lone "." or a time that does not read is told under its field; the
    // reminder goes with its twelve keys, the lead's id and nulls for what the dialog does not
    // fill; a refusal keeps the dialog, "success": true closes it and reads the lead again.
    // Each of the lead's dialogs, docked at the right edge, goes back on Esc as on Cancel:
    // nothing is sent and the lead's page is shown again.
    void escClosesEachDialog_data()
    {
        QTest::addColumn<QString>("action");
        for (const char *action : {"Add Note", "Add Reminder", "Add Call", "Add Meeting"})
            QTest::newRow(action) << QString::fromUtf8(action);
    }
    void escClosesEachDialog()
    {
        QFETCH(QString, action);
        LeadDetailView *page = open();
        QVERIFY(page);
        AppBarButton *add = nullptr;
        for (AppBarButton *b : page->findChildren<AppBarButton *>()) {
            if (b->text() == action)
                add = b;
        }
        QVERIFY(add);
        const qsizetype before = m_fixture->server().requests().size();
        add->click();
        QPointer<CustomDialogue> dialog;
        QTRY_VERIFY((dialog = CustomDialogue::topmost()));
        QCOMPARE(dialog->placement(), CustomDialogue::Placement::rightEdge);
        QVERIFY(!dialog->isDismissible());
        QWidget *keys = QApplication::focusWidget();
        QTest::keyClick(keys && dialog->isAncestorOf(keys) ? keys : dialog.data(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog);
        QTest::qWait(50);
        QCOMPARE(m_fixture->server().requests().size(), before);
        QVERIFY(page->isVisible());
    }

    void reminderFromTheLead()
    {
        LeadDetailView *page = open();
        QVERIFY(page);
        m_fixture->server().onJson(u"POST"_s, u"crm/reminder/create"_s, 200,
                                   R"({"success":false,"message":"Refused"})");
        AppBarButton *add = nullptr;
        for (AppBarButton *b : page->findChildren<AppBarButton *>()) {
            if (b->text() == u"Add Reminder"_s)
                add = b;
        }
        QVERIFY(add);
        add->click();
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        auto *c = dialog->findChild<AddReminderController *>();
        QVERIFY(c);
        QCOMPARE(c->dialogTitle(), u"Add Reminder"_s);
        QCOMPARE(c->type.value(), u"Lead"_s);
        QVERIFY(c->title.value().isEmpty());
        const auto sent = [this] {
            return m_fixture->requestsTo(u"POST"_s, u"crm/reminder/create"_s);
        };
        const auto save = [&] {
            m_fixture->toasts().clear();
            return QCoro::waitFor(c->saveHandler());
        };
        c->type.setValue(QString());
        QVERIFY(!save());
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Please Enter Required Fields"_s});
        c->title.setValue(u"Call back"_s);
        c->date.setValue(QDate(2027, 1, 2));
        c->time.setValue(QTime(7, 9));
        QVERIFY(!save());
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Please Select Reminder Type"_s});
        c->type.setValue(u"Lead"_s);

        FormView *form = dialog->findChild<FormView *>();
        QVERIFY(form);
        auto *notify = qobject_cast<QLineEdit *>(form->inputOf(&c->notifyBefore));
        QVERIFY(notify);
        notify->setText(u"."_s);
        QVERIFY(!save());
        QVERIFY(!c->notifyBefore.error().isEmpty());
        notify->setText(u"15"_s);
        QWidget *timeInput = form->inputOf(&c->time);
        auto *time = timeInput ? timeInput->findChild<QLineEdit *>() : nullptr;
        if (!time)
            time = qobject_cast<QLineEdit *>(timeInput);
        QVERIFY(time);
        time->setText(u"99:99"_s);
        QVERIFY(!save());
        QVERIFY(!c->time.error().isEmpty());
        time->setText(u"07:09"_s);
        QTRY_COMPARE(c->time.value(), QTime(7, 9));
        QVERIFY(sent().isEmpty());
        QVERIFY(!c->isSaving());

        // Refused: the dialog stays, nothing said as saved.
        QVERIFY(!save());
        QTRY_COMPARE(sent().size(), 1);
        QVERIFY(!m_fixture->toasts().texts().contains(u"Reminder Added"_s));
        QVERIFY(!c->isSaving());
        const boost::json::object body =
            boost::json::parse(sent().first().body.toStdString()).as_object();
        QStringList keys;
        for (const auto &entry : body)
            keys.append(QString::fromStdString(std::string(entry.key())));
        QCOMPARE(keys, (QStringList{u"_id"_s, u"toUsers"_s, u"title"_s, u"description"_s,
                                    u"refId"_s, u"refType"_s, u"date"_s, u"notifyBefore"_s,
                                    u"isRecurring"_s, u"recurrence"_s, u"status"_s, u"addedBy"_s}));
        QCOMPARE(body.at("refId").as_string(), "L1");
        QCOMPARE(body.at("refType").as_string(), "Lead");
        QCOMPARE(body.at("date").as_string(), "2027-01-02T07:09:00.000");
        QCOMPARE(body.at("notifyBefore").to_number<double>(), 15.0);
        QVERIFY(body.at("_id").is_null() && body.at("addedBy").is_null());

        m_fixture->server().onJson(u"POST"_s, u"crm/reminder/create"_s, 200, R"({"success":true})");
        dialog_test::button(dialog, u"Save"_s)->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(sent().size(), 2);
        QVERIFY(m_fixture->toasts().texts().contains(u"Reminder Added"_s));
        QTRY_COMPARE(loads().size(), 2);
    }

    // "Add Note" from the lead: no description is refused; an upload with nothing picked is
    // refused; the voice note reaches "files" byte for byte with the lead's folder and joins the
    // attachments; a picked file uploads and the pick clears; a refused upload keeps both; the
    // 11 keys go out with the lead as parent and an untouched privacy as null; a refused save
    // keeps the dialog; "Success" closes it and reloads the lead.
    void noteFromTheLead()
    {
        LeadDetailView *page = open();
        QVERIFY(page);
        m_fixture->server().onJson(u"POST"_s, u"crm/lead/notes/create"_s, 200,
                                   R"({"success":false})");
        AppBarButton *add = nullptr;
        for (AppBarButton *b : page->findChildren<AppBarButton *>()) {
            if (b->text() == u"Add Note"_s)
                add = b;
        }
        QVERIFY(add);
        add->click();
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        auto *c = dialog->findChild<CrmNoteController *>();
        QVERIFY(c);
        QCOMPARE(c->dialogTitle(), u"Add Note"_s);
        QVERIFY(!c->isEdit);
        const auto sent = [this] {
            return m_fixture->requestsTo(u"POST"_s, u"crm/lead/notes/create"_s);
        };
        const auto uploads = [this] { return m_fixture->requestsTo(u"POST"_s, u"files"_s); };

        m_fixture->toasts().clear();
        QVERIFY(!QCoro::waitFor(c->saveHandler()));
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Please Enter Required Fields"_s});
        QCoro::waitFor(c->uploadImage());
        QVERIFY(m_fixture->toasts().texts().contains(u"Please Select Image First"_s));
        QVERIFY(uploads().isEmpty());

        // The recorder hands its file over on confirmation: it goes up at once.
        QFile voice(qEnvironmentVariable("ORVANE_SOURCE_DIR") +
                    u"/tools/demo-server/samples/media/voice-note.m4a"_s);
        QVERIFY(voice.open(QIODevice::ReadOnly));
        const QByteArray voiceBytes = voice.readAll();
        m_fixture->server().onJson(
            u"POST"_s, u"files"_s, 200,
            R"({"success":true,"data":{"_id":"m1","path":"files/voice-note.m4a","extension":".m4a"}})");
        m_fixture->toasts().clear();
        QCoro::waitFor(c->uploadImage(voice.fileName()));
        QCOMPARE(uploads().size(), 1);
        const QByteArray form = uploads().first().body;
        QCOMPARE(noteFormPart(form, "data"), QByteArray(R"({"folder":"crm_note_L1"})"));
        QCOMPARE(noteSha256(noteFormPart(form, "theFile")), noteSha256(voiceBytes));
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"File Uploaded Succesfully"_s});
        QCOMPARE(c->attachments().size(), 1);
        QVERIFY(!c->isLoading());

        // A picked file: a refused upload keeps it for another try; a stored one clears it.
        c->pickedFilePath.set(voice.fileName());
        m_fixture->server().onJson(u"POST"_s, u"files"_s, 200, R"({"success":false})");
        QCoro::waitFor(c->uploadImage());
        QCOMPARE(c->attachments().size(), 1);
        QCOMPARE(c->pickedFilePath(), voice.fileName());
        QVERIFY(!c->isLoading());
        m_fixture->server().onJson(u"POST"_s, u"files"_s, 200,
                                   R"({"success":true,"data":{"_id":"m2","path":"files/b.pdf"}})");
        QCoro::waitFor(c->uploadImage());
        QCOMPARE(c->attachments().size(), 2);
        QVERIFY(c->pickedFilePath().isEmpty());
        QCOMPARE(dialog->findChildren<CustomMediaWidget *>().size(), 2);

        // Blanks are a description; the title may stay empty.
        c->description.setValue(u"  "_s);
        QVERIFY(!QCoro::waitFor(c->saveHandler()));
        QTRY_COMPARE(sent().size(), 1);
        QVERIFY(!c->isLoading());
        const boost::json::object body =
            boost::json::parse(sent().first().body.toStdString()).as_object();
        QStringList keys;
        for (const auto &entry : body)
            keys.append(QString::fromStdString(std::string(entry.key())));
        QCOMPARE(keys,
                 (QStringList{u"_id"_s, u"title"_s, u"parent"_s, u"parentJob"_s, u"isPrivate"_s,
                              u"description"_s, u"addedBy"_s, u"attachments"_s, u"date"_s,
                              u"parentContact"_s, u"parentStage"_s}));
        QCOMPARE(body.at("parent").as_string(), "L1");
        QVERIFY(body.at("_id").is_null() && body.at("isPrivate").is_null());
        QCOMPARE(body.at("title").as_string(), "");
        QCOMPARE(body.at("description").as_string(), "  ");
        QCOMPARE(body.at("attachments").as_array().size(), 2u);
        const QString date = QString::fromStdString(std::string(body.at("date").as_string()));
        QVERIFY2(QDateTime::fromString(date, Qt::ISODateWithMs).isValid() && !date.endsWith(u'Z') &&
                     !date.contains(u'+'),
                 qPrintable(date));
        QVERIFY(CustomDialogue::topmost() == dialog);

        // The switch, touched, sends its flag.
        auto *privacy = dialog->findChild<CustomToggleButton *>(u"notePrivate"_s);
        QVERIFY(privacy);
        QTest::mouseClick(privacy->switchFace(), Qt::LeftButton);
        QCOMPARE(c->isPrivate(), std::optional<bool>(true));
        m_fixture->server().onJson(u"POST"_s, u"crm/lead/notes/create"_s, 200,
                                   R"({"success":true})");
        m_fixture->toasts().clear();
        dialog_test::button(dialog, u"Save"_s)->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(sent().size(), 2);
        QVERIFY(sent().last().body.contains(R"("isPrivate":true)"));
        QVERIFY(m_fixture->toasts().texts().contains(u"Success"_s));
        QTRY_COMPARE(loads().size(), 2);
    }

    // A note opened to edit: the listed note is sent whole with the three fields replaced and
    // its date kept, by PATCH ("Update Success"); a removed attachment and Cancel send nothing
    // and leave the note as listed; the edit flag without an id makes a new note.
    void editedNote()
    {
        CrmNoteModel listed;
        listed.id = u"N1"_s;
        listed.parent = u"L1"_s;
        listed.title = u"First call"_s;
        listed.description = u"Wants 20 units"_s;
        listed.addedBy = UserModel{};
        listed.addedBy->name = u"Ravi"_s;
        listed.date = DateTimeValue::local(QDateTime(QDate(2025, 1, 5), QTime(10, 0)));
        MediaModel file;
        file.id = u"m1"_s;
        listed.attachments = {file, file};
        m_fixture->server().onJson(u"PATCH"_s, u"crm/lead/notes/update/N1"_s, 200,
                                   R"({"success":true})");

        int saved = 0;
        CustomDialogue *dialog = showAddCrmNoteDialog(
            true, [&saved] { ++saved; }, listed, m_navigator.get());
        QVERIFY(dialog);
        auto *c = dialog->findChild<CrmNoteController *>();
        QVERIFY(c);
        QCOMPARE(c->dialogTitle(), u"Edit Note"_s);
        QCOMPARE(c->description.value(), u"Wants 20 units"_s);
        auto *remove = dialog->findChild<IconButtonV2 *>(u"removeNoteAttachment"_s);
        QVERIFY(remove);
        QTest::mouseClick(remove, Qt::LeftButton);
        QTRY_COMPARE(c->attachments().size(), 1);
        dialog_test::button(dialog, u"Cancel"_s)->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(m_fixture->requestsTo(u"PATCH"_s, u"crm/lead/notes/update/N1"_s).isEmpty());
        QCOMPARE(listed.attachments.size(), 2);

        dialog = showAddCrmNoteDialog(
            true, [&saved] { ++saved; }, listed, m_navigator.get());
        c = dialog->findChild<CrmNoteController *>();
        QVERIFY(c);
        c->description.setValue(u"Wants 25 units"_s);
        dialog_test::button(dialog, u"Save"_s)->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        const QList<FakeServer::Request> patches =
            m_fixture->requestsTo(u"PATCH"_s, u"crm/lead/notes/update/N1"_s);
        QCOMPARE(patches.size(), 1);
        const boost::json::object body =
            boost::json::parse(patches.first().body.toStdString()).as_object();
        QCOMPARE(body.at("_id").as_string(), "N1");
        QCOMPARE(body.at("description").as_string(), "Wants 25 units");
        QCOMPARE(body.at("date").as_string(), "2025-01-05T10:00:00.000");
        QCOMPARE(body.at("addedBy").as_object().at("name").as_string(), "Ravi");
        QCOMPARE(body.at("attachments").as_array().size(), 2u);
        QVERIFY(m_fixture->toasts().texts().contains(u"Update Success"_s));
        QCOMPARE(saved, 1);

        // The edit flag on a note without an id: "Edit" in the title, saved as a new note.
        listed.id.reset();
        m_fixture->server().onJson(u"POST"_s, u"crm/lead/notes/create"_s, 200,
                                   R"({"success":true})");
        dialog = showAddCrmNoteDialog(true, {}, listed, m_navigator.get());
        c = dialog->findChild<CrmNoteController *>();
        QVERIFY(c);
        QCOMPARE(c->dialogTitle(), u"Edit Note"_s);
        QVERIFY(QCoro::waitFor(c->saveHandler()));
        QCOMPARE(m_fixture->requestsTo(u"POST"_s, u"crm/lead/notes/create"_s).size(), 1);
        QVERIFY(m_fixture->toasts().texts().contains(u"Success"_s));
    }

    // "Add Call" from the lead: now, "Incoming", no outcome, which the save asks for; nine past
    // seven shows and goes as 07:09; a date that does not read is told under "Date", nothing sent,
    // the dialog usable; the call goes to the lead with the type "call" and "Call Log Added
    // Successfully" closes the dialog.
    void callLogFromTheLead()
    {
        LeadDetailView *page = open();
        QVERIFY(page);
        m_fixture->server().onJson(u"POST"_s, u"crm/followups/logs/create"_s, 200,
                                   R"({"success":true})");
        AppBarButton *add = nullptr;
        for (AppBarButton *b : page->findChildren<AppBarButton *>()) {
            if (b->text() == u"Add Call"_s)
                add = b;
        }
        QVERIFY(add);
        const QDateTime before = QDateTime::currentDateTime();
        add->click();
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        auto *c = dialog->findChild<CrmCallLogController *>();
        QVERIFY(c);
        QCOMPARE(c->dialogTitle(), u"Add Follow Up Log"_s);
        QCOMPARE(c->direction.value(), u"Incoming"_s);
        QVERIFY(c->outcome.value().isEmpty());
        QVERIFY(qAbs(QDateTime(c->date.value(), c->time.value()).secsTo(before)) < 120);
        const auto sent = [this] {
            return m_fixture->requestsTo(u"POST"_s, u"crm/followups/logs/create"_s);
        };
        const auto save = [&] {
            m_fixture->toasts().clear();
            return QCoro::waitFor(c->saveHandler());
        };
        QVERIFY(!save());
        QCOMPARE(m_fixture->toasts().texts(),
                 QStringList{u"Please Select Date, Time, Call Type and Call Outcome"_s});
        c->outcome.setValue(u"Answered"_s);

        FormView *form = dialog->findChild<FormView *>();
        QVERIFY(form);
        const auto lineOf = [form](const FieldBase *field) {
            QWidget *input = form->inputOf(field);
            auto *line = qobject_cast<QLineEdit *>(input);
            return line ? line : (input ? input->findChild<QLineEdit *>() : nullptr);
        };
        QLineEdit *date = lineOf(&c->date);
        QLineEdit *time = lineOf(&c->time);
        QVERIFY(date && time);
        date->setText(u"31-02-2027"_s);
        QVERIFY(!save());
        QVERIFY(!c->date.error().isEmpty());
        QVERIFY(!c->isSaving());
        QVERIFY(sent().isEmpty());
        date->setText(u"02-01-2027"_s);
        // Nine past seven as the clock gives it: the field holds the time, the text "07:09".
        c->time.setValue(QTime(7, 9));
        QTRY_COMPARE(time->text(), u"07:09"_s);

        QVERIFY(save());
        QCOMPARE(sent().size(), 1);
        const boost::json::object body =
            boost::json::parse(sent().first().body.toStdString()).as_object();
        QCOMPARE(body.at("refType").as_string(), "CRMStageItem");
        QCOMPARE(body.at("refId").as_string(), "L1");
        QCOMPARE(body.at("type").as_string(), "call");
        QCOMPARE(body.at("direction").as_string(), "Incoming");
        QCOMPARE(body.at("outcome").as_string(), "Answered");
        QCOMPARE(body.at("date").as_string(), "2027-01-02T07:09:00.000");
        QVERIFY(body.at("_id").is_null());
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Call Log Added Successfully"_s});
    }

    // An edited call keeps its id, lead, type, customer and author; "Edit Follow Up Log" sends
    // it to its own address.
    void editedCallKeepsItsOwn()
    {
        QVERIFY(open());
        m_fixture->server().onJson(u"PATCH"_s, u"crm/followups/logs/update/CL1"_s, 200,
                                   R"({"success":true})");
        CrmFollowUpLogModel call;
        call.id = u"CL1"_s;
        call.refId = u"L1"_s;
        call.type = u"visit"_s;
        call.direction = u"Outgoing"_s;
        call.outcome = u"Busy"_s;
        call.date = DateTimeValue::local(QDateTime(QDate(2025, 1, 5), QTime(10, 0)));
        AccountModel customer;
        customer.id = u"A1"_s;
        customer.name = u"Asha"_s;
        call.customer = customer;
        UserModel author;
        author.id = u"U1"_s;
        author.name = u"Ravi"_s;
        call.addedBy = author;
        StageItemModel lead;
        lead.id = u"L1"_s;
        CustomDialogue *dialog = showAddCallLogDialogCrm(lead, call);
        auto *c = dialog->findChild<CrmCallLogController *>();
        QVERIFY(c);
        QCOMPARE(c->dialogTitle(), u"Edit Follow Up Log"_s);
        QCOMPARE(c->customer.value(), u"Asha"_s);
        QCOMPARE(c->time.value(), QTime(10, 0));
        const boost::json::object body = boost::json::parse(c->body().toStdString()).as_object();
        QCOMPARE(body.at("_id").as_string(), "CL1");
        QCOMPARE(body.at("type").as_string(), "visit");
        QCOMPARE(body.at("customer").as_object().at("_id").as_string(), "A1");
        QCOMPARE(body.at("addedBy").as_object().at("_id").as_string(), "U1");
        m_fixture->toasts().clear();
        QVERIFY(QCoro::waitFor(c->saveHandler()));
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Call Log Updated Successfully"_s});
    }

    // A long history shows its first screenful at once and the rest after the first frame, in
    // order and under the day's one heading.
    void longHistoryAfterTheFirstFrame()
    {
        QByteArray lead = leadReply;
        lead.chop(2);
        QByteArray logs = ",\"logs\":[";
        const QDate today = QDate::currentDate();
        for (int i = 0; i < 30; ++i) {
            const QDateTime at(today, QTime(23, 59).addSecs(-i * 60));
            logs += (i ? "," : "") + QByteArray("{\"title\":\"Entry ") + QByteArray::number(i) +
                    "\",\"date\":\"" + at.toString(u"yyyy-MM-ddTHH:mm:ss"_s).toUtf8() + "\"}";
        }
        m_fixture->server().onJson(u"GET"_s, u"crm/lead/details/L1"_s, 200, lead + logs + "]}}");
        QVERIFY(open());
        const auto texts = [this] {
            return look_test::shownTexts(m_navigator->findChild<LeadDetailView *>());
        };
        QTRY_VERIFY(texts().contains(u"Entry 29"_s));
        const QStringList shown = texts();
        for (int i = 1; i < 30; ++i)
            QVERIFY(shown.indexOf(u"Entry %1"_s.arg(i - 1)) < shown.indexOf(u"Entry %1"_s.arg(i)));
        // The day goes on below the first screen: no second heading there.
        auto *later =
            m_navigator->findChild<LeadDetailView *>()->findChild<QWidget *>(u"laterActivity"_s);
        QVERIFY(later);
        QVERIFY(later->findChildren<QWidget *>(u"dayLabel"_s).isEmpty());
    }

    // Thirty calls of one day: all of them shown in order on the Call tab, those past the first
    // screen after the first frame, under the day's one heading.
    void longCallListAfterTheFirstFrame()
    {
        QByteArray lead = leadReply;
        lead.chop(2);
        QByteArray calls = ",\"callLogs\":[";
        const QDate today = QDate::currentDate();
        for (int i = 0; i < 30; ++i) {
            const QDateTime at(today, QTime(23, 59).addSecs(-i * 60));
            calls += (i ? "," : "") + QByteArray("{\"_id\":\"C") + QByteArray::number(i) +
                     "\",\"direction\":\"Incoming\",\"outcome\":\"Call " + QByteArray::number(i) +
                     "\",\"addedBy\":{\"_id\":\"U1\",\"name\":\"Ravi\"},"
                     "\"date\":\"" +
                     at.toString(u"yyyy-MM-ddTHH:mm:ss"_s).toUtf8() + "\"}";
        }
        m_fixture->server().onJson(u"GET"_s, u"crm/lead/details/L1"_s, 200, lead + calls + "]}}");
        QVERIFY(open());
        Container::find<LeadDetailController>()->segmentIndex.set(2);
        const auto texts = [this] {
            return look_test::shownTexts(m_navigator->findChild<LeadDetailView *>());
        };
        QTRY_VERIFY(texts().contains(u"Incoming • Call 29"_s));
        const QStringList shown = texts();
        for (int i = 1; i < 30; ++i)
            QVERIFY(shown.indexOf(u"Incoming • Call %1"_s.arg(i - 1)) <
                    shown.indexOf(u"Incoming • Call %1"_s.arg(i)));
        auto *later =
            m_navigator->findChild<LeadDetailView *>()->findChild<QWidget *>(u"laterCalls"_s);
        QVERIFY(later);
        QVERIFY(later->findChildren<QWidget *>(u"dayLabel"_s).isEmpty());
    }

    // Each listed note, call and meeting has an edit button opening its dialog on that record:
    // an edited note or meeting kept reloads the lead; an edited call does not (the list shows
    // it as it was until the next reading).
    void editFromTheTabs()
    {
        m_fixture->server().onJson(u"GET"_s, u"crm/lead/details/L1"_s, 200, historyReply());
        QVERIFY(open());
        auto *c = Container::find<LeadDetailController>();
        QVERIFY(c);
        m_fixture->server().onJson(u"PATCH"_s, u"crm/lead/notes/update/N1"_s, 200,
                                   R"({"success":true})");
        m_fixture->server().onJson(u"PATCH"_s, u"crm/followups/logs/update/CL2"_s, 200,
                                   R"({"success":true})");
        const auto edits = [this] {
            return m_navigator->findChild<LeadDetailView *>()->findChildren<IconButtonV2 *>(
                u"lineCardEdit"_s);
        };
        const auto opened = [](IconButtonV2 *edit) -> CustomDialogue * {
            QTest::mouseClick(edit, Qt::LeftButton);
            CustomDialogue *dialog = nullptr;
            return QTest::qWaitFor([&] { return found(dialog, CustomDialogue::topmost()); })
                       ? dialog
                       : nullptr;
        };

        c->segmentIndex.set(1);
        QTRY_COMPARE(edits().size(), 1);
        CustomDialogue *dialog = opened(edits().first());
        QVERIFY(dialog);
        auto *note = dialog->findChild<CrmNoteController *>();
        QVERIFY(note && note->isEdit);
        QCOMPARE(note->dialogTitle(), u"Edit Note"_s);
        QCOMPARE(note->description.value(), u"Wants 20 units"_s);
        note->description.setValue(u"Wants 25 units"_s);
        dialog_test::button(dialog, u"Save"_s)->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(m_fixture->requestsTo(u"PATCH"_s, u"crm/lead/notes/update/N1"_s).size(), 1);
        QTRY_COMPARE(loads().size(), 2);

        c->segmentIndex.set(2);
        QTRY_COMPARE(edits().size(), 2);
        dialog = opened(edits().last());
        QVERIFY(dialog);
        auto *call = dialog->findChild<CrmCallLogController *>();
        QVERIFY(call);
        QCOMPARE(call->dialogTitle(), u"Edit Follow Up Log"_s);
        QCOMPARE(QString::fromUtf8(boost::json::parse(call->body().toStdString())
                                       .as_object()
                                       .at("_id")
                                       .as_string()
                                       .c_str()),
                 u"CL2"_s);
        dialog_test::button(dialog, u"Save"_s)->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(m_fixture->requestsTo(u"PATCH"_s, u"crm/followups/logs/update/CL2"_s).size(), 1);
        QTest::qWait(50);
        QCOMPARE(loads().size(), 2);

        c->segmentIndex.set(3);
        QTRY_COMPARE(edits().size(), 1);
        dialog = opened(edits().first());
        QVERIFY(dialog);
        auto *meeting = dialog->findChild<MeetingController *>();
        QVERIFY(meeting);
        QCOMPARE(meeting->agenda.value(), u"Demo"_s);
        QCOMPARE(meeting->meetId.value(), u"abc-123"_s);
        dialog->reject();
    }

    // Two reloads overlapping: the later one's lead stands whichever reply comes last, and the
    // page is not left loading.
    void laterReloadWins()
    {
        QVERIFY(open());
        auto *c = Container::find<LeadDetailController>();
        QByteArray slow = leadReply;
        slow.replace("Big order", "Slow reply");
        QByteArray fast = leadReply;
        fast.replace("Big order", "Later reply");
        m_fixture->server().onJson(u"GET"_s, u"crm/lead/details/L1"_s, 200, slow, 300);
        c->getData(u"L1"_s);
        QTRY_COMPARE(loads().size(), 2);
        m_fixture->server().onJson(u"GET"_s, u"crm/lead/details/L1"_s, 200, fast);
        c->getData(u"L1"_s);
        QTRY_COMPARE(c->leadData().name, u"Later reply"_s);
        QTest::qWait(500); // past the slow reply
        QCOMPARE(c->leadData().name, u"Later reply"_s);
        QVERIFY(!c->leadData.isLoading());
    }

    // A lead in its fifth stage brings the bar to the fourth step's end a second after it
    // shows; one in its first stage leaves the bar where it is.
    void stageBarScrolledToTheStage()
    {
        QByteArray far = leadReply;
        far.replace(
            R"("pipeLineStages":[{"_id":"S1","name":"New"},{"_id":"S2","name":"Talking"},)",
            R"("pipeLineStages":[{"_id":"S0","name":"A"},{"_id":"S9","name":"B"},)"
            R"({"_id":"S8","name":"C"},{"_id":"S7","name":"D"},{"_id":"S2","name":"E"},)"
            R"({"_id":"S6","name":"F"},{"_id":"S5","name":"G"},{"_id":"S4","name":"H"},)"
            R"({"_id":"S3a","name":"I"},{"_id":"S3b","name":"J"},{"_id":"S3c","name":"K"},)"
            R"({"_id":"S3d","name":"L"},{"_id":"S3e","name":"M"},{"_id":"S1","name":"New"},)");
        m_fixture->server().onJson(u"GET"_s, u"crm/lead/details/L1"_s, 200, far);
        m_navigator->resize(700, 900);
        LeadDetailView *page = open({700, 900});
        QVERIFY(page);
        Container::find<LeadDetailController>()->tabIndex.set(1);
        CustomStepper *bar = nullptr;
        QTRY_VERIFY(
            found(bar, m_navigator->findChild<LeadDetailView *>()
                           ? m_navigator->findChild<LeadDetailView *>()->findChild<CustomStepper *>(
                                 u"stageBar"_s)
                           : nullptr));
        QCOMPARE(Container::find<LeadDetailController>()->currentStageIndex(), 4);
        QTRY_VERIFY(bar->horizontalScrollBar()->maximum() >= 400);
        QTRY_COMPARE_WITH_TIMEOUT(bar->horizontalScrollBar()->value(), 400, 10000);
    }

    // "Add Meeting" from the lead: "Video Call" makes "Meet Id" and "Meet Link" required; no
    // participant is refused; 23:30 and 60 minutes end at 00:30 of the next day; the meeting
    // goes with its 21 keys and participants of each kind; a reply of failure keeps the
    // dialog, one of success says "Meeting Added Successfully".
    // The meeting's organizer and tags: an edited meeting keeps its own until changed; a blank
    // tag is refused; a tag's chip takes it out; both go in the body.
    void meetingOrganizerAndTags()
    {
        LeadDetailView *page = open();
        QVERIFY(page);
        m_fixture->server().onJson(u"PATCH"_s, u"crm/meeting/update/M9"_s, 200,
                                   R"({"success":true})");
        MeetingModel stored;
        stored.id = u"M9"_s;
        stored.refId = u"L1"_s;
        stored.subject = u"Demo"_s;
        stored.meetingType = u"Direct Meeting"_s;
        stored.tags = {u"first"_s};
        UserModel organizer;
        organizer.id = u"U1"_s;
        organizer.name = u"Ravi"_s;
        stored.organizer = organizer;
        meeting_model::Participants guest;
        guest.type = u"user"_s;
        guest.user = organizer;
        stored.participants = {guest};
        const QDateTime start(QDate(2027, 1, 2), QTime(10, 0));
        stored.meetingStartTime = DateTimeValue::local(start);
        stored.meetingEndTime = DateTimeValue::local(start.addSecs(1800));
        stored.meetingDuration = 30;
        showCreateMeetingDialog(true, stored, {}, page);
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        auto *c = dialog->findChild<MeetingController *>();
        QVERIFY(c);
        QCOMPARE(c->organizer.value().value_or(UserModel{}).id, u"U1"_s);
        QCOMPARE(c->tags(), QList<QString>{u"first"_s});
        m_fixture->toasts().clear();
        c->tagText.setValue(u"   "_s);
        c->addTagHandler();
        QTRY_VERIFY(m_fixture->toasts().texts().contains(u"Please Enter Valid Tag"_s));
        QCOMPARE(c->tags().size(), 1);
        c->tagText.setValue(u"  vip "_s);
        c->addTagHandler();
        QCOMPARE(c->tags(), (QList<QString>{u"first"_s, u"vip"_s}));
        QCOMPARE(c->tagText.value(), QString());
        auto *chips = dialog->findChild<RemovableChips *>(u"meetingTags"_s);
        QVERIFY(chips);
        c->removeTagsHandler(0);
        QCOMPARE(c->tags(), QList<QString>{u"vip"_s});
        QVERIFY(QCoro::waitFor(c->saveHandler()));
        const boost::json::object body =
            boost::json::parse(m_fixture->requestsTo(u"PATCH"_s, u"crm/meeting/update/M9"_s)
                                   .last()
                                   .body.toStdString())
                .as_object();
        QCOMPARE(body.at("tags").as_array().size(), 1u);
        QCOMPARE(body.at("tags").as_array().at(0).as_string(), "vip");
        QCOMPARE(body.at("organizer").as_object().at("_id").as_string(), "U1");
    }

    // The meeting's files: nothing picked → "Please Select Image First", nothing sent; the
    // picked file goes up to the meetings' folder as read from disk; a refused upload is told
    // once and keeps the pick, a stored one joins the list ("Image Uploaded Succesfully") and the
    // box asks for the next; a card's clear button takes its file out, and the meeting goes with
    // what is listed.
    void meetingAttachments()
    {
        LeadDetailView *page = open();
        QVERIFY(page);
        m_fixture->server().onJson(u"PATCH"_s, u"crm/meeting/update/M9"_s, 200,
                                   R"({"success":true})");
        MeetingModel stored;
        stored.id = u"M9"_s;
        stored.refId = u"L1"_s;
        stored.subject = u"Demo"_s;
        stored.meetingType = u"Direct Meeting"_s;
        meeting_model::Participants guest;
        guest.type = u"user"_s;
        guest.user = UserModel{};
        guest.user->id = u"U1"_s;
        stored.participants = {guest};
        const QDateTime start(QDate(2027, 1, 2), QTime(10, 0));
        stored.meetingStartTime = DateTimeValue::local(start);
        stored.meetingEndTime = DateTimeValue::local(start.addSecs(1800));
        stored.meetingDuration = 30;
        MediaModel agenda;
        agenda.id = u"m0"_s;
        agenda.path = u"files/agenda.pdf"_s;
        agenda.extension = u".pdf"_s;
        stored.attachments = {agenda};
        showCreateMeetingDialog(true, stored, {}, page);
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        auto *c = dialog->findChild<MeetingController *>();
        QVERIFY(c);
        QCOMPARE(c->attachments().size(), 1);
        QCOMPARE(dialog->findChildren<CustomMediaWidget *>(u"meetingAttachment"_s).size(), 1);
        const auto uploads = [this] { return m_fixture->requestsTo(u"POST"_s, u"files"_s); };
        const auto uploadButton = [&dialog] {
            return dialog->findChild<IconButtonV2 *>(u"meetingUploadButton"_s);
        };
        QVERIFY(uploadButton());
        QCOMPARE(uploadButton()->text(), u"Select a file to upload"_s);

        m_fixture->toasts().clear();
        QCoro::waitFor(c->uploadImage());
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Please Select Image First"_s});
        QVERIFY(uploads().isEmpty());

        QTemporaryDir dir;
        QFile picked(dir.filePath(u"minutes.txt"_s));
        QVERIFY(picked.open(QIODevice::WriteOnly));
        const QByteArray bytes =
            QByteArrayLiteral("Minutes of the demo\r\n\x00\xff and the last line");
        picked.write(bytes);
        picked.close();
        c->pickedFilePath.set(picked.fileName());
        QTRY_COMPARE(uploadButton()->text(), u"Upload"_s);
        m_fixture->server().onJson(u"POST"_s, u"files"_s, 200, R"({"success":false})");
        m_fixture->toasts().clear();
        QTest::mouseClick(uploadButton(), Qt::LeftButton);
        QTRY_COMPARE(uploads().size(), 1);
        QTRY_VERIFY(!c->isLoading());
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Update Failed"_s});
        QCOMPARE(c->attachments().size(), 1);
        QCOMPARE(c->pickedFilePath(), picked.fileName());

        m_fixture->server().onJson(
            u"POST"_s, u"files"_s, 200,
            R"({"success":true,"data":{"_id":"m1","path":"files/minutes.txt","extension":".txt"}})");
        m_fixture->toasts().clear();
        QTest::mouseClick(uploadButton(), Qt::LeftButton);
        QTRY_COMPARE(c->attachments().size(), 2);
        QVERIFY(!c->isLoading());
        QVERIFY(c->pickedFilePath().isEmpty());
        QVERIFY(m_fixture->toasts().texts().contains(u"Image Uploaded Succesfully"_s));
        const QByteArray form = uploads().last().body;
        QCOMPARE(noteFormPart(form, "data"), QByteArray(R"({"folder":"crm_meetings"})"));
        QCOMPARE(noteSha256(noteFormPart(form, "theFile")), noteSha256(bytes));
        QTRY_COMPARE(uploadButton()->text(), u"Select a file to upload"_s);
        QTRY_COMPARE(dialog->findChildren<CustomMediaWidget *>(u"meetingAttachment"_s).size(), 2);

        auto *remove = dialog->findChild<IconButtonV2 *>(u"removeMeetingAttachment"_s);
        QVERIFY(remove);
        QTest::mouseClick(remove, Qt::LeftButton);
        QTRY_COMPARE(c->attachments().size(), 1);
        QTRY_COMPARE(dialog->findChildren<CustomMediaWidget *>(u"meetingAttachment"_s).size(), 1);
        dialog_test::button(dialog, u"Save"_s)->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        const QList<FakeServer::Request> saves =
            m_fixture->requestsTo(u"PATCH"_s, u"crm/meeting/update/M9"_s);
        QCOMPARE(saves.size(), 1);
        const boost::json::object body =
            boost::json::parse(saves.first().body.toStdString()).as_object();
        const boost::json::array &files = body.at("attachments").as_array();
        QCOMPARE(files.size(), 1u);
        QCOMPARE(files.at(0).as_object().at("_id").as_string(), "m1");
    }

    void meetingFromTheLead()
    {
        LeadDetailView *page = open();
        QVERIFY(page);
        m_fixture->server().onJson(u"POST"_s, u"crm/meeting/create"_s, 200, R"({"success":false})");
        AppBarButton *add = nullptr;
        for (AppBarButton *b : page->findChildren<AppBarButton *>()) {
            if (b->text() == u"Add Meeting"_s)
                add = b;
        }
        QVERIFY(add);
        add->click();
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        auto *c = dialog->findChild<MeetingController *>();
        QVERIFY(c);
        QCOMPARE(c->dialogTitle(), u"Add Meeting"_s);
        QVERIFY(!c->meetId.isRequired() && !c->meetLink.isRequired());
        c->type.setValue(u"Video Call"_s);
        QVERIFY(c->meetId.isRequired() && c->meetLink.isRequired());
        c->type.setValue(u"Audio Call"_s);
        QVERIFY(!c->meetId.isRequired());
        c->type.setValue(u"Video Call"_s);

        c->agenda.setValue(u"Demo"_s);
        c->date.setValue(QDate(2027, 1, 2));
        c->startTime.setValue(QTime(23, 30));
        c->duration.setValue(qint64(60));
        QCOMPARE(c->endTime.value(), QTime(0, 30));
        const auto sent = [this] {
            return m_fixture->requestsTo(u"POST"_s, u"crm/meeting/create"_s);
        };
        const auto save = [&] {
            m_fixture->toasts().clear();
            return QCoro::waitFor(c->saveHandler());
        };
        QVERIFY(!save());
        QVERIFY(!c->meetId.error().isEmpty());
        c->meetId.setValue(u"abc-123"_s);
        c->meetLink.setValue(u"https://meet.example/abc"_s);
        QVERIFY(!save());
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Please Add Participants"_s});
        QVERIFY(sent().isEmpty());

        UserModel staff;
        staff.id = u"U1"_s;
        staff.name = u"Ravi"_s;
        c->staffs.append(staff);
        AccountModel customer;
        customer.id = u"A1"_s;
        customer.name = u"Asha"_s;
        c->customers.append(customer);
        CrmContactModel contact;
        contact.id = u"C1"_s;
        contact.firstName = u"Anil"_s;
        c->contacts.append(contact);
        QVERIFY(!save());
        QCOMPARE(sent().size(), 1);
        QVERIFY(!m_fixture->toasts().texts().contains(u"Meeting Added Successfully"_s));
        QVERIFY(!c->isLoading());
        QVERIFY(CustomDialogue::topmost());
        const boost::json::object body =
            boost::json::parse(sent().first().body.toStdString()).as_object();
        QCOMPARE(body.size(), std::size_t(21));
        QCOMPARE(body.at("refType").as_string(), "CRM");
        QCOMPARE(body.at("refId").as_string(), "L1");
        QCOMPARE(body.at("meetingStartTime").as_string(), "2027-01-02T23:30:00.000");
        QCOMPARE(body.at("meetingEndTime").as_string(), "2027-01-03T00:30:00.000");
        QCOMPARE(body.at("meetingDuration").to_number<double>(), 60.0);
        QStringList kinds;
        for (const auto &p : body.at("participants").as_array())
            kinds.append(QString::fromStdString(std::string(p.as_object().at("type").as_string())));
        QCOMPARE(kinds, (QStringList{u"user"_s, u"customer"_s, u"crmContact"_s}));

        m_fixture->server().onJson(u"POST"_s, u"crm/meeting/create"_s, 200, R"({"success":true})");
        dialog_test::button(dialog, u"Save"_s)->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(m_fixture->toasts().texts().contains(u"Meeting Added Successfully"_s));
    }

    // The end and the duration follow each other; an end before the start on the clock is the
    // next day's, never a negative duration.
    void meetingTimes_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<qint64>("minutes");
        QTest::newRow("same day") << QTime(10, 0) << QTime(11, 15) << qint64(75);
        QTest::newRow("past midnight") << QTime(23, 30) << QTime(0, 30) << qint64(60);
        QTest::newRow("no length") << QTime(9, 0) << QTime(9, 0) << qint64(0);
    }
    void meetingTimes()
    {
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(qint64, minutes);
        MeetingController c(false, MeetingModel{});
        c.date.setValue(QDate(2027, 1, 2));
        c.startTime.setValue(start);
        c.endTime.setValue(end);
        QCOMPARE(c.duration.value(), std::optional(minutes));
        const MeetingModel sent = c.meetingToSend();
        QVERIFY(sent.meetingEndTime->dateTime() >= sent.meetingStartTime->dateTime());
        QCOMPARE(sent.meetingStartTime->dateTime().secsTo(sent.meetingEndTime->dateTime()),
                 minutes * 60);
    }

    // A date or time typed so that it does not read is told under its own field; nothing is
    // sent and the dialog stays usable (not left busy).
    void meetingTypedTimesThatDoNotRead_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("date") << u"Date"_s << u"31-02-2027"_s;
        QTest::newRow("start") << u"Start Time"_s << u"25:10"_s;
        QTest::newRow("end") << u"End Time"_s << u"10:99"_s;
    }
    void meetingTypedTimesThatDoNotRead()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        LeadDetailView *page = open();
        QVERIFY(page);
        m_fixture->server().onJson(u"POST"_s, u"crm/meeting/create"_s, 200, R"({"success":true})");
        MeetingModel fresh;
        fresh.refType = u"CRM"_s;
        fresh.refId = u"L1"_s;
        showCreateMeetingDialog(false, fresh, {}, page);
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        auto *c = dialog->findChild<MeetingController *>();
        QVERIFY(c);
        c->agenda.setValue(u"Demo"_s);
        c->type.setValue(u"Direct Meeting"_s);
        c->date.setValue(QDate(2027, 1, 2));
        c->startTime.setValue(QTime(10, 0));
        c->duration.setValue(qint64(30));
        UserModel staff;
        staff.id = u"U1"_s;
        c->staffs.append(staff);
        FieldBase *typedInto = nullptr;
        for (FieldBase *f :
             {static_cast<FieldBase *>(&c->date), static_cast<FieldBase *>(&c->startTime),
              static_cast<FieldBase *>(&c->endTime)}) {
            if (f->label() == field)
                typedInto = f;
        }
        QVERIFY(typedInto);
        QLineEdit *line = nullptr;
        for (FormView *form : dialog->findChildren<FormView *>()) {
            if (QWidget *input = form->inputOf(typedInto)) {
                line = qobject_cast<QLineEdit *>(input);
                if (!line)
                    line = input->findChild<QLineEdit *>();
            }
        }
        QVERIFY(line);
        line->setText(typed);
        QVERIFY(!QCoro::waitFor(c->saveHandler()));
        QVERIFY2(!typedInto->error().isEmpty(), qPrintable(field));
        QVERIFY(!c->isLoading());
        QVERIFY(m_fixture->requestsTo(u"POST"_s, u"crm/meeting/create"_s).isEmpty());
        QCOMPARE(CustomDialogue::topmost(), dialog);
    }

    // The phone's copy puts the number on the clipboard and says so.
    void copyThePhone()
    {
        LeadDetailView *page = open();
        QVERIFY(page);
        auto *copy = page->findChild<QAbstractButton *>(u"Copy"_s);
        QVERIFY(copy);
        QVERIFY(page->findChild<QAbstractButton *>(u"Call"_s));
        QVERIFY(page->findChild<QAbstractButton *>(u"WhatsApp"_s));
        copy->click();
        QCOMPARE(QApplication::clipboard()->text(), u"9876543210"_s);
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Copied to Clipboard"_s});
    }

    // "Contact Profile" opens the lead's contact; "Edit" the lead dialog on the lead.
    void contactProfileAndEdit()
    {
        LeadDetailView *page = open();
        QVERIFY(page);
        const auto action = [page](const QString &title) -> AppBarButton * {
            for (AppBarButton *b : page->findChildren<AppBarButton *>()) {
                if (b->text() == title)
                    return b;
            }
            return nullptr;
        };
        QVERIFY(action(u"Edit"_s));
        action(u"Edit"_s)->click();
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        QVERIFY(look_test::shownTexts(dialog).contains(u"Edit Lead"_s));
        dialog->reject();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(action(u"Contact Profile"_s));
        action(u"Contact Profile"_s)->click();
        QTRY_COMPARE(PageStack::current(), routes::crmContactDetails.toString());
        QCOMPARE(PageStack::arguments(routes::crmContactDetails)
                     .value_or(route_args::CrmContactDetails{})
                     .id,
                 u"C1"_s);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_fixture->server().onJson(u"GET"_s, u"crm/lead/details/L1"_s, 200, historyReply());
        LeadDetailView *page = open(size);
        QVERIFY(page);
        QTest::qWait(300);
        const QString mode = dark ? u"dark"_s : u"light"_s;
        look_test::saveScreenshot(
            m_navigator.get(),
            u"lead-detail-%1-%2x%3"_s.arg(mode).arg(size.width()).arg(size.height()));
        ReminderModel reminder;
        reminder.refType = u"Lead"_s;
        showAddReminderDialog(false, reminder, {}, page);
        QTRY_VERIFY(CustomDialogue::topmost());
        QTest::qWait(300);
        look_test::saveScreenshot(
            m_navigator.get(),
            u"reminder-dialog-%1-%2x%3"_s.arg(mode).arg(size.width()).arg(size.height()));
        CustomDialogue::topmost()->reject();
        QTRY_VERIFY(!CustomDialogue::topmost());
        // The meeting's form scrolled to its foot: the upload box and a stored file.
        MeetingModel withFile;
        MediaModel agenda;
        agenda.path = u"files/agenda.pdf"_s;
        agenda.extension = u".pdf"_s;
        agenda.originalName = u"agenda.pdf"_s;
        withFile.attachments = {agenda};
        showCreateMeetingDialog(false, withFile, {}, page);
        QTRY_VERIFY(CustomDialogue::topmost());
        QTest::qWait(300);
        QWidget *files = CustomDialogue::topmost()->findChild<QWidget *>(u"meetingAttachments"_s);
        QVERIFY(files);
        // The first field's focus would scroll the form back to its top.
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        for (QScrollArea *scroll : CustomDialogue::topmost()->findChildren<QScrollArea *>()) {
            if (scroll->widget() && scroll->widget()->isAncestorOf(files))
                scroll->ensureWidgetVisible(files);
        }
        QTest::qWait(100);
        look_test::saveScreenshot(
            m_navigator.get(),
            u"meeting-dialog-%1-%2x%3"_s.arg(mode).arg(size.width()).arg(size.height()));
        CustomDialogue::topmost()->reject();
        QTRY_VERIFY(!CustomDialogue::topmost());
        showAddCallLogDialogCrm(StageItemModel{}, std::nullopt, {}, page);
        QTRY_VERIFY(CustomDialogue::topmost());
        QTest::qWait(300);
        look_test::saveScreenshot(
            m_navigator.get(),
            u"call-log-dialog-%1-%2x%3"_s.arg(mode).arg(size.width()).arg(size.height()));
        CustomDialogue::topmost()->reject();
        QTRY_VERIFY(!CustomDialogue::topmost());
        CrmNoteModel note;
        MediaModel voice;
        voice.path = u"files/voice-note.m4a"_s;
        voice.extension = u".m4a"_s;
        note.attachments = {voice};
        showAddCrmNoteDialog(false, {}, note, page);
        QTRY_VERIFY(CustomDialogue::topmost());
        QTest::qWait(300);
        look_test::saveScreenshot(
            m_navigator.get(),
            u"note-dialog-%1-%2x%3"_s.arg(mode).arg(size.width()).arg(size.height()));
        CustomDialogue::topmost()->reject();
        SessionFixture::useTheme(1, false);
    }
};

ORVANE_TEST_MAIN(TstLeadDetail)
#include "tst_lead_detail.moc"

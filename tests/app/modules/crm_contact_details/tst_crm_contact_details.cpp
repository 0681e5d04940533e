// One contact's page against the fake server: what it asks and shows (the phone with its
// buttons, the mail, the fields), the contacts' right, the contact without an id, the lead cards
// (won and lost, the lead's own stage marked, the listed fields, a tap opening the lead), the
// history tabs and the note written on the contact.
#include "app/core/container.h"
#include "app/helpers/custom_media_widget.h"
#include "app/modules/crm_contact_details/controllers/crm_contact_details_controller.h"
#include "app/modules/crm_contact_details/crm_contact_details_screens.h"
#include "app/modules/crm_contact_details/views/crm_contact_details_view.h"
#include "app/modules/crm_contact_details/views/lead_list_item.h"
#include "app/modules/crm_landing/controllers/crm_board_controller.h"
#include "app/modules/lead_detail/controllers/crm_note_controller.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/crm.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_stepper.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "support/found.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <QCoroTask>

#include <boost/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A contact with a phone, a mail, tags, a general field with a lead source and one without a
// value, an additional field, three leads (won, lost and in the second of three open stages)
// and a history: two activity entries, a note of one of its leads, a call and a meeting.
const QByteArray contactReply =
    R"({"success":true,"data":{"_id":"C1","firstName":"Asha","lastName":"Rao",)"
    R"("email":"asha@example.com","phone":9876543210,"tags":["vip"],)"
    R"("dataLines":[{"customFieldId":"F1","key":"Source","value":"LS1","group":"general",)"
    R"("template":"Lead Sources","leadSource":{"_id":"LS1","title":"Walk-in"}},)"
    R"({"customFieldId":"F2","key":"GSTIN","group":"general"},)"
    R"({"customFieldId":"F3","key":"Staff","value":"4","group":"additional"}],)"
    R"("stageItems":[)"
    R"({"_id":"L1","name":"Won deal","parent":"S3","parentStage":{"_id":"S3","parent":"P1",)"
    R"("name":"Won","type":"Closed Won"},"staff":{"_id":"U1","name":"Ravi"},)"
    R"("dataLines":[{"customFieldId":"PF1","key":"Budget","value":"5000"},)"
    R"({"customFieldId":"PF2","key":"Hidden","value":"x"},)"
    R"({"customFieldId":"PF1","key":"Budget","value":""}]},)"
    R"({"_id":"L2","name":"Lost deal","parent":"S4","parentStage":{"_id":"S4","parent":"P1",)"
    R"("name":"Lost","type":"Closed Lost"}},)"
    R"({"_id":"L3","name":"Talking","parent":"S2","parentStage":{"_id":"S2","parent":"P1",)"
    R"("name":"Talking","type":"Open"}}],)"
    R"("logs":[{"title":"Created","date":"2025-01-04T09:00:00"},)"
    R"({"title":"Called","date":"2025-01-03T15:04:00"}],)"
    R"("notes":[{"_id":"N1","title":"From the lead","description":"Wants 20",)"
    R"("addedBy":{"_id":"U1","name":"Ravi"},"date":"2025-01-05T10:00:00",)"
    R"("attachments":[{"path":"files/quote.pdf","name":"quote.pdf","extension":".pdf"},)"
    R"({"path":"files/voice-note.m4a","extension":".m4a"}],)"
    R"("parentStage":{"_id":"L1","name":"Won deal","parent":"S3"}}],)"
    R"("callLogs":[{"_id":"CL1","direction":"Incoming","outcome":"Interested",)"
    R"("addedBy":{"_id":"U1","name":"Ravi"},"date":"2025-01-05T10:00:00"}],)"
    R"("meetings":[{"_id":"M1","subject":"Demo","meetingDuration":61,"meetingId":"abc"}]}})";

// The board's active pipeline: three open stages and the two closed ones, "Budget" listed.
PipeLineModel salesPipeline()
{
    PipeLineModel pipeline;
    pipeline.id = u"P1"_s;
    pipeline.name = u"Sales"_s;
    for (const auto &[id, name] : QList<std::pair<QString, QString>>{{u"S1"_s, u"New"_s},
                                                                     {u"S2"_s, u"Talking"_s},
                                                                     {u"S5"_s, u"Quoted"_s},
                                                                     {u"S3"_s, u"Won"_s},
                                                                     {u"S4"_s, u"Lost"_s}}) {
        StageModel stage;
        stage.id = id;
        stage.name = name;
        pipeline.stageLines.append(stage);
    }
    CustomFieldWidgetModel budget;
    budget.id = u"PF1"_s;
    budget.title = u"Budget"_s;
    budget.showInListView = true;
    CustomFieldWidgetModel hidden;
    hidden.id = u"PF2"_s;
    hidden.title = u"Hidden"_s;
    pipeline.generalFormLines = {budget, hidden};
    return pipeline;
}

} // namespace

class TstCrmContactDetails : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;

    QList<FakeServer::Request> loads() const
    {
        return m_fixture->requestsTo(u"GET"_s, u"crm/contact/get/C1"_s);
    }
    CrmContactDetailsView *open(QSize size = {1366, 768}, const QString &id = u"C1"_s)
    {
        m_navigator->resize(size);
        PageStack::push(routes::crmContactDetails, route_args::CrmContactDetails{id});
        CrmContactDetailsView *page = nullptr;
        if (!QTest::qWaitFor([&] {
                page = m_navigator->findChild<CrmContactDetailsView *>();
                return page && page->isVisible() &&
                       (id.isEmpty() ||
                        (loads().size() == 1 && !page->fieldText(u"Contact Phone:"_s).isEmpty()));
            }))
            return nullptr;
        return page;
    }
    CrmContactDetailsController *controller() const
    {
        return Container::find<CrmContactDetailsController>();
    }

private Q_SLOTS:
    void initTestCase() { registerCrmContactDetailsScreens(); }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        m_fixture->server().onJson(u"GET"_s, u"crm/contact/get/C1"_s, 200, contactReply);
        PermissionCheckerView::setDefaultChecker([](const QStringList &names) {
            const SessionState *session = SessionState::instance();
            return session && session->handlePermissionCheck(names);
        });
        // The CRM landing's board, whose pipelines and lead sources the lead cards read.
        auto *board = CrmBoardController::make();
        board->pipelines.assign({salesPipeline()});
        Container::put<CrmLandingController>(board);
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
        Container::remove<CrmLandingController>({}, true);
        m_fixture.reset();
    }

    // The contact as the server has it: its name, tags, last activity (the last entry as sent,
    // not the latest), phone, mail, a lead source by its title and "N/A" for no value; the
    // additional fields behind the switch.
    void theContactIsShown()
    {
        CrmContactDetailsView *page = open();
        QVERIFY(page);
        QCOMPARE(page->fieldText(u"Contact Name:"_s), u"Asha Rao"_s);
        QCOMPARE(page->fieldText(u"Tags:"_s), u"VIP"_s);
        QCOMPARE(page->fieldText(u"Last activity: "_s), u"03-01-2025 3:04 PM"_s);
        QCOMPARE(page->fieldText(u"Contact Phone:"_s), u"9876543210"_s);
        QCOMPARE(page->fieldText(u"Contact Mail:"_s), u"asha@example.com"_s);
        QCOMPARE(page->fieldText(u"Source:"_s), u"Walk-in"_s);
        QCOMPARE(page->fieldText(u"GSTIN:"_s), u"N/A"_s);
        QVERIFY(!page->fieldLabels().contains(u"Staff:"_s));
        controller()->infoTabIndex.set(1);
        QTRY_COMPARE(page->fieldText(u"Staff:"_s), u"4"_s);
        QVERIFY(!page->fieldLabels().contains(u"Source:"_s));
        QCOMPARE(loads().size(), 1);

        // The phone's copy.
        auto *copy = page->findChild<QWidget *>(u"Copy"_s);
        QVERIFY(copy);
        QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
        QTRY_COMPARE(QApplication::clipboard()->text(), u"9876543210"_s);
        QTRY_VERIFY(m_fixture->toasts().texts().contains(u"Copied to Clipboard"_s));
    }

    // Without "Manage CRM Contacts" the page is refused and nothing is asked.
    void needsTheContactsRight()
    {
        m_fixture->signInAs({u"Manage CRM All Leads"_s});
        m_navigator->resize(1366, 768);
        PageStack::push(routes::crmContactDetails, route_args::CrmContactDetails{u"C1"_s});
        QTRY_VERIFY(m_navigator->findChild<PermissionCheckerView *>());
        QTRY_VERIFY(
            look_test::shownTexts(m_navigator->currentWidget()).contains(u"Access Denied"_s));
        QVERIFY(!m_navigator->findChild<CrmContactDetailsView *>());
        QTest::qWait(50);
        QVERIFY(loads().isEmpty());
    }

    // A lead without a contact opens the page on an empty id: nothing is asked, the empty
    // contact shows without phone or mail.
    void noContact()
    {
        CrmContactDetailsView *page = open({1366, 768}, QString());
        QVERIFY(page);
        QTRY_VERIFY(page->fieldLabels().contains(u"Contact Name:"_s));
        QCOMPARE(page->fieldText(u"Contact Name:"_s).trimmed(), QString());
        for (const QString &label :
             {u"Contact Phone:"_s, u"Contact Mail:"_s, u"Tags:"_s, u"Last activity: "_s})
            QVERIFY2(!page->fieldLabels().contains(label), qPrintable(label));
        QTest::qWait(50);
        QVERIFY(m_fixture->server().requests().isEmpty() ||
                m_fixture->requestsTo(u"GET"_s, u"crm/contact/get/"_s).isEmpty());
    }

    // The lead cards: "WON" and "LOST" for the closed stages, neither for an open one; the
    // lead's own stage marked (not the first); only the listed fields with values; a tap opens
    // the lead's page.
    void leadCards()
    {
        CrmContactDetailsView *page = open();
        QVERIFY(page);
        QList<LeadListItem *> cards;
        QTRY_VERIFY((cards = page->findChildren<LeadListItem *>()).size() == 3);
        QCOMPARE(cards.at(0)->chips(), (QStringList{u"Sales"_s, u"WON"_s}));
        QCOMPARE(cards.at(1)->chips(), (QStringList{u"Sales"_s, u"LOST"_s}));
        QCOMPARE(cards.at(2)->chips(), QStringList{u"Sales"_s});
        QCOMPARE(cards.at(0)->currentStep(), 3);
        QCOMPARE(cards.at(2)->currentStep(), 1);
        QVERIFY(cards.at(2)->stepper()->cell(4));
        QCOMPARE(cards.at(0)->entries(), QStringList{u"Budget: 5000"_s});
        QVERIFY(look_test::shownTexts(cards.at(0)).contains(u"Ravi"_s));
        QVERIFY(look_test::shownTexts(cards.at(1)).contains(u"N/A"_s));
        QVERIFY(look_test::shownTexts(page).contains(u"Latest Activity"_s));

        QTest::mouseClick(cards.at(2), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(PageStack::arguments(routes::leadDetail).value_or(route_args::LeadDetail{}).id,
                     u"L3"_s);
    }

    // The titles over the tabs, and each tab's history: the note with the lead it was written
    // on, the call, the meeting.
    void historyTabs_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("shows");
        QTest::newRow("activity") << 0 << u"Latest Activity"_s
                                  << QStringList{u"Created"_s, u"Called"_s};
        QTest::newRow("notes") << 1 << u"Notes"_s
                               << QStringList{u"From the lead"_s, u"Won deal"_s, u"Wants 20"_s};
        QTest::newRow("calls") << 2 << u"Follow Up Logs"_s
                               << QStringList{u"Incoming • Interested"_s};
        QTest::newRow("meetings") << 3 << u"Upcoming Meetings"_s
                                  << QStringList{u"Demo"_s, u"1 hour 1 minute"_s, u"abc"_s};
    }
    void historyTabs()
    {
        QFETCH(int, tab);
        QFETCH(QString, title);
        QFETCH(QStringList, shows);
        CrmContactDetailsView *page = open();
        QVERIFY(page);
        controller()->activityTabIndex.set(tab);
        QCOMPARE(controller()->getAppbarTitle(), title);
        for (const QString &text : shows)
            QTRY_VERIFY2(look_test::shownTexts(page).contains(text), qPrintable(text));
        // A note's files show under it, the voice note as a player.
        if (tab == 1) {
            QList<CustomMediaWidget *> files;
            QTRY_VERIFY((files = page->findChildren<CustomMediaWidget *>()).size() == 2);
            QVERIFY(!files.at(0)->player());
            QVERIFY(files.at(1)->player());
        }
        // The contact's calls are not edited here.
        if (tab == 2)
            QVERIFY(!page->findChild<QWidget *>(u"lineCardEdit"_s));
    }

    // "Add Note" writes the note on the contact (no lead) and reads the contact again.
    void noteOnTheContact()
    {
        m_fixture->server().onJson(u"POST"_s, u"crm/lead/notes/create"_s, 200,
                                   R"({"success":true})");
        CrmContactDetailsView *page = open();
        QVERIFY(page);
        AppBarButton *add = nullptr;
        for (AppBarButton *b : page->findChildren<AppBarButton *>()) {
            if (b->text() == u"Add Note"_s)
                add = b;
        }
        QVERIFY(add);
        add->click();
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        auto *note = dialog->findChild<CrmNoteController *>();
        QVERIFY(note);
        note->description = u"Met at the shop"_s;
        dialog_test::button(dialog, u"Save"_s)->click();
        QTRY_COMPARE(m_fixture->requestsTo(u"POST"_s, u"crm/lead/notes/create"_s).size(), 1);
        const QList<FakeServer::Request> posts =
            m_fixture->requestsTo(u"POST"_s, u"crm/lead/notes/create"_s);
        QCOMPARE(posts.size(), 1);
        const boost::json::object body =
            boost::json::parse(posts.first().body.toStdString()).as_object();
        QCOMPARE(body.at("parentContact").as_string(), "C1");
        QTRY_COMPARE(loads().size(), 2);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        QVERIFY(open(size));
        QTest::qWait(300);
        const QString mode = dark ? u"dark"_s : u"light"_s;
        look_test::saveScreenshot(
            m_navigator.get(),
            u"crm-contact-details-%1-%2x%3"_s.arg(mode).arg(size.width()).arg(size.height()));
        SessionFixture::useTheme(1, false);
    }
};

ORVANE_TEST_MAIN(TstCrmContactDetails)
#include "tst_crm_contact_details.moc"

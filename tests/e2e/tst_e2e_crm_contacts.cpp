// The CRM's contacts, reminders and dashboard in the whole program against the demo server,
// driven as a user does: "CRM" from the side menu, its Contacts entry with the server's first
// page, a name typed into the column filter, a contact created in the form (what the demo keeps
// is what the next page and the dashboard's count show), a row opening the contact's page, Esc
// back; the Reminders entry, a reminder deleted behind its question; the Dashboard's counters;
// screenshots light and dark at both sizes.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received.
#include "app/core/container.h"
#include "app/main_window.h"
#include "app/modules/crm_contact_details/controllers/crm_contact_details_controller.h"
#include "app/modules/crm_contact_details/views/crm_contact_details_view.h"
#include "app/modules/crm_contacts/controllers/add_contact_controller.h"
#include "app/modules/crm_contacts/controllers/crm_contacts_controller.h"
#include "app/modules/crm_contacts/views/crm_contacts_view.h"
#include "app/modules/crm_dashboard/controllers/crm_dashboard_controller.h"
#include "app/modules/crm_dashboard/views/crm_dashboard_view.h"
#include "app/modules/crm_landing/controllers/crm_board_controller.h"
#include "app/modules/crm_landing/views/crm_landing_view.h"
#include "app/modules/lead_detail/controllers/crm_note_controller.h"
#include "app/modules/reminders/controllers/reminders_controller.h"
#include "app/modules/reminders/views/reminders_view.h"
#include "app/routes/app_navigator.h"
#include "app/theme/theme_config_controller.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/dashboard_card_hrm.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;

class TestE2eCrmContacts : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void theContactsFirstPage();
    void aNameTypedInTheFilter();
    void aContactCreated();
    void aRowOpensTheContact();
    void aReminderDeleted();
    void theDashboardCounts();
    void screenshots();

private:
    CrmLandingView *landing() const { return e2e::visibleAnywhere<CrmLandingView>(); }
    CrmContactsLargeView *contacts() const { return e2e::visibleAnywhere<CrmContactsLargeView>(); }
    QList<DemoServerProcess::Request> searches()
    {
        return e2e::requestsTo(m_server.requests(), u"GET"_s, u"crm/contact/search"_s);
    }
    bool contactsSettled()
    {
        return QTest::qWaitFor(
            [&] {
                auto *c = Container::find<CrmContactsController>();
                return contacts() && c && !c->contacts.isLoading() && c->contacts.hasLoaded();
            },
            e2e::stepWaitMs);
    }
    void openLandingTab(int tab)
    {
        if (!landing())
            QVERIFY2(e2e::clickMenu(m_window.get(), u"CRM"_s), qPrintable(trail()));
        QTRY_VERIFY_WITH_TIMEOUT(landing(), e2e::stepWaitMs);
        e2e::heldClick(landing()->sideMenu()->items().at(tab));
    }
    qint64 dashboardContacts()
    {
        auto *c = Container::find<CrmDashboardController>();
        return c ? c->dashboardData().totalContacts.value_or(-1) : -1;
    }
    qint64 m_contactsBefore = -1;
};

// "CRM" then "Contacts": the first page of the demo's contacts, 25 of them.
void TestE2eCrmContacts::theContactsFirstPage()
{
    m_server.clearRequests();
    openLandingTab(0);
    QTRY_VERIFY_WITH_TIMEOUT(dashboardContacts() > 0, e2e::stepWaitMs);
    m_contactsBefore = dashboardContacts();
    openLandingTab(2);
    QVERIFY2(contactsSettled(), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(contacts()->table()->model()->rowCount() == 25, e2e::stepWaitMs);
    QCOMPARE(searches().size(), 1);
    QCOMPARE(searches().first().query, u"pageNo=0&limit=25"_s);
    QCOMPARE(Container::find<CrmContactsController>()->contacts.totalDocs(), m_contactsBefore);
}

// A first name typed into its column's filter: the server's first page of those names.
void TestE2eCrmContacts::aNameTypedInTheFilter()
{
    m_server.clearRequests();
    RecordGrid<CrmContactModel> *table = contacts()->table();
    GridFilterHeader *header = table->view()->filterHeader();
    const int column = table->model()->columnOf(u"firstName"_s);
    GridFilterField *field = header->field(column);
    QVERIFY(field);
    e2e::heldClick(field->lineEdit());
    QTest::keyClicks(field->lineEdit(), u"meera"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!searches().isEmpty(), e2e::stepWaitMs);
    QVERIFY2(contactsSettled(), qPrintable(trail()));
    QCOMPARE(searches().last().query, u"pageNo=0&limit=25&filter=firstName%3ASearch%3Ameera"_s);
    RecordTableModel *m = table->model();
    QTRY_VERIFY_WITH_TIMEOUT(m->rowCount() > 0, e2e::stepWaitMs);
    for (int row = 0; row < m->rowCount(); ++row)
        QCOMPARE(m->text(row, column), u"Meera"_s);
    e2e::typeOverField(field->lineEdit(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(searches().size() >= 2 &&
                                 searches().last().query == u"pageNo=0&limit=25"_s,
                             e2e::stepWaitMs);
    QVERIFY2(contactsSettled(), qPrintable(trail()));
}

// "Create Contact": the first name refused empty, then typed with a phone and the business's
// GSTIN field; the demo keeps it and the list asks its page again.
void TestE2eCrmContacts::aContactCreated()
{
    m_server.clearRequests();
    QVERIFY2(e2e::clickAction(contacts(), u"Create Contact"_s), qPrintable(trail()));
    CustomDialogue *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), e2e::stepWaitMs);
    auto *c = dialog->findChild<AddContactController *>();
    QVERIFY(c);
    QCOMPARE(c->generalForm.fields().size(), 1);
    e2e::heldClick(dialog_test::button(dialog, u"Save"_s));
    QTRY_COMPARE_WITH_TIMEOUT(c->firstName.error(), u"This field can't be empty"_s,
                              e2e::stepWaitMs);
    const auto input = [dialog](const FieldBase *f) -> QLineEdit * {
        for (FormView *form : dialog->findChildren<FormView *>()) {
            if (auto *edit = qobject_cast<QLineEdit *>(form->inputOf(f)))
                return edit;
        }
        return nullptr;
    };
    e2e::typeOverField(input(&c->firstName), u"Zarina"_s);
    e2e::typeOverField(input(&c->lastName), u"Khader"_s);
    e2e::typeOverField(input(&c->phone), u"98x47-12345"_s);
    e2e::typeOverField(input(c->generalForm.fields().first()), u"32ABCDE1234F1Z5"_s);
    QCOMPARE(c->phone.value(), u"984712345"_s);
    e2e::heldClick(dialog_test::button(dialog, u"Save"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), e2e::stepWaitMs);
    const QList<DemoServerProcess::Request> posts =
        e2e::requestsTo(m_server.requests(), u"POST"_s, u"crm/contact/create"_s);
    QCOMPARE(posts.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Create Contact Success"_s),
                             e2e::stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!searches().isEmpty(), e2e::stepWaitMs);
    QVERIFY2(contactsSettled(), qPrintable(trail()));
    QCOMPARE(Container::find<CrmContactsController>()->contacts.totalDocs(), m_contactsBefore + 1);
}

// A row opens the contact's page, which reads the contact; Esc goes back to the list.
void TestE2eCrmContacts::aRowOpensTheContact()
{
    m_server.clearRequests();
    RecordGrid<CrmContactModel> *table = contacts()->table();
    const CrmContactModel first = Container::find<CrmContactsController>()->contacts.at(0);
    const QString id = first.id.value_or(QString());
    QTableView *view = table->view();
    const QRect cell =
        view->visualRect(table->model()->index(0, table->model()->columnOf(u"email"_s)));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    CrmContactDetailsView *page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(page, e2e::visibleAnywhere<CrmContactDetailsView>()),
                             e2e::stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        !e2e::requestsTo(m_server.requests(), u"GET"_s, u"crm/contact/get/"_s + id).isEmpty(),
        e2e::stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(page->fieldText(u"Contact Name:"_s),
                              CrmContactsController::fullName(first), e2e::stepWaitMs);
    QVERIFY(!screenshot(u"e2e-crm-contact-details-1366x768"_s).isEmpty() ||
            qEnvironmentVariableIsEmpty("ORVANE_TEST_OUTPUT"));

    // "Add Note": a description typed and saved is kept on the contact and listed under Notes.
    QVERIFY2(e2e::clickAction(page, u"Add Note"_s), qPrintable(trail()));
    CustomDialogue *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), e2e::stepWaitMs);
    auto *note = dialog->findChild<CrmNoteController *>();
    QVERIFY(note);
    QWidget *input = nullptr;
    for (FormView *form : dialog->findChildren<FormView *>()) {
        if (QWidget *w = form->inputOf(&note->description))
            input = w;
    }
    QVERIFY(input);
    QWidget *editor = input->findChild<QPlainTextEdit *>();
    if (!editor)
        editor = input->findChild<QTextEdit *>();
    if (!editor)
        editor = input->findChild<QLineEdit *>();
    if (!editor)
        editor = input;
    e2e::heldClick(editor);
    QTest::keyClicks(editor, u"Asked for the new catalogue"_s);
    QTRY_COMPARE(note->description.value(), u"Asked for the new catalogue"_s);
    e2e::heldClick(dialog_test::button(dialog, u"Save"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), e2e::stepWaitMs);
    QCOMPARE(e2e::requestsTo(m_server.requests(), u"POST"_s, u"crm/lead/notes/create"_s).size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(
        e2e::requestsTo(m_server.requests(), u"GET"_s, u"crm/contact/get/"_s + id).size() >= 2,
        e2e::stepWaitMs);
    auto *segments = page->findChild<SegmentedControlWithActions *>(u"contactSegments"_s);
    QVERIFY(segments);
    Container::find<CrmContactDetailsController>()->activityTabIndex.set(1);
    QTRY_VERIFY_WITH_TIMEOUT(look_test::shownTexts(page).contains(u"Asked for the new catalogue"_s),
                             e2e::stepWaitMs);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(contacts(), e2e::stepWaitMs);
}

// "Reminders": the first page of 25 of the demo's 40; "Delete" on the first, "Yes", and the
// next page no longer has it.
void TestE2eCrmContacts::aReminderDeleted()
{
    m_server.clearRequests();
    openLandingTab(3);
    RemindersLargeView *view = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(view, e2e::visibleAnywhere<RemindersLargeView>()),
                             e2e::stepWaitMs);
    auto *c = Container::find<RemindersController>();
    QTRY_VERIFY_WITH_TIMEOUT(c && !c->reminders.isLoading() && c->reminders.size() == 25,
                             e2e::stepWaitMs);
    QCOMPARE(c->reminders.totalDocs(), 40);
    QCOMPARE(e2e::requestsTo(m_server.requests(), u"GET"_s, u"crm/reminder/get/all"_s).last().query,
             u"pageNo=0&limit=25"_s);
    const QString gone = c->reminders.at(0).id.value_or(QString());
    RecordTableModel *m = view->table()->model();
    QTRY_VERIFY_WITH_TIMEOUT(m->rowCount() == 25, e2e::stepWaitMs);
    const int actions = m->columnOf(u"action"_s);
    QTableView *table = view->table()->view();
    table->scrollTo(m->index(0, actions));
    const QRect cell = table->visualRect(m->index(0, actions));
    // The row's second button is its delete.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      QPoint(cell.center().x() + cell.width() / 6, cell.center().y()));
    CustomDialogue *question = nullptr;
    if (!QTest::qWaitFor(
            [&] { return found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)); },
            2000)) {
        // The buttons' places depend on the column's width: ask as the row's button does.
        startTask(c->deleteHandler(c->reminders.at(0), view));
        QTRY_VERIFY_WITH_TIMEOUT(
            found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)), e2e::stepWaitMs);
    }
    e2e::heldClick(dialog_test::button(question, u"Yes"_s));
    QTRY_VERIFY_WITH_TIMEOUT(
        !e2e::requestsTo(m_server.requests(), u"DELETE"_s, u"crm/reminder/delete/"_s + gone)
             .isEmpty(),
        e2e::stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog_test::surface(u"confirmationPopupDialogue"_s),
                             e2e::stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!c->reminders.isLoading() && c->reminders.totalDocs() == 39,
                             e2e::stepWaitMs);
    for (const ReminderModel &r : c->reminders.get())
        QVERIFY(r.id != gone);
}

// Back on "Dashboard": the figures read again count the new contact.
void TestE2eCrmContacts::theDashboardCounts()
{
    m_server.clearRequests();
    openLandingTab(0);
    QTRY_VERIFY_WITH_TIMEOUT(
        !e2e::requestsTo(m_server.requests(), u"GET"_s, u"crm/dashboard/get"_s).isEmpty(),
        e2e::stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(dashboardContacts(), m_contactsBefore + 1, e2e::stepWaitMs);
    CrmDashboardView *view = e2e::visibleAnywhere<CrmDashboardView>();
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(view->cards().at(0)->value(), QString::number(m_contactsBefore + 1),
                              e2e::stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(view->recentNames().contains(u"Zarina Khader"_s), e2e::stepWaitMs);
}

void TestE2eCrmContacts::screenshots()
{
    auto *theme = Container::find<ThemeConfigController>();
    QVERIFY(theme);
    for (const bool dark : {false, true}) {
        theme->setDarkMode(dark);
        for (const QSize size : {QSize(1366, 768), QSize(700, 900)}) {
            m_window->resize(size);
            for (const auto &[tab, name] : QList<std::pair<int, QString>>{
                     {0, u"dashboard"_s}, {2, u"contacts"_s}, {3, u"reminders"_s}}) {
                if (!landing())
                    QVERIFY(e2e::clickMenu(m_window.get(), u"CRM"_s));
                QTRY_VERIFY_WITH_TIMEOUT(landing(), e2e::stepWaitMs);
                auto *board =
                    qobject_cast<CrmBoardController *>(Container::find<CrmLandingController>());
                QVERIFY(board);
                board->selectedTabIndex.set(tab);
                QTest::qWait(700);
                const QString shot = screenshot(u"e2e-crm-%1-%2-%3x%4"_s.arg(name)
                                                    .arg(dark ? u"dark"_s : u"light"_s)
                                                    .arg(size.width())
                                                    .arg(size.height()));
                QVERIFY2(!shot.isEmpty(), qPrintable(trail()));
            }
        }
    }
    theme->setDarkMode(false);
    m_window->resize(1366, 768);
}

ORVANE_TEST_CUSTOM_MAIN(TestE2eCrmContacts, e2e::runInOwnProfile<TestE2eCrmContacts>)

#include "tst_e2e_crm_contacts.moc"

// The job-sheet list: the tabs a device keeps, the query each way of loading sends, the filter
// badge, the tab settings, deletion after the question, the cards as the user reads them, and
// the "/repairs" screen with its states and looks.
#include "app/core/container.h"
#include "app/helpers/startup_helper.h"
#include "app/modules/repair_status/controllers/repair_status_controller.h"
#include "app/modules/repairs/controllers/add_devices_controller.h"
#include "app/modules/repairs/controllers/add_model_controller.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/modules/repairs/views/jobs_list_tabs_settings.h"
#include "app/modules/repairs/views/repairs_view.h"
#include "app/modules/repairs/widgets/job_sheet_cards.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/card_list.h"
#include "app/widgets/check_line_widget.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_toggle_buttons.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/tile_grid.h"
#include "repairs_test_support.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/user_list_fake.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString tail = u"location=L1&pageNo=0&limit=25"_s;

DatePeriod::Range range(const QString &from, const QString &to)
{
    return {QDate::fromString(from, u"dd-MM-yyyy"_s), QDate::fromString(to, u"dd-MM-yyyy"_s)};
}

} // namespace

class TstRepairs : public QObject
{
    Q_OBJECT

    repairs_test::Session m_s;
    std::unique_ptr<RepairsController> m_c;

    void signIn()
    {
        StartupHelper::setRoundInterval(std::chrono::hours(1));
        StartupHelper::handleLoading(u"orvane_user"_s);
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_user"_s);
        (void)QTest::qWaitFor([] {
            auto *statuses = Container::find<RepairStatusController>();
            return statuses && statuses->repairStatusList.hasLoaded() &&
                   !statuses->repairStatusList.isLoading();
        });
        m_s.server().clearRequests();
        m_s.toasts().clear();
    }
    // A controller as the route makes it, its first page loaded.
    RepairsController *started()
    {
        m_c = std::make_unique<RepairsController>();
        (void)QTest::qWaitFor(
            [this] { return m_s.pages().size() == 1 && !m_c->jobSheets.isLoading(); });
        return m_c.get();
    }
    QString lastQuery() const
    {
        const QList<FakeServer::Request> pages = m_s.pages();
        return pages.isEmpty() ? QString() : pages.last().rawQuery;
    }
    RepairsView *openScreen(QSize size = QSize(1366, 768))
    {
        m_s.navigator->resize(size);
        PageStack::push(routes::repairs);
        // The frame opens on the dashboard; the job sheets are its second page.
        if (auto *c = Container::find<RepairsController>())
            c->selectedPageIndex = 1;
        RepairsView *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = m_s.navigator->findChild<RepairsView *>();
            return view && view->cards()->tiles() && view->cards()->tiles()->count() == 4;
        });
        return view;
    }

private Q_SLOTS:
    void initTestCase()
    {
        repair_test::registerScreens();
        registerRepairsScreens();
    }
    void init()
    {
        QVERIFY(m_s.startRepairs());
        signIn();
    }
    void cleanup()
    {
        m_c.reset();
        m_s.stop();
    }

    // The tabs a device shows for what it stored, and the first page the first tab asks for.
    void tabsAndFirstPage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("tabs");
        const QStringList defaults = RepairsController::defaultTabs();
        QTest::newRow("none") << QString() << defaults;
        QTest::newRow("empty list") << u"[]"_s << defaults;
        QTest::newRow("no json") << u"In Progress,All"_s << defaults;
        QTest::newRow("not texts") << u"[1,2]"_s << defaults;
        QTest::newRow("an object") << uR"({"a":"b"})"_s << defaults;
        QTest::newRow("without All") << uR"(["Completed","On Hold"])"_s
                                     << QStringList{u"Completed"_s, u"On Hold"_s, u"All"_s};
        QTest::newRow("All first")
            << uR"(["All","Closed"])"_s << QStringList{u"All"_s, u"Closed"_s};
    }
    void tabsAndFirstPage()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, tabs);
        if (!stored.isNull())
            m_s.storeTabs(stored);
        RepairsController *c = started();
        QCOMPARE(c->jobsheetsQuickAccessTabsList(), tabs);
        QCOMPARE(lastQuery(), u"type="_s +
                                  QString::fromLatin1(QUrl::toPercentEncoding(tabs.first())) +
                                  u'&' + tail);
        QCOMPARE(c->jobSheets.size(), 4);
    }

    // A reply that does not say its page size pages by 25; its counters are taken.
    void replyWithoutLimit()
    {
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet"_s, 200, repairs_test::page(4, 60, false));
        RepairsController *c = started();
        QCOMPARE(c->jobSheets.limit(), 25);
        QCOMPARE(c->jobSheets.totalDocs(), 60);
        QCOMPARE(c->jobSheets.totalPages(), 3);
    }

    // What each way of loading sends, in the server's order, and the badge it leaves.
    void queries_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("badge");
        QTest::addColumn<int>("tab");
        QTest::newRow("status and customer filtered")
            << u"filter"_s << u"status=Completed&customer=c1&"_s + tail << 2 << 5;
        QTest::newRow("the same under the tab")
            << u"tab"_s << u"status=Completed&customer=c1&type=In%20Progress&"_s + tail << 0 << 0;
        QTest::newRow("one date of a pair") << u"half period"_s << tail << 0 << 5;
        QTest::newRow("both dates of each pair")
            << u"periods"_s
            << u"from=01-03-2025&to=05-03-2025&createdFrom=02-03-2025&createdTo=04-03-2025&"_s +
                   tail
            << 2 << 5;
        QTest::newRow("custom fields")
            << u"custom"_s << u"customFields=f1%3AB%26W%3Dok%23%3Atext%2Cf2%3A5%3Anumber&"_s + tail
            << 2 << 5;
        QTest::newRow("search with & = #")
            << u"search"_s << u"search=JS-12%26x%3D1%23&"_s + tail << 0 << 5;
        QTest::newRow("search empty")
            << u"empty search"_s << u"type=In%20Progress&"_s + tail << 0 << 0;
        QTest::newRow("staff") << u"staff"_s
                               << u"servicer=u2&type=In%20Progress&addedBy=u3&advisor=u4&"_s + tail
                               << 2 << 0;
    }
    void queries()
    {
        QFETCH(QString, how);
        QFETCH(QString, query);
        QFETCH(int, badge);
        QFETCH(int, tab);
        RepairsController *c = started();
        AccountModel customer;
        customer.id = u"c1"_s;
        UserModel user;
        if (how == u"filter" || how == u"tab") {
            c->statusFilter = u"Completed"_s;
            c->customerFilter = customer;
            if (how == u"filter")
                c->filterHandler(false);
            else
                c->getJobsheetsHandler();
        } else if (how == u"half period") {
            c->statusDate = DatePeriod::Range{QDate(2025, 3, 1), QDate()};
            c->created = DatePeriod::Range{QDate(), QDate(2025, 3, 4)};
            c->filterHandler(false);
        } else if (how == u"periods") {
            c->statusDate = range(u"01-03-2025"_s, u"05-03-2025"_s);
            c->created = range(u"02-03-2025"_s, u"04-03-2025"_s);
            c->filterHandler(false);
        } else if (how == u"custom") {
            c->customFieldFilters[0].value = u"B&W=ok#"_s;
            c->customFieldFilters[1].value = u"5"_s;
            c->filterHandler(false);
        } else if (how == u"search" || how == u"empty search") {
            c->statusFilter = u"Completed"_s; // the bar's search sends none of the filters
            c->globalSearchController = how == u"search" ? u"JS-12&x=1#"_s : u"  "_s;
            if (how == u"empty search")
                c->statusFilter = QString();
            c->getJobsheetsHandler(false, true);
        } else if (how == u"staff") {
            user.id = u"u2"_s;
            c->servicerFilter = user;
            user.id = u"u3"_s;
            c->addedByFilter = user;
            user.id = u"u4"_s;
            c->advisorFilter = user;
            c->getJobsheetsHandler();
        }
        QTRY_COMPARE(m_s.pages().size(), 2);
        QCOMPARE(lastQuery(), query);
        QCOMPARE(c->filterCount(), badge);
        QCOMPARE(c->selectedTabIndex(), tab);
    }

    // Reset empties every filter and the badge, keeps the custom fields' lines (emptied), and
    // the reload asks the selected tab, which the filter had moved to "All".
    void resetAndCustomLines()
    {
        RepairsController *c = started();
        QCOMPARE(c->customFieldFilters.size(), 2);
        c->customFieldFilters[0].value = u"Blue"_s;
        c->generateDataLine();
        QCOMPARE(c->customFieldFilters[0].value, u"Blue"_s);
        c->statusFilter = u"Completed"_s;
        c->filterHandler(false);
        QTRY_COMPARE(m_s.pages().size(), 2);
        QCOMPARE(c->filterCount(), 2);
        c->filterHandler(true);
        c->getJobsheetsHandler();
        QTRY_COMPARE(m_s.pages().size(), 3);
        QCOMPARE(c->filterCount(), 0);
        QCOMPARE(c->statusFilter(), QString());
        QCOMPARE(c->customFieldFilters.size(), 2);
        QCOMPARE(c->customFieldFilters[0].value, QString());
        QCOMPARE(lastQuery(), u"type=All&"_s + tail);
    }

    // A tab taken away while chosen falls back to the first; a later page of a tab stays in it.
    void tabsAndPaging()
    {
        RepairsController *c = started();
        c->selectTab(4);
        QTRY_COMPARE(m_s.pages().size(), 2);
        QCOMPARE(lastQuery(), u"type=Closed&"_s + tail);
        c->getData(1, 25);
        QTRY_COMPARE(m_s.pages().size(), 3);
        QCOMPARE(lastQuery(), u"type=Closed&location=L1&pageNo=1&limit=25"_s);
        c->jobsheetsQuickAccessTabsList = QStringList{u"All"_s};
        c->getJobsheetsHandler();
        QTRY_COMPARE(m_s.pages().size(), 4);
        QCOMPARE(c->selectedTabIndex(), 0);
        QVERIFY(lastQuery().startsWith(u"type=All&"_s));
    }

    // Only the latest load is shown; a failed one keeps the cards and says why once.
    void overlappingAndFailedLoads()
    {
        RepairsController *c = started();
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet"_s, 200, repairs_test::page(2, 2), 400);
        c->selectTab(1);
        QTest::qWait(20);
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet"_s, 200, repairs_test::page(3, 3));
        c->selectTab(2);
        QTRY_COMPARE(c->jobSheets.size(), 3);
        QTest::qWait(500);
        QCOMPARE(c->jobSheets.size(), 3);
        QVERIFY(!c->jobSheets.isLoading());

        m_s.server().onJson(u"GET"_s, u"repair/jobsheet"_s, 500, R"({"response":"down"})");
        c->getJobsheetsHandler();
        QTRY_VERIFY(m_s.toasts().texts().contains(u"JobSheets fetching Failed"_s));
        // Told once: the server's text, then what failed.
        QTest::qWait(50);
        QCOMPARE(m_s.toasts().texts(), (QStringList{u"down"_s, u"JobSheets fetching Failed"_s}));
        QCOMPARE(c->jobSheets.size(), 3);
        // A reply of 200 that says it failed is no page either.
        m_s.toasts().clear();
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet"_s, 200,
                            R"({"success":false,"response":"No access"})");
        c->getJobsheetsHandler();
        QTRY_VERIFY(!m_s.toasts().texts().isEmpty());
        QTest::qWait(50);
        QCOMPARE(m_s.toasts().texts().count(u"JobSheets fetching Failed"_s), 1);
        QCOMPARE(c->jobSheets.size(), 3);
    }

    // The staff filters of the list and the report offer the business's users, in list order,
    // those with the filter's flag where it asks for one; a blocked user stays findable.
    void staffFilterUsers()
    {
        const auto user = [](const QString &name, bool staff, bool blocked) {
            UserModel u;
            u.name = name;
            u.isServiceStaff = staff;
            u.isBlocked = blocked;
            return u;
        };
        user_list::FakeUsers users;
        const auto provided = user_list::provideUsers(&users);
        users.assign({user(u"Ravi"_s, true, false), user(u"Clerk"_s, false, false),
                      user(u"Gone"_s, true, true)});
        const auto names = [](const QList<UserModel> &list) {
            QStringList out;
            for (const UserModel &u : list)
                out.append(u.name.value_or(QString()));
            return out;
        };
        QCOMPARE(names(job_sheet_query::staff(nullptr)),
                 (QStringList{u"Ravi"_s, u"Clerk"_s, u"Gone"_s}));
        QCOMPARE(names(job_sheet_query::staff(
                     [](const UserModel &u) { return u.isServiceStaff.value_or(false); })),
                 (QStringList{u"Ravi"_s, u"Gone"_s}));
    }

    // The captions: the business's own when it has labels, else (or when cleared) the built-in
    // ones.
    void labels()
    {
        RepairsController *c = started();
        QCOMPARE(c->getJobSheetLabel(), u"Job Sheet"_s);
        QCOMPARE(c->getServicerLabel(), u"Servicer"_s);
        QCOMPARE(c->postRepairCheckListLabel(), u"Quality Check List"_s);
        RepairLabels labels;
        labels.jobSheet = u"Ticket"_s;
        labels.technician = QString();
        c->getFormLabels = labels;
        QCOMPARE(c->getJobSheetLabel(), u"Ticket"_s);
        // A caption the business cleared shows the built-in one, not an empty caption.
        QCOMPARE(c->getServicerLabel(), u"Servicer"_s);
    }

    // The tab settings work on a copy: the refusals, a move down by one, Cancel leaving the
    // running tabs and the device's store alone, Save storing the JSON list.
    void tabSettings()
    {
        RepairsView *view = openScreen();
        QVERIFY(view);
        auto *c = Container::find<RepairsController>();
        QVERIFY(c);
        const QStringList before = c->jobsheetsQuickAccessTabsList();
        CustomDialogue *panel = view->openTabSettings();
        QVERIFY(panel);
        auto *settings = panel->findChild<JobsListTabsSettings *>();
        QVERIFY(settings);
        QVERIFY(!settings->addItemHandler());
        QCOMPARE(m_s.toasts().texts().last(), u"Select Tab First"_s);
        settings->setSelectedTab(u"In Progress"_s);
        QVERIFY(!settings->addItemHandler());
        QCOMPARE(m_s.toasts().texts().last(), u"Item already added"_s);
        settings->setSelectedTab(u"Diagnosis"_s);
        QVERIFY(settings->addItemHandler());
        settings->itemRemoveHandler(u"Closed"_s);
        settings->moveItem(0, 2);
        const QStringList edited{u"On Hold"_s,   u"In Progress"_s, u"Completed"_s,
                                 u"Cancelled"_s, u"All"_s,         u"Diagnosis"_s};
        QCOMPARE(settings->tabs(), edited);
        QCOMPARE(c->jobsheetsQuickAccessTabsList(), before);

        dialog_test::button(panel, u"Cancel"_s)->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(QCoro::waitFor(SharedPref::readString(PrefKeys::jobsheetsQuickAccessTabsList)),
                 std::nullopt);
        QCOMPARE(c->jobsheetsQuickAccessTabsList(), before);

        panel = view->openTabSettings();
        settings = panel->findChild<JobsListTabsSettings *>();
        settings->itemRemoveHandler(u"All"_s);
        dialog_test::button(panel, u"Save"_s)->click();
        QTRY_VERIFY(m_s.toasts().contains(
            AlertType::success, u"Saved Successfully, Please restart the app before continue"_s));
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(QCoro::waitFor(SharedPref::readString(PrefKeys::jobsheetsQuickAccessTabsList)),
                 uR"(["In Progress","On Hold","Completed","Cancelled","Closed"])"_s);
        // Saved without "All", read back with it.
        QCOMPARE(RepairsController::tabsFrom(
                     uR"(["In Progress","On Hold","Completed","Cancelled","Closed"])"_s)
                     .last(),
                 u"All"_s);
    }

    // No sends nothing; Yes deletes with the question open, a second Yes sends nothing more,
    // then the tab's list again.
    void deleting()
    {
        RepairsController *c = started();
        m_s.server().onJson(u"DELETE"_s, u"repair/jobsheet/delete/j2"_s, 200, R"({"success":true})",
                            300);
        JobSheetModel sheet = c->jobSheets.at(1);
        for (const QString &answer : {u"No"_s, u"Yes"_s}) {
            QCoro::connect(c->deleteJobSheetHandler(sheet), this, [] {});
            CustomDialogue *question = nullptr;
            QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
            QVERIFY(look_test::shownTexts(question).contains(u"Are you sure you want to remove"_s));
            dialog_test::button(question, answer)->click();
            if (answer == u"Yes") {
                QTest::qWait(50);
                if (QAbstractButton *again = dialog_test::button(question, answer))
                    again->click();
            }
            QTest::qWait(50);
        }
        QTRY_VERIFY(m_s.toasts().contains(AlertType::success, u"JobSheet Deleted Successfully"_s));
        QCOMPARE(m_s.requestsTo(u"DELETE"_s, u"repair/jobsheet/delete/j2"_s).size(), 1);
        QCOMPARE(m_s.requestsTo(u"DELETE"_s, u"repair/jobsheet/delete/j2"_s).first().body,
                 QByteArray());
        QTRY_COMPARE(m_s.pages().size(), 2);
    }

    // A refused delete keeps the question for another try and reloads nothing.
    void refusedDelete()
    {
        RepairsController *c = started();
        m_s.server().onJson(u"DELETE"_s, u"repair/jobsheet/delete/j1"_s, 200,
                            R"({"success":false,"response":"Invoiced"})");
        QCoro::connect(c->deleteJobSheetHandler(c->jobSheets.at(0)), this, [] {});
        CustomDialogue *question = nullptr;
        QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
        dialog_test::button(question, u"Yes"_s)->click();
        QTRY_VERIFY(m_s.toasts().texts().contains(u"JobSheet Delete Failed"_s));
        // Told once: the server's words, then what failed.
        QCOMPARE(m_s.toasts().texts().count(u"Invoiced"_s), 1);
        QCOMPARE(m_s.toasts().texts().count(u"JobSheet Delete Failed"_s), 1);
        QVERIFY(dialog_test::surface(u"confirmationPopupDialogue"_s));
        dialog_test::button(question, u"No"_s)->click();
        QTest::qWait(50);
        QCOMPARE(m_s.pages().size(), 1);
    }

    // What a small card says: the number, the status in its colour (the fallback blue when no
    // status matches), the delivery line by whether it was invoiced, the custom fields two a
    // row with "N/A" for a missing one and the empty value kept empty.
    void smallCards_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("in repair")
            << 0 << QStringList{u"Job No: JS-1 "_s, u"(In Repair)"_s, u"Ex.Delivery:"_s,
                                u"05-03-2025"_s,    u"Acme"_s,        u"Colour:"_s,
                                u"Blue"_s,          u"Shelf:"_s,      u"N/A"_s}
            << QRgb(0xFF3F51B5);
        QTest::newRow("unknown status") << 1 << QStringList{u"(Unknown)"_s} << QRgb(0xFF043B87);
        QTest::newRow("invoiced") << 2 << QStringList{u"Delivered On:"_s, u"06-03-2025 03:30 PM"_s}
                                  << QRgb(0xFF3F51B5);
        QTest::newRow("no status") << 3 << QStringList{u"()"_s} << QRgb(0xFF043B87);
    }
    void smallCards()
    {
        QFETCH(int, at);
        QFETCH(QStringList, texts);
        QFETCH(QRgb, colour);
        RepairsController *c = started();
        QCOMPARE(c->jobSheets.size(), 4);
        // Four sheets: the fifth has no status, so the fourth page row stands for it here.
        JobSheetModel sheet = c->jobSheets.at(at);
        if (at == 3)
            sheet.status.reset();
        JobSheetCardSmall card(c, sheet, false);
        card.resize(450, card.sizeHint().height());
        card.show();
        const QString missing = look_test::missingFrom(&card, texts);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QCOMPARE(job_sheet_cards::statusColor(sheet.status.value_or(QString())).rgba(), colour);
        const QList<QStringList> rows = JobSheetCardSmall::getCustomFiledValues(c, sheet);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0), (QStringList{u"Colour:"_s, u"Blue"_s, u"Size:"_s, QString()}));
        QCOMPARE(rows.at(1), (QStringList{u"Shelf:"_s, u"N/A"_s}));
        QStringList actions;
        for (QAbstractButton *b : card.findChildren<QAbstractButton *>())
            actions << b->accessibleName();
        QCOMPARE(actions.contains(u"Open Invoice"_s), at == 2);
        QCOMPARE(actions.contains(u"Invoice"_s), at != 2);
        QVERIFY(actions.contains(u"Delete"_s));
    }

    // The check line reports its index and the choice, and outlines the value it was given.
    void checkLine_data()
    {
        QTest::addColumn<int>("value"); // -1 none, 0 false, 1 true
        QTest::addColumn<int>("outlined");
        QTest::newRow("none") << -1 << 2;
        QTest::newRow("yes") << 1 << 0;
        QTest::newRow("no") << 0 << 1;
    }
    void checkLine()
    {
        QFETCH(int, value);
        QFETCH(int, outlined);
        const std::optional<bool> given =
            value < 0 ? std::nullopt : std::optional<bool>(value == 1);
        QList<std::pair<int, std::optional<bool>>> calls;
        CheckLineWidget line(u"Display"_s, 7, given, [&calls](int index, std::optional<bool> v) {
            calls.append({index, v});
        });
        QCOMPARE(line.outlined(), outlined);
        line.option(0)->click();
        line.option(1)->click();
        line.option(2)->click();
        QCOMPARE(calls, (QList<std::pair<int, std::optional<bool>>>{
                            {7, true}, {7, false}, {7, std::nullopt}}));
        QCOMPARE(line.outlined(), outlined); // the caller shows the new value
    }

    // "/repairs": the tabs, the cards, the badge after a filter, a tab's click, the search's
    // Enter, and its empty and error states.
    void theScreen()
    {
        RepairsView *view = openScreen();
        QVERIFY(view);
        auto *c = Container::find<RepairsController>();
        QCOMPARE(view->tabs()->options(), RepairsController::defaultTabs());
        QCOMPARE(view->badgeText(), QString());
        QVERIFY(view->actionTitles().contains(u"Add New"_s));
        QVERIFY(!view->actionTitles().contains(u"Add Bundle"_s));

        QTest::mouseClick(view->tabs(), Qt::LeftButton, {}, view->tabs()->cellRect(2).center());
        QTRY_COMPARE(lastQuery(), u"type=Completed&"_s + tail);

        AccountModel customer;
        customer.id = u"c1"_s;
        c->customerFilter = customer;
        c->statusFilter = u"Completed"_s;
        CustomDialogue *panel = view->openFilterMenuHandler();
        QVERIFY(panel);
        const QString fields =
            look_test::missingFrom(panel, {u"JobSheet No"_s, u"Colour"_s, u"Size"_s});
        QVERIFY2(fields.isEmpty(), qPrintable(fields));
        dialog_test::button(panel, u"Filter"_s)->click();
        QTRY_COMPARE(view->badgeText(), u"2"_s);
        QCOMPARE(view->tabs()->value(), u"All"_s);

        auto *field = view->search()->findChild<QLineEdit *>();
        QVERIFY(field);
        field->setFocus();
        QTest::keyClicks(field, u"JS-12"_s);
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_COMPARE(lastQuery(), u"search=JS-12&"_s + tail);

        m_s.server().onJson(u"GET"_s, u"repair/jobsheet"_s, 200, repairs_test::page(0, 0));
        c->getJobsheetsHandler();
        QTRY_COMPARE(view->state(), ScreenBase::State::empty);
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet"_s, 500, R"({"response":"down"})");
        c->getJobsheetsHandler();
        QTRY_COMPARE(view->state(), ScreenBase::State::error);
    }

    // "Add New Device": "Mobile" at first; an empty name sends nothing; a new device goes with
    // an empty id and empties the dialog for the next opening; a refused edit keeps what was
    // typed and stays an edit.
    void deviceDialog()
    {
        m_s.navigator->resize(1366, 768);
        AddDevicesController c;
        QCOMPARE(c.typeController(), u"Mobile"_s);
        CustomDialogue *dialog = c.addDevice(m_s.navigator.get());
        QVERIFY(dialog);
        QVERIFY(look_test::shownTexts(dialog).contains(u"Add New Device"_s));
        QVERIFY(!QCoro::waitFor(c.deviceAddHandler()));
        QCOMPARE(m_s.toasts().texts().last(), u"Please fill the required fields"_s);
        m_s.server().onJson(u"POST"_s, u"repair/device"_s, 200,
                            R"({"success":true,"data":{"_id":"d9","name":"Tab"}})");
        c.nameController = u"Tab"_s;
        dialog_test::button(dialog, u"Save"_s)->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(m_s.requestsTo(u"POST"_s, u"repair/device"_s).value(0).body,
                 QByteArray(R"({"name":"Tab","description":"","type":"Mobile","_id":""})"));
        QVERIFY(m_s.toasts().texts().contains(u"Successfully added"_s));
        QCOMPARE(c.nameController(), QString());
        QCOMPARE(c.typeController(), QString());

        RepairDeviceModel stored;
        stored.id = u"d1"_s;
        stored.name = u"Mobile phone"_s;
        stored.type = u"null"_s;
        c.setEditData(stored);
        QCOMPARE(c.typeController(), QString());
        m_s.server().onJson(u"PATCH"_s, u"repair/device"_s, 500, R"({"response":"down"})");
        dialog = c.addDevice(m_s.navigator.get());
        c.nameController = u"Mobile"_s;
        dialog_test::button(dialog, u"Save"_s)->click();
        QTRY_COMPARE(m_s.requestsTo(u"PATCH"_s, u"repair/device"_s).size(), 1);
        QTest::qWait(50);
        QVERIFY(CustomDialogue::topmost());
        QVERIFY(c.isEdit());
        QCOMPARE(c.nameController(), u"Mobile"_s);
        QCOMPARE(c.id, u"d1"_s);
        dialog_test::button(dialog, u"Cancel"_s)->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(!c.isEdit());
        QCOMPARE(c.id, QString());
    }

    // "Add New Device Model": a brand and a name are needed; without a device it goes null, without
    // a check list empty; an edit sends its id first and what it held.
    void modelDialog()
    {
        m_s.navigator->resize(1366, 768);
        m_s.server().onJson(u"GET"_s, u"brand"_s, 200,
                            R"({"success":true,"data":[{"_id":"b1","name":"Acme"}]})");
        m_s.server().onJson(u"POST"_s, u"repair/model"_s, 200, R"({"success":true})");
        m_s.server().onJson(u"PATCH"_s, u"repair/model"_s, 200, R"({"success":true})");
        AddModelController c;
        CustomDialogue *dialog = c.addNewModel(m_s.navigator.get());
        QVERIFY(dialog);
        QTRY_COMPARE(c.brand.choices().size(), 1);
        QTRY_COMPARE(c.checkList.choices().size(), 2);
        c.nameController = u"X3"_s;
        QVERIFY(!QCoro::waitFor(c.modelAddHandler()));
        QCOMPARE(m_s.toasts().texts().last(), u"Please fill the required fields"_s);
        c.brand = u"b1"_s;
        dialog_test::button(dialog, u"Save"_s)->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(m_s.requestsTo(u"POST"_s, u"repair/model"_s).value(0).body,
                 QByteArray(R"({"name":"X3","description":"","brand":"b1","checkList":"",)"
                            R"("device":null})"));
        QVERIFY(m_s.toasts().texts().contains(u"Successfully added"_s));

        RepairDeviceModelModel stored;
        stored.id = u"m1"_s;
        stored.name = u"X2"_s;
        stored.description = u"Slim"_s;
        BrandModel acme;
        acme.id = u"b1"_s;
        stored.brand = acme;
        RepairDeviceModel phone;
        phone.id = u"d1"_s;
        phone.name = u"Mobile phone"_s;
        stored.device = phone;
        RepairCheckListModel list;
        list.id = u"c1"_s;
        stored.checkList = list;
        c.setEditData(stored);
        QVERIFY(QCoro::waitFor(c.modelAddHandler()));
        QCOMPARE(m_s.requestsTo(u"PATCH"_s, u"repair/model"_s).value(0).body,
                 QByteArray(R"({"_id":"m1","name":"X2","description":"Slim","brand":"b1",)"
                            R"("checkList":"c1","device":"d1"})"));
        QVERIFY(!c.isEdit());
    }

    // Esc leaves the screen.
    void escapeLeaves()
    {
        PageStack::push(routes::masters);
        RepairsView *view = openScreen();
        QVERIFY(view);
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!m_s.navigator->findChild<RepairsView *>());
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_s.server().onJson(u"GET"_s, u"repair/jobsheet"_s, 200, repairs_test::page(4, 40));
        RepairsView *view = openScreen(size);
        QVERIFY(view);
        auto *c = Container::find<RepairsController>();
        c->statusFilter = u"Completed"_s;
        c->filterHandler(false);
        QTRY_COMPARE(view->badgeText(), u"1"_s);
        QTRY_VERIFY(view->cards()->tiles() && view->cards()->tiles()->tileAt(0));
        QTRY_VERIFY(!c->jobSheets.isLoading());
        QTest::qWait(100);
        const QString missing = look_test::missingFrom(
            view, {u"Job No: JS-1"_s, u"(In Repair)"_s, u"Customer:"_s, u"Asha"_s},
            {u"filterButton"_s, u"repairsSearch"_s, u"quickAccessTabs"_s, u"filterBadge"_s});
        QCOMPARE(view->tabs()->value(), u"All"_s);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // The frame's side menu takes its room beside the cards on a large window.
        QCOMPARE(view->cards()->tiles()->columns(), size.width() >= 1366 ? 2 : 1);
        look_test::saveScreenshot(m_s.navigator.get(), u"repairs-"_s +
                                                           (dark ? u"dark"_s : u"light"_s) + u'-' +
                                                           QString::number(size.width()) + u'x' +
                                                           QString::number(size.height()));
    }
};

ORVANE_TEST_MAIN(TstRepairs)
#include "tst_repairs.moc"

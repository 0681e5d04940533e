// The CRM landing against the fake server: its tabs behind the side bar and the foot bar, the
// top bar's lead search, the board's columns and cards as the user reads them, a card dropped on
// another column, a pipeline without stages, the small window's "Change Stage", and the looks.
#include "app/core/container.h"
#include "app/modules/crm_contacts/controllers/add_contact_controller.h"
#include "app/modules/crm_contacts/views/crm_contacts_view.h"
#include "app/modules/crm_dashboard/views/crm_dashboard_view.h"
#include "app/modules/crm_landing/controllers/add_stage_item_controller.h"
#include "app/modules/crm_landing/controllers/crm_board_controller.h"
#include "app/modules/crm_landing/crm_landing_screens.h"
#include "app/modules/crm_landing/views/crm_landing_view.h"
#include "app/modules/crm_landing/views/leads_home.h"
#include "app/modules/crm_landing/views/stage_widgets.h"
#include "app/modules/crm_pipelines_settings/crm_pipelines_settings_screens.h"
#include "app/modules/crm_pipelines_settings/views/crm_settings_view.h"
#include "app/modules/lead_detail/controllers/add_reminder_controller.h"
#include "app/modules/lead_detail/controllers/crm_call_log_controller.h"
#include "app/modules/lead_detail/controllers/crm_note_controller.h"
#include "app/modules/reminders/views/reminders_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/crm.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/appbar_icon_button.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/grid/pdf_export_view.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/kanban_board.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/module_bottom_bar.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/tile_grid.h"
#include "crm_board_test_support.h"
#include "support/found.h"
#include "support/outside_readers.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <boost/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The first pipeline has three stages, the second none.
const QByteArray landingPipelines =
    R"({"success":true,"data":[)"
    R"({"_id":"P1","name":"Sales","pluralName":"Leads","singularName":"Lead","isActive":true,)"
    R"("stageLines":[)"
    R"({"_id":"S1","name":"New","type":"Open","color":"0xFF7c5ee9","parent":"P1"},)"
    R"({"_id":"S2","name":"Won","type":"Closed Won","color":"0xFF3BCF88","parent":"P1"},)"
    R"({"_id":"S3","name":"Lost","type":"Closed Lost","parent":"P1"}],)"
    R"("generalFormLines":[{"_id":"F1","title":"Budget","type":"number","showInListView":true,)"
    R"("enabledInFilterMenu":true},)"
    R"({"_id":"F3","title":"Source","type":"select","template":"Lead Sources",)"
    R"("showInListView":true}],)"
    R"("additionalFormLines":[{"_id":"F2","title":"Notes","type":"text","enabledInFilterMenu":true}]},)"
    R"({"_id":"P2","name":"Empty","pluralName":"Deals","singularName":"Deal","isActive":true,)"
    R"("stageLines":[]}]})";

// S1 holds leads of sortIndex 3, none and 1; S2 one lead.
const QByteArray landingPage =
    R"({"success":true,"data":{"docs":[)"
    R"({"_id":"L3","name":"Three","parent":"S1","sortIndex":3,"createdAt":"2020-01-01T10:00:00Z",)"
    R"("contact":{"_id":"C1","firstName":"Asha","lastName":"Rao","email":"asha@example.com",)"
    R"("phone":9876543210},"tags":["hot"],"staff":{"_id":"U1","name":"Ravi"},)"
    R"("dataLines":[{"customFieldId":"F1","key":"Budget","value":"5000"},)"
    R"({"customFieldId":"F2","key":"Notes","value":"not listed"},)"
    R"({"customFieldId":"F3","key":"Source","value":"gone","template":"Lead Sources"}]},)"
    R"({"_id":"L0","name":"None","parent":"S1"},)"
    R"({"_id":"L1","name":"One","parent":"S1","sortIndex":1},)"
    R"({"_id":"L9","name":"Won one","parent":"S2","sortIndex":0}],)"
    R"("totalDocs":4,"totalPages":1,"pageNo":0,"limit":25,"from":1,"to":4}})";

QStringList landingTextsOf(const QWidget *root)
{
    return root ? look_test::shownTexts(root) : QStringList();
}

// A move of the pointer with the left button held, as the widget under a drag receives it.
inline void landingHeldMove(QWidget *grip, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, grip->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(grip, &move);
}

} // namespace

class TstCrmLanding : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;

    QList<FakeServer::Request> searches() const
    {
        return m_fixture->requestsTo(u"GET"_s, u"crm/lead/search"_s);
    }
    CrmBoardController *board() const
    {
        return qobject_cast<CrmBoardController *>(Container::find<CrmLandingController>());
    }
    template<typename V>
    V *shown() const
    {
        V *found = nullptr;
        for (V *candidate : m_navigator->findChildren<V *>()) {
            if (candidate->isVisible())
                found = candidate;
        }
        return found;
    }
    CrmLandingView *open(QSize size = {1366, 768})
    {
        m_navigator->resize(size);
        PageStack::push(routes::crmLanding);
        CrmLandingView *view = nullptr;
        if (!QTest::qWaitFor([&] { return (view = shown<CrmLandingView>()) != nullptr; }))
            return nullptr;
        return view;
    }
    // The board tab of a large window, its first page read.
    LeadsHomeLarge *openBoard()
    {
        CrmLandingView *view = open();
        if (!view)
            return nullptr;
        board()->selectedTabIndex.set(1);
        LeadsHomeLarge *home = nullptr;
        if (!QTest::qWaitFor([&] {
                return (home = shown<LeadsHomeLarge>()) && searches().size() == 1 &&
                       !board()->isLoading() && home->kanban()->columnCount() == 3;
            }))
            return nullptr;
        QCoreApplication::processEvents();
        return home;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerCrmLandingScreens();
        registerCrmPipelinesSettingsScreens();
    }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        FakeServer &server = m_fixture->server();
        server.onJson(u"GET"_s, u"crm/pipeline/get"_s, 200, landingPipelines);
        server.onJson(u"GET"_s, u"crm/lead/search"_s, 200, landingPage);
        server.onJson(u"PATCH"_s, u"crm/lead/stage/update/*"_s, 200, R"({"success":true})", 300);
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
        m_fixture->toasts().clear();
    }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            top->reject();
        SessionControllers::end();
        m_navigator.reset();
        m_fixture.reset();
    }

    // The side bar's entries in order, on Dashboard first; an entry shows its tab, "Settings"
    // the CRM settings; the board is registered where the live updates look for it.
    void tabsOfALargeWindow()
    {
        CrmLandingView *view = open();
        QVERIFY(view);
        QStringList titles;
        for (CustomSideMenuItem *item : view->sideMenu()->items())
            titles.append(item->title());
        QCOMPARE(titles, CrmLandingView::sideTitles());
        QCOMPARE(titles, (QStringList{u"Dashboard"_s, u"PipeLines"_s, u"Contacts"_s, u"Reminders"_s,
                                      u"Settings"_s}));
        QTRY_VERIFY(view->currentPage()->findChild<CrmDashboardView *>());
        QTRY_VERIFY(!m_fixture->requestsTo(u"GET"_s, u"crm/dashboard/get"_s).isEmpty());
        QVERIFY(board());
        // Contacts and Reminders show their lists, each asking its first page.
        view->sideMenu()->items().at(2)->click();
        QTRY_VERIFY(view->currentPage()->findChild<CrmContactsLargeView *>());
        QTRY_VERIFY(!m_fixture->requestsTo(u"GET"_s, u"crm/contact/search"_s).isEmpty());
        view->sideMenu()->items().at(3)->click();
        QTRY_VERIFY(view->currentPage()->findChild<RemindersLargeView *>());
        QTRY_VERIFY(!m_fixture->requestsTo(u"GET"_s, u"crm/reminder/get/all"_s).isEmpty());
        // Back on the dashboard, its figures are read again.
        view->sideMenu()->items().at(0)->click();
        QTRY_COMPARE(m_fixture->requestsTo(u"GET"_s, u"crm/dashboard/get"_s).size(), 2);
        view->sideMenu()->items().at(4)->click();
        QTRY_VERIFY(view->currentPage()->findChild<CrmSettingsView *>());
        QVERIFY(view->sideMenu()->items().at(4)->isSelected());
        view->sideMenu()->items().at(1)->click();
        LeadsHomeLarge *home = nullptr;
        QTRY_VERIFY(found(home, shown<LeadsHomeLarge>()));
        QTRY_VERIFY(!m_fixture->requestsTo(u"GET"_s, u"crm/pipeline/get"_s).isEmpty());
        QCOMPARE(m_fixture->requestsTo(u"GET"_s, u"crm/pipeline/get"_s).first().rawQuery,
                 u"isActive=true"_s);
    }

    // Columns in stage order, leads by sortIndex (none first), the header's count and the
    // pipeline's singular name, the toolbar's count of the page; a card's contact, listed
    // fields (a lead source no longer offered reads "N/A"), tag in capitals and age.
    void boardAsRead()
    {
        LeadsHomeLarge *home = openBoard();
        QVERIFY(home);
        QCOMPARE(searches().first().rawQuery,
                 u"isKanbanMode=true&pageNo=0&limit=25&parent=S1%2CS2%2CS3"_s);
        KanbanBoard *kanban = home->kanban();
        QCOMPARE(kanban->cardCount(0), 3);
        QCOMPARE(kanban->cardCount(1), 1);
        QCOMPARE(kanban->cardCount(2), 0);
        QVERIFY(landingTextsOf(kanban->headerOf(0)).contains(u"3 Lead"_s));
        QVERIFY(landingTextsOf(kanban->headerOf(2)).contains(u"0 Lead"_s));
        QCOMPARE(home->countBadge()->text(), u"4 Leads"_s);
        QCOMPARE(home->filterButton()->count(), 0);
        QCOMPARE(home->addStageButton()->options().title, QString());
        QStringList names;
        for (int i = 0; i < 3; ++i)
            names.append(kanban->cardAt(0, i)->findChild<CustomText *>(u"leadName"_s)->text());
        QCOMPARE(names, (QStringList{u"None"_s, u"One"_s, u"Three"_s}));
        const QStringList none = landingTextsOf(kanban->cardAt(0, 0));
        QVERIFY(none.contains(u"Just Now"_s));
        const QStringList full = landingTextsOf(kanban->cardAt(0, 2));
        for (const QString &text : {u"Asha Rao"_s, u"asha@example.com"_s, u"9876543210"_s,
                                    u"Budget:"_s, u"5000"_s, u"Source:"_s, u"N/A"_s, u"HOT"_s})
            QVERIFY2(full.contains(text), qPrintable(text + u" in "_s + full.join(u'|')));
        QVERIFY(!full.contains(u"not listed"_s));
        QVERIFY(!full.contains(u"Just Now"_s));
    }

    // "ab" and Enter from another tab: the board's tab, the text and every stage alone, the
    // badge at 1; an emptied text and Enter is the ordinary search again.
    void topBarSearch()
    {
        LeadsHomeLarge *home = openBoard();
        QVERIFY(home);
        CrmLandingView *view = shown<CrmLandingView>();
        board()->selectedTabIndex.set(2);
        QLineEdit *search = view->searchField();
        QCOMPARE(search->placeholderText(), u"Search here..."_s);
        search->setFocus();
        QTest::keyClicks(search, u"ab"_s);
        QTest::keyClick(search, Qt::Key_Return);
        QTRY_COMPARE(searches().size(), 2);
        QCOMPARE(searches().last().rawQuery, u"search=ab&parent=S1%2CS2%2CS3"_s);
        QCOMPARE(board()->selectedTabIndex(), 1);
        QTRY_COMPARE(home->filterButton()->count(), 1);
        search->clear();
        QTest::keyClick(search, Qt::Key_Return);
        QTRY_COMPARE(searches().size(), 3);
        QCOMPARE(searches().last().rawQuery,
                 u"isKanbanMode=true&pageNo=0&limit=25&parent=S1%2CS2%2CS3"_s);
    }

    // A card tapped, and a table row opened, open that lead's own page; a card's pencil still
    // edits the lead.
    void tapOpensTheLead()
    {
        LeadsHomeLarge *home = openBoard();
        QVERIFY(home);
        QWidget *card = home->kanban()->cardAt(0, 1);
        QVERIFY(card);
        QTest::mouseClick(card->findChild<CustomText *>(u"leadName"_s), Qt::LeftButton);
        QTRY_COMPARE(PageStack::current(), routes::leadDetail.toString());
        QCOMPARE(PageStack::arguments(routes::leadDetail)->id, u"L1"_s);
        QVERIFY(PageStack::back());
        QTRY_COMPARE(PageStack::current(), routes::crmLanding.toString());

        home->viewSwitch()->click();
        RecordGrid<StageItemModel> *table = nullptr;
        QTRY_VERIFY(found(table, home->table()) && table->model()->rowCount() == 4);
        const QModelIndex won = table->view()->model()->index(3, 2);
        QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, {},
                          table->view()->visualRect(won).center());
        QTRY_COMPARE(PageStack::current(), routes::leadDetail.toString());
        QCOMPARE(PageStack::arguments(routes::leadDetail)->id, u"L9"_s);
        QVERIFY(PageStack::back());

        // A small window's card, tapped beside its buttons.
        m_navigator->resize(700, 900);
        board()->selectedTabIndex.set(1);
        LeadsHomeSmall *small = nullptr;
        QTRY_VERIFY(found(small, shown<LeadsHomeSmall>()));
        QTRY_VERIFY(small->cards()->tileAt(2));
        auto *third = qobject_cast<StageItemCard *>(small->cards()->tileAt(2));
        QVERIFY(third);
        QTest::mouseClick(third->findChild<CustomText *>(u"leadName"_s), Qt::LeftButton);
        QTRY_COMPARE(PageStack::current(), routes::leadDetail.toString());
        QCOMPARE(PageStack::arguments(routes::leadDetail)->id, u"L3"_s);
    }

    // The view switch shows the leads table read in table mode: its columns (the pipeline's
    // list-view fields between "Tags" and "Assigned To"), a lead's cells, then a sort, a column
    // filter and a stage tab each one request, in their places of the search; switched back,
    // the board.
    void leadsTable()
    {
        LeadsHomeLarge *home = openBoard();
        QVERIFY(home);
        QVERIFY(!home->table());
        home->viewSwitch()->click();
        QTRY_COMPARE(searches().size(), 2);
        const QString all = u"isKanbanMode=false&pageNo=0&limit=25&parent=S1%2CS2%2CS3"_s;
        QCOMPARE(searches().last().rawQuery, all);
        RecordGrid<StageItemModel> *table = nullptr;
        QTRY_VERIFY(found(table, home->table()) && table->isVisible() &&
                    table->model()->rowCount() == 4);
        QStringList titles;
        for (const grid::GridColumn &column : table->model()->columns())
            titles.append(column.title);
        QCOMPARE(titles.mid(1),
                 (QStringList{u"S/n"_s, u"Contact"_s, u"Name"_s, u"Stage"_s, u"Tags"_s, u"Budget"_s,
                              u"Source"_s, u"Assigned To"_s, u"Added By"_s}));
        QCOMPARE(table->model()->columns().at(5).field, u"tags"_s);
        QCOMPARE(table->model()->columns().at(6).field, u"cf.F1"_s);
        const grid::GridRow &first = table->model()->rows().at(0);
        QCOMPARE(first.cell(u"name"_s).text(), u"Three"_s);
        QCOMPARE(first.cell(u"contact"_s).text(), u"Asha Rao\n9876543210"_s);
        QCOMPARE(first.cell(u"parent"_s).text(), u"New"_s);
        QCOMPARE(first.cell(u"tags"_s).text(), u"hot"_s);
        QCOMPARE(first.cell(u"cf.F1"_s).text(), u"5000"_s);
        QCOMPARE(first.cell(u"cf.F3"_s).text(), u"N/A"_s);
        QCOMPARE(first.cell(u"staff"_s).text(), u"Ravi"_s);
        QVERIFY(table->model()->rows().at(1).cell(u"cf.F1"_s).isEmpty());
        QCOMPARE(table->model()->rows().at(3).cell(u"parent"_s).text(), u"Won"_s);
        // The contact and the stage sort but offer no filter field; the name offers one.
        const auto filterField = [table](const QString &field) {
            return table->view()->filterHeader()->field(table->model()->columnOf(field));
        };
        QVERIFY(!filterField(u"contact"_s));
        QVERIFY(!filterField(u"parent"_s));
        QVERIFY(filterField(u"name"_s));
        QVERIFY(filterField(u"tags"_s));

        Q_EMIT table->view()->filterHeader()->sectionClicked(table->model()->columnOf(u"name"_s));
        QTRY_COMPARE(searches().size(), 3);
        QCOMPARE(searches().last().rawQuery, all + u"&sort=name%3Aascending"_s);
        table->setFilterRows({{u"name"_s, u"Search"_s, u"a"_s}});
        QTRY_COMPARE(searches().size(), 4);
        QCOMPARE(searches().last().rawQuery,
                 all + u"&sort=name%3Aascending&filter=name%3ASearch%3Aa"_s);
        table->setFilterRows({{u"name"_s, u"Search"_s, u"a"_s}});
        QCoreApplication::processEvents();

        // The stage's page of one lead, under its tab: the table shows no board count.
        m_fixture->server().onJson(
            u"GET"_s, u"crm/lead/search"_s, 200,
            R"({"success":true,"data":{"docs":[{"_id":"L9","name":"Won one","parent":"S2"}],)"
            R"("totalDocs":1,"totalPages":1,"pageNo":0,"limit":25,"from":1,"to":1}})");
        auto *tabs = home->findChild<SegmentedControlWithActions *>(u"stageTabs"_s);
        QVERIFY(tabs);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->segmentRect(2).center());
        QTRY_COMPARE(searches().size(), 5);
        QCOMPARE(searches().last().rawQuery,
                 u"isKanbanMode=false&pageNo=0&limit=25&parent=S2&sort=name%3Aascending"
                 u"&filter=name%3ASearch%3Aa"_s);
        QCOMPARE(tabs->selectedIndex(), 2);
        QTRY_COMPARE(home->filterButton()->count(), 1);
        QTRY_COMPARE(table->model()->rowCount(), 1);
        QVERIFY(!home->countBadge()->isVisible());

        home->viewSwitch()->click();
        QTRY_COMPARE(searches().size(), 6);
        QCOMPARE(searches().last().rawQuery, u"isKanbanMode=true&pageNo=0&limit=25&parent=S2"_s);
        QTRY_VERIFY(home->kanban()->isVisible());
        QVERIFY(!home->table());
        QVERIFY(home->countBadge()->isVisible());

        // The table made anew: one request, without the sort and filters of the one before.
        home->viewSwitch()->click();
        QTRY_COMPARE(searches().size(), 7);
        QCOMPARE(searches().last().rawQuery, u"isKanbanMode=false&pageNo=0&limit=25&parent=S2"_s);
        QTRY_VERIFY(found(table, home->table()) && table->model()->rowCount() == 1);
        QCOMPARE(searches().size(), 7);
    }

    // The exports come with the table and go with it; the workbook and the PDF hold the table
    // as it shows, titled by the pipeline.
    void leadsTableExports()
    {
        LeadsHomeLarge *home = openBoard();
        QVERIFY(home);
        QVERIFY(!home->pdfButton()->isVisible() && !home->excelButton()->isVisible());
        home->viewSwitch()->click();
        RecordGrid<StageItemModel> *table = nullptr;
        QTRY_VERIFY(found(table, home->table()) && table->model()->rowCount() == 4);
        QVERIFY(home->pdfButton()->isVisible() && home->excelButton()->isVisible());
        QTemporaryDir folder;
        home->exportOptions.folder = folder.path();
        home->exportOptions.open = [](const QString &) {};
        home->exportOptions.onPanelShown = [](PdfExportView *panel) {
            QTimer::singleShot(0, panel, [panel] { panel->confirm(); });
        };
        const QString xlsx = QCoro::waitFor(home->exportTo(grid_export::ExportFormat::xlsx));
        QVERIFY2(xlsx.endsWith(u"-Reports-Sales Leads.xlsx"_s), qPrintable(xlsx));
        const QString pdf = QCoro::waitFor(home->exportTo(grid_export::ExportFormat::pdf));
        QVERIFY2(pdf.endsWith(u"-Reports-Sales Leads.pdf"_s), qPrintable(pdf));
        home->viewSwitch()->click();
        QTRY_VERIFY(!home->table());
        QTRY_VERIFY(searches().size() == 3 && !board()->isLoading());
        QVERIFY(!home->pdfButton()->isVisible() && !home->excelButton()->isVisible());
        QCOMPARE(QCoro::waitFor(home->exportTo(grid_export::ExportFormat::xlsx)), QString());

        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        const QString text = QString::fromUtf8(
            outside_readers::run(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).out);
        QVERIFY2(text.contains(u"Sales Leads"_s) && text.contains(u"Won one"_s) &&
                     text.contains(u"Assigned To"_s),
                 qPrintable(text));
        const outside_readers::Run read = outside_readers::openpyxl(xlsx);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        const auto cell = [&cells](const QString &at) {
            return cells[at].toObject()[u"value"_s].toVariant().toString();
        };
        QCOMPARE(cell(u"A1"_s), u"S/n"_s);
        QCOMPARE(cell(u"C1"_s), u"Name"_s);
        QCOMPARE(cell(u"C2"_s), u"Three"_s);
        QCOMPARE(cell(u"D2"_s), u"New"_s);
        QCOMPARE(cell(u"C5"_s), u"Won one"_s);
        QCOMPARE(cell(u"B2"_s), u"Asha Rao\n9876543210"_s);
        QCOMPARE(cell(u"F2"_s), u"5000"_s);
        QCOMPARE(cell(u"G2"_s), u"N/A"_s);
    }

    // A card dragged onto another column: the stage change for that lead, both columns busy until
    // the reply, then the page read again; a card let go on its own column sends nothing.
    void cardDroppedOnAnotherColumn()
    {
        LeadsHomeLarge *home = openBoard();
        QVERIFY(home);
        KanbanBoard *kanban = home->kanban();
        const auto drag = [kanban](QWidget *grip, int toColumn) {
            const QPoint start = grip->rect().center();
            QTest::mousePress(grip, Qt::LeftButton, {}, start);
            const QPoint from = grip->mapTo(kanban, start);
            const QPoint to = kanban->cardsOf(toColumn)->viewport()->mapTo(kanban, QPoint(30, 200));
            for (int step = 1; step <= 4; ++step)
                landingHeldMove(grip, grip->mapFrom(kanban, from + (to - from) * step / 4));
            QTest::mouseRelease(grip, Qt::LeftButton, {}, grip->mapFrom(kanban, to));
        };
        drag(kanban->cardAt(0, 1)->findChild<CustomText *>(u"leadName"_s), 0);
        QCoreApplication::processEvents();
        QVERIFY(m_fixture->requestsTo(u"PATCH"_s, u"crm/lead/stage/update/L1"_s).isEmpty());

        drag(kanban->cardAt(0, 1)->findChild<CustomText *>(u"leadName"_s), 2);
        QTRY_COMPARE(m_fixture->requestsTo(u"PATCH"_s, u"crm/lead/stage/update/L1"_s).size(), 1);
        QCOMPARE(m_fixture->requestsTo(u"PATCH"_s, u"crm/lead/stage/update/L1"_s).first().body,
                 R"({"parent":"S3"})");
        QVERIFY(kanban->isColumnBusy(0));
        QVERIFY(!kanban->isColumnBusy(1));
        QVERIFY(kanban->isColumnBusy(2));
        QTRY_COMPARE(searches().size(), 2);
        QTRY_VERIFY(!kanban->isColumnBusy(0) && !kanban->isColumnBusy(2));
    }

    // The filter panel: two custom-field values go as one "customFields" entry each and count
    // two on the badge; "Reset" empties them, the top bar's search and the stage tab, and reads
    // the board once.
    void filterPanelAndReset()
    {
        LeadsHomeLarge *home = openBoard();
        QVERIFY(home);
        CrmLandingView *view = shown<CrmLandingView>();
        board()->filters.searchText = u"ab"_s;
        view->searchField()->setText(u"ab"_s);
        board()->filters.selectedStageTabIndex = 2;
        home->filterButton()->click();
        CustomDialogue *panel = nullptr;
        QTRY_VERIFY(found(panel, CustomDialogue::topmost()));
        FormView *form = panel->findChild<FormView *>();
        QVERIFY(form);
        QCOMPARE(form->editors().size(), 3);
        const auto input = [form](int at) {
            return form->editors().at(at)->findChild<QLineEdit *>();
        };
        QVERIFY(input(1) && input(2));
        QTest::keyClicks(input(1), u"5000"_s);
        QTest::keyClicks(input(2), u"a,b"_s);
        const auto button = [panel](const QString &title) -> IconButtonV2 * {
            for (IconButtonV2 *b : panel->findChildren<IconButtonV2 *>())
                if (b->options().title == title)
                    return b;
            return nullptr;
        };
        QVERIFY(button(u"Filter"_s));
        button(u"Filter"_s)->click();
        QTRY_COMPARE(searches().size(), 2);
        const QUrlQuery sent = searches().last().query;
        QCOMPARE(sent.queryItemValue(u"customFields"_s, QUrl::FullyDecoded),
                 u"F1:5000:number,F2:a%2Cb:text"_s);
        QCOMPARE(sent.queryItemValue(u"parent"_s, QUrl::FullyDecoded), u"S2"_s);
        QTRY_COMPARE(home->filterButton()->count(), 4);

        home->filterButton()->click();
        QTRY_VERIFY(found(panel, CustomDialogue::topmost()));
        QCOMPARE(panel->findChild<FormView *>()->editors().at(1)->findChild<QLineEdit *>()->text(),
                 u"5000"_s);
        IconButtonV2 *reset = nullptr;
        for (IconButtonV2 *b : panel->findChildren<IconButtonV2 *>())
            if (b->options().title == u"Reset"_s)
                reset = b;
        QVERIFY(reset);
        reset->click();
        QTRY_COMPARE(searches().size(), 3);
        QCoreApplication::processEvents();
        QCOMPARE(searches().size(), 3);
        QCOMPARE(searches().last().rawQuery,
                 u"isKanbanMode=true&pageNo=0&limit=25&parent=S1%2CS2%2CS3"_s);
        QTRY_COMPARE(home->filterButton()->count(), 0);
        QCOMPARE(view->searchField()->text(), QString());
        QCOMPARE(board()->filters.selectedStageTabIndex, 0);
        for (const stage_item_model::DataLine &line : board()->customFieldFilterLines())
            QCOMPARE(line.value.value_or(QString()), QString());
    }

    // A card's handle dragged down its column without a live socket: the user is told, the
    // column keeps its order.
    void reorderWithoutSocket()
    {
        LeadsHomeLarge *home = openBoard();
        QVERIFY(home);
        KanbanBoard *kanban = home->kanban();
        QWidget *handle = kanban->cardAt(0, 0)->findChild<QWidget *>(u"leadHandle"_s);
        QVERIFY(handle);
        const QPoint start = handle->rect().center();
        TileGrid *cards = kanban->cardsOf(0);
        const QPoint to = handle->mapFromGlobal(
            cards->viewport()->mapToGlobal(QPoint(30, cards->cellRect(2).bottom() - 2)));
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        for (int step = 1; step <= 4; ++step)
            landingHeldMove(handle, start + (to - start) * step / 4);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
        QTRY_VERIFY(
            m_fixture->toasts().texts().contains(u"Socket not connected, Please try again"_s));
        QCOMPARE(crm_board_test::idsOf(board()->stages().at(0)),
                 (QStringList{u"L0"_s, u"L1"_s, u"L3"_s}));
        QCOMPARE(searches().size(), 1);
    }

    // A pipeline without stages: "New Stages" on the add-stage button and the warning, and no
    // search sent.
    void pipelineWithoutStages()
    {
        LeadsHomeLarge *home = openBoard();
        QVERIFY(home);
        QList<QWidget *> rows = home->pipelineList()->findChildren<QWidget *>(u"pipelineRow"_s);
        QCOMPARE(rows.size(), 2);
        m_fixture->toasts().clear();
        QTest::mouseClick(rows.at(1), Qt::LeftButton);
        QTRY_COMPARE(home->addStageButton()->options().title, u"New Stages"_s);
        QCOMPARE(home->kanban()->columnCount(), 0);
        QVERIFY(m_fixture->toasts().texts().contains(u"No stages found"_s));
        QCOMPARE(searches().size(), 1);
    }

    // A small window: the foot bar's tabs, the board's own bar on Leads (no CRM top bar), the
    // stage chips, and "Change Stage" to another stage moving the lead with its confirmation.
    void smallWindowChangesStage()
    {
        CrmLandingView *view = open({700, 900});
        QVERIFY(view);
        QStringList titles;
        for (QAbstractButton *button : view->bottomBar()->buttons())
            titles.append(button->text());
        QCOMPARE(titles, (QStringList{u"Dashboard"_s, u"Leads"_s, u"Contacts"_s, u"Reminders"_s,
                                      u"Settings"_s}));
        QVERIFY(view->titleBar()->isVisible());
        view->bottomBar()->buttons().at(1)->click();
        LeadsHomeSmall *home = nullptr;
        QTRY_VERIFY(found(home, shown<LeadsHomeSmall>()));
        QVERIFY(!view->titleBar()->isVisible());
        QTRY_COMPARE(home->cards()->count(), 3);
        QTRY_VERIFY(home->cards()->tileAt(1));
        auto *card = qobject_cast<StageItemCard *>(home->cards()->tileAt(1));
        QVERIFY(card);
        QVERIFY(card->changeStageButton());
        card->changeStageButton()->click();
        QList<QRadioButton *> tiles;
        QTRY_VERIFY(!(tiles = m_navigator->window()->findChildren<QRadioButton *>(u"stageTile"_s))
                         .isEmpty());
        QCOMPARE(tiles.size(), 3);
        QVERIFY(tiles.at(0)->isChecked());
        QVERIFY(!tiles.at(1)->isChecked());
        m_fixture->toasts().clear();
        tiles.at(1)->click();
        QTRY_COMPARE(m_fixture->requestsTo(u"PATCH"_s, u"crm/lead/stage/update/L1"_s).size(), 1);
        QCOMPARE(m_fixture->requestsTo(u"PATCH"_s, u"crm/lead/stage/update/L1"_s).first().body,
                 R"({"parent":"S2"})");
        QTRY_VERIFY(m_fixture->toasts().texts().contains(u"Lead Stage Updated"_s));
        QTRY_COMPARE(searches().size(), 2);
        // The Settings tab brings the CRM top bar back.
        view->bottomBar()->buttons().at(4)->click();
        QTRY_VERIFY(view->titleBar()->isVisible());
    }

    // "Create Lead" from a column's add button: that stage and the signed-in user; an empty name
    // is refused with its message; a tag typed twice goes again; a phone past a whole number is
    // refused under "Phone"; with "Auto Create Contact" the lead goes with the server's keys in
    // order and the board is read again.
    void createLeadFromAColumn()
    {
        LeadsHomeLarge *home = openBoard();
        QVERIFY(home);
        m_fixture->server().onJson(u"POST"_s, u"crm/lead/create"_s, 200,
                                   R"({"success":true,"data":true})");
        auto *add = home->kanban()->headerOf(1)->findChild<QAbstractButton *>(u"addLead"_s);
        QVERIFY(add);
        add->click();
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        auto *c = dialog->findChild<AddStageItemController *>();
        QVERIFY(c);
        QCOMPARE(c->title(), u"Create Lead"_s);
        QCOMPARE(c->name.label(), u"Lead Name"_s);
        QCOMPARE(c->stage.value(), u"S2"_s);
        QVERIFY(c->staff.value());
        QCOMPARE(c->staff.value()->id, m_fixture->session().user().id);
        auto *frame = qobject_cast<DialogFrame *>(dialog->view());
        QVERIFY(frame);
        const auto creates = [this] {
            return m_fixture->requestsTo(u"POST"_s, u"crm/lead/create"_s);
        };

        m_fixture->toasts().clear();
        frame->saveButton()->click();
        QTRY_VERIFY(m_fixture->toasts().texts().contains(u"Please fill all required fields"_s));
        QCOMPARE(c->name.error(), u"This field can't be empty"_s);

        for (const QString &tag : {u"vip"_s, u"hot"_s, u"vip"_s}) {
            c->tagText.setValue(tag);
            c->addTagsHandler();
        }
        QCOMPARE(c->tags(), QList<QString>{u"hot"_s});
        QCOMPARE(c->tagText.value(), QString());

        c->name.setValue(u"Meena"_s);
        c->autoCreateContact.setValue(true);
        c->firstName.setValue(u"Meena"_s);
        c->phone.setValue(u"99999999999999999999"_s);
        QCOMPARE(c->phone.value(), u"99999999999999999999"_s);
        frame->saveButton()->click();
        QVERIFY(!c->phone.error().isEmpty());
        QCOMPARE(c->firstName.error(), QString());
        QVERIFY(creates().isEmpty());

        c->phone.setValue(u"9876543210"_s);
        m_fixture->toasts().clear();
        frame->saveButton()->click();
        QTRY_COMPARE(creates().size(), 1);
        QCOMPARE(creates().first().rawQuery, u"createContact=true"_s);
        const boost::json::object sent =
            boost::json::parse(creates().first().body.toStdString()).as_object();
        QStringList keys;
        for (const auto &entry : sent)
            keys.append(QString::fromStdString(std::string(entry.key())));
        QCOMPARE(keys, (QStringList{u"_id"_s, u"name"_s, u"parent"_s, u"sortIndex"_s, u"tags"_s,
                                    u"contact"_s, u"staff"_s, u"parentPipeLine"_s, u"createdAt"_s,
                                    u"dataLines"_s, u"notes"_s, u"callLogs"_s, u"activityLogs"_s,
                                    u"pipeLineStages"_s, u"meetings"_s, u"stageChangeLogs"_s,
                                    u"logs"_s, u"addedBy"_s}));
        QCOMPARE(QString::fromStdString(std::string(sent.at("parent").as_string())), u"S2"_s);
        QCOMPARE(sent.at("contact").as_object().at("phone").as_int64(), 9876543210);
        QCOMPARE(sent.at("dataLines").as_array().size(), size_t(3));
        QTRY_VERIFY(m_fixture->toasts().texts().contains(u"Success"_s));
        QTRY_VERIFY(!CustomDialogue::topmost());
        QTRY_COMPARE(searches().size(), 2);
    }

    // A card's edit works on a copy: a name typed and Cancel leave the board's lead; saved, the
    // update goes without a contact to make, "Update Success". "Customize Fields" opens the
    // pipeline's lead form.
    void editLeadFromACard()
    {
        LeadsHomeLarge *home = openBoard();
        QVERIFY(home);
        m_fixture->server().onJson(u"PATCH"_s, u"crm/lead/update"_s, 200,
                                   R"({"success":true,"data":true})");
        QWidget *card = home->kanban()->cardAt(0, 1);
        QVERIFY(card);
        card->findChild<QAbstractButton *>(u"editLead"_s)->click();
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        auto *c = dialog->findChild<AddStageItemController *>();
        QVERIFY(c);
        QCOMPARE(c->title(), u"Edit Lead"_s);
        QCOMPARE(c->name.value(), u"One"_s);
        c->name.setValue(u"Renamed"_s);
        QCOMPARE(board()->stages().at(0).stageItemLines.at(1).name.value_or(QString()), u"One"_s);
        dialog->reject();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(board()->stages().at(0).stageItemLines.at(1).name.value_or(QString()), u"One"_s);

        home->kanban()->cardAt(0, 1)->findChild<QAbstractButton *>(u"editLead"_s)->click();
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        c = dialog->findChild<AddStageItemController *>();
        c->name.setValue(u"Renamed"_s);
        m_fixture->toasts().clear();
        qobject_cast<DialogFrame *>(dialog->view())->saveButton()->click();
        QTRY_COMPARE(m_fixture->requestsTo(u"PATCH"_s, u"crm/lead/update"_s).size(), 1);
        QCOMPARE(m_fixture->requestsTo(u"PATCH"_s, u"crm/lead/update"_s).first().rawQuery,
                 u"createContact=false"_s);
        QVERIFY(m_fixture->requestsTo(u"PATCH"_s, u"crm/lead/update"_s)
                    .first()
                    .body.startsWith(R"({"_id":"L1","name":"Renamed","parent":"S1")"));
        QTRY_VERIFY(m_fixture->toasts().texts().contains(u"Update Success"_s));
        QTRY_VERIFY(!CustomDialogue::topmost());

        home->kanban()->cardAt(0, 0)->findChild<QAbstractButton *>(u"editLead"_s)->click();
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        auto *customize = dialog->findChild<QWidget *>(u"customizeFields"_s);
        QVERIFY(customize);
        QTest::mouseClick(customize, Qt::LeftButton);
        QTRY_VERIFY(CustomDialogue::topmost() != dialog);
        QTRY_VERIFY(
            look_test::shownTexts(CustomDialogue::topmost()).contains(u"Edit Lead Fields"_s));
    }

    // A card's foot opens the note, reminder and call log dialogs for its own lead, on the
    // board and on a small window's list, without opening the lead's page.
    void cardQuickActs_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("title");
        QTest::newRow("note") << u"addLeadNote"_s << QSize(1366, 768) << u"Add Note"_s;
        QTest::newRow("reminder") << u"addLeadReminder"_s << QSize(1366, 768) << u"Add Reminder"_s;
        QTest::newRow("call") << u"addLeadCall"_s << QSize(1366, 768) << u"Add Follow Up Log"_s;
        QTest::newRow("small window's call")
            << u"addLeadCall"_s << QSize(700, 900) << u"Add Follow Up Log"_s;
    }
    void cardQuickActs()
    {
        QFETCH(QString, button);
        QFETCH(QSize, size);
        QFETCH(QString, title);
        LeadsHomeLarge *home = openBoard();
        QVERIFY(home);
        QWidget *card = nullptr;
        if (size.width() < 768) {
            m_navigator->resize(size);
            LeadsHomeSmall *small = nullptr;
            QTRY_VERIFY(found(small, shown<LeadsHomeSmall>()));
            QTRY_VERIFY(found(card, small->cards()->tileAt(0)));
        } else {
            QVERIFY(found(card, home->kanban()->cardAt(0, 1)));
        }
        const QHash<QString, QString> idOfName{
            {u"Three"_s, u"L3"_s}, {u"None"_s, u"L0"_s}, {u"One"_s, u"L1"_s}};
        const QString leadId = idOfName.value(card->findChild<CustomText *>(u"leadName"_s)->text());
        QVERIFY(!leadId.isEmpty());
        auto *press = card->findChild<QAbstractButton *>(button);
        QVERIFY(press);
        QTest::mouseClick(press, Qt::LeftButton);
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        QCOMPARE(PageStack::current(), routes::crmLanding.toString());
        QVERIFY(look_test::shownTexts(dialog).contains(title));
        QString sentFor;
        if (auto *note = dialog->findChild<CrmNoteController *>()) {
            QVERIFY(!note->isEdit);
            sentFor = note->noteToSend().parent.value_or(QString());
        } else if (auto *reminder = dialog->findChild<AddReminderController *>()) {
            QCOMPARE(reminder->type.value(), u"Lead"_s);
            QCOMPARE(reminder->reminderToSend().refType, std::optional(u"Lead"_s));
            sentFor = reminder->reminderToSend().refId.value_or(QString());
        } else if (auto *call = dialog->findChild<CrmCallLogController *>()) {
            QVERIFY(!call->isEdit);
            QCOMPARE(call->logToSend().refType, std::optional(u"CRMStageItem"_s));
            sentFor = call->logToSend().refId.value_or(QString());
        }
        QCOMPARE(sentFor, leadId);
        // Cancel goes back to the board as it was.
        dialog_test::button(dialog, u"Cancel"_s)->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(PageStack::current(), routes::crmLanding.toString());
    }

    // "Create Contact" in the lead dialog: a refused create keeps the contact dialog and gives
    // the lead no contact; a kept one returns to the lead dialog with the contact picked under
    // the id the server gave it, the switch off, and the lead goes out naming it. A server that
    // names no id gives the lead no contact that would be lost on its save: the user is told to
    // pick it.
    void leadDialogCreatesItsContact_data()
    {
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<QString>("id");
        QTest::newRow("the stored contact in the reply")
            << QByteArray(R"({"success":true,"data":{"_id":"CT9","firstName":"Meena"}})")
            << u"CT9"_s;
        QTest::newRow("a reply without it") << QByteArray(R"({"success":true})") << QString();
    }
    void leadDialogCreatesItsContact()
    {
        QFETCH(QByteArray, kept);
        QFETCH(QString, id);
        LeadsHomeLarge *home = openBoard();
        QVERIFY(home);
        FakeServer &server = m_fixture->server();
        server.onJson(u"POST"_s, u"crm/contact/create"_s, 200, R"({"success":false})");
        server.onJson(u"POST"_s, u"crm/lead/create"_s, 200, R"({"success":true,"data":true})");
        home->kanban()->headerOf(0)->findChild<QAbstractButton *>(u"addLead"_s)->click();
        CustomDialogue *leadDialog = nullptr;
        QTRY_VERIFY(found(leadDialog, CustomDialogue::topmost()));
        auto *lead = leadDialog->findChild<AddStageItemController *>();
        QVERIFY(lead);
        lead->autoCreateContact.setValue(true);
        auto *create = leadDialog->findChild<QAbstractButton *>(u"createLeadContact"_s);
        QVERIFY(create);
        create->click();
        CustomDialogue *contactDialog = nullptr;
        QTRY_VERIFY(found(contactDialog, CustomDialogue::topmost()) && contactDialog != leadDialog);
        auto *contact = contactDialog->findChild<AddContactController *>();
        QVERIFY(contact);
        QCOMPARE(contact->title(), u"Create Contact"_s);
        contact->firstName.setValue(u"Meena"_s);
        contact->phone.setValue(u"9876501234"_s);
        auto *contactFrame = qobject_cast<DialogFrame *>(contactDialog->view());
        m_fixture->toasts().clear();
        contactFrame->saveButton()->click();
        QTRY_COMPARE(m_fixture->requestsTo(u"POST"_s, u"crm/contact/create"_s).size(), 1);
        QTRY_VERIFY(m_fixture->toasts().texts().contains(u"Contact Create Failed"_s));
        QCOMPARE(CustomDialogue::topmost(), contactDialog);
        QVERIFY(!lead->contact.value());

        server.onJson(u"POST"_s, u"crm/contact/create"_s, 200, kept);
        m_fixture->toasts().clear();
        contactFrame->saveButton()->click();
        QTRY_COMPARE(CustomDialogue::topmost(), leadDialog);
        QVERIFY(m_fixture->toasts().texts().contains(u"Create Contact Success"_s));
        QVERIFY(!lead->autoCreateContact.value());
        const bool warned = m_fixture->toasts().texts().contains(
            u"Contact Created, Please Select It Under Contact"_s);
        QCOMPARE(warned, id.isEmpty());
        if (id.isEmpty()) {
            QVERIFY(!lead->contact.value());
            return;
        }
        QVERIFY(lead->contact.value());
        QCOMPARE(lead->contact.value()->id, std::optional(id));
        QCOMPARE(lead->contact.value()->firstName, std::optional(u"Meena"_s));

        lead->name.setValue(u"Meena's order"_s);
        qobject_cast<DialogFrame *>(leadDialog->view())->saveButton()->click();
        QTRY_COMPARE(m_fixture->requestsTo(u"POST"_s, u"crm/lead/create"_s).size(), 1);
        const auto sent = m_fixture->requestsTo(u"POST"_s, u"crm/lead/create"_s).first();
        QCOMPARE(sent.rawQuery, u"createContact=false"_s);
        const boost::json::object body = boost::json::parse(sent.body.toStdString()).as_object();
        const boost::json::object &sentContact = body.at("contact").as_object();
        QCOMPARE(QString::fromUtf8(sentContact.at("_id").as_string().c_str()), id);
        QCOMPARE(sentContact.at("firstName").as_string(), "Meena");
        QCOMPARE(sentContact.at("phone").as_int64(), 9876501234);
    }

    // A stage's name takes its own colour once closed, the text colour while open; a colour
    // that does not read as one (none saved) is the pipelines' default, never a transparent
    // name or edge.
    void stageColours_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<std::optional<QString>>("color");
        QTest::addColumn<QRgb>("name");
        QTest::addColumn<QRgb>("edge");
        const QRgb text = ThemeHelper::roles().text.rgba();
        QTest::newRow("open") << u"Open"_s << std::optional<QString>(u"0xFF3BCF88"_s) << text
                              << QRgb(0xFF3BCF88);
        QTest::newRow("won") << u"Closed Won"_s << std::optional<QString>(u"0xFF3BCF88"_s)
                             << QRgb(0xFF3BCF88) << QRgb(0xFF3BCF88);
        QTest::newRow("lost without a colour")
            << u"Closed Lost"_s << std::optional<QString>() << QRgb(0xFF7C5EE9) << QRgb(0xFF7C5EE9);
        QTest::newRow("lost of an unreadable colour")
            << u"Closed Lost"_s << std::optional<QString>(u"nonsense"_s) << QRgb(0xFF7C5EE9)
            << QRgb(0xFF7C5EE9);
    }
    void stageColours()
    {
        QFETCH(QString, type);
        QFETCH(std::optional<QString>, color);
        QFETCH(QRgb, name);
        QFETCH(QRgb, edge);
        StageModel stage;
        stage.type = type;
        stage.color = color;
        QCOMPARE(stage_widgets::typeColor(stage).rgba(), name);
        QCOMPARE(stage_widgets::stageColor(stage).rgba(), edge);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        CrmLandingView *view = open(size);
        QVERIFY(view);
        board()->selectedTabIndex.set(1);
        QTRY_VERIFY(searches().size() == 1 && !board()->isLoading());
        QCoreApplication::processEvents();
        if (size.width() < 768) {
            LeadsHomeSmall *home = nullptr;
            QTRY_VERIFY(found(home, shown<LeadsHomeSmall>()));
            QTRY_VERIFY(home->cards()->tileAt(2));
        } else {
            LeadsHomeLarge *home = nullptr;
            QTRY_VERIFY(found(home, shown<LeadsHomeLarge>()));
            QTRY_VERIFY(home->kanban()->cardAt(0, 2));
        }
        // The load's busy layer has faded out of the picture.
        const auto layerShown = [view] {
            const QList<BusyOverlay *> layers = view->findChildren<BusyOverlay *>();
            return std::any_of(layers.cbegin(), layers.cend(),
                               [](const BusyOverlay *o) { return o->isVisible(); });
        };
        QTRY_VERIFY(!layerShown());
        const QString mode = dark ? u"dark"_s : u"light"_s;
        look_test::saveScreenshot(
            m_navigator.get(),
            u"crm-landing-%1-%2x%3"_s.arg(mode).arg(size.width()).arg(size.height()));
        SessionFixture::useTheme(1, false);
    }
};

ORVANE_TEST_MAIN(TstCrmLanding)
#include "tst_crm_landing.moc"

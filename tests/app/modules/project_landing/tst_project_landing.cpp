// The projects' landing page over the fake server: the dashboard asked when the page opens, on
// "Dashboard" and on Refresh, its figures, on-going projects and strength chart as the reply has
// them (missing figures "N/A", a total of 0 without a chart), the tabs of the side menu and the
// bottom bar, the "More" tiles, the top bar's buttons, and the page in both themes at both
// sizes.
#include "app/core/container.h"
#include "app/modules/project_landing/controllers/project_landing_controller.h"
#include "app/modules/project_landing/project_landing_screens.h"
#include "app/modules/project_landing/views/project_dashboard.h"
#include "app/modules/project_landing/views/project_landing_view.h"
#include "app/modules/project_landing/views/project_more_view.h"
#include "app/modules/project_landing/widgets/pie_chart_project.h"
#include "app/modules/projects_view/controllers/projects_view_controller.h"
#include "app/modules/projects_view/projects_view_screens.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/module_bottom_bar.h"
#include "app/widgets/settings_button.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/page_reply.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray ongoing =
    R"([{"_id":"P1","name":"Shop fit-out","projectId":"PRJ-001","agreedFee":100,)"
    R"("status":"Processing","priority":"High","customer":{"_id":"C1","name":"Ravi Nair"}},)"
    R"({"_id":"P2","name":"Signboard","agreedFee":50}])";

QByteArray dashboardReply(const QByteArray &fields)
{
    return R"({"success":true,"data":{)" + fields + "}}";
}

const QByteArray shares =
    R"("percentageWise":[{"status":"Completed","percentage":40,"color":"green"},)"
    R"({"status":"Pending","percentage":0,"color":"red"},)"
    R"({"status":"Delayed","percentage":60,"color":"violet"}])";

const QByteArray counts = R"("statusWise":[{"status":"Completed","count":4,"color":"green"},)"
                          R"({"status":"In Progress","count":6},{"status":"On Time","count":5},)"
                          R"({"status":"Upcoming","count":1},{"status":"Completed","count":99}])";

} // namespace

class TstProjectLanding : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QSize size, const QByteArray &reply, const QList<QString> *permissions = nullptr)
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        return m_visit->start(
                   [&](SessionFixture &fixture) {
                       if (!shop_session::start(fixture))
                           return false;
                       if (permissions)
                           fixture.signInAs(*permissions);
                       fixture.server().onJson(u"GET"_s, u"project/app/dashboard/report"_s, 200,
                                               reply);
                       fixture.server().onJson(u"GET"_s, u"project"_s, 200, page_reply::of({}, 0));
                       return true;
                   },
                   routes::projectLanding) &&
               m_visit->resize(size);
    }
    SessionFixture &session() { return *m_visit->session; }
    ProjectLandingController *controller() const
    {
        return Container::find<ProjectLandingController>();
    }
    QStringList dashboards() const
    {
        return m_visit->queries(u"GET"_s, u"project/app/dashboard/report"_s);
    }
    QStringList projectPages() const { return m_visit->queries(u"GET"_s, u"project"_s); }
    template<typename View>
    View *shown() const
    {
        View *view = nullptr;
        (void)QTest::qWaitFor([&] {
            for (View *v : m_visit->navigator->findChildren<View *>())
                if (v->isVisible())
                    view = v;
            return view != nullptr;
        });
        return view;
    }
    QAbstractButton *titleButton(ScreenBase *screen, const QString &title) const
    {
        if (QWidget *small = screen->smallActionButton(title))
            return qobject_cast<QAbstractButton *>(small);
        return dialog_test::button(screen->titleBar(), title);
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerProjectsViewScreens();
        registerProjectLandingScreens();
    }
    void cleanup() { m_visit.reset(); }

    // Opening asks the dashboard of the location once; "Dashboard" asks again though it is shown,
    // and so does Refresh from any tab; "Projects" loads the list as it stands, "More" nothing.
    void whatEachChoiceLoads()
    {
        QVERIFY(open({1366, 768}, dashboardReply(counts + "," + shares)));
        QTRY_COMPARE(dashboards(), QStringList{u"location=L1"_s});
        auto *page = shown<ProjectLandingLargeScreenView>();
        QVERIFY(page);
        ProjectLandingController *c = controller();
        QTRY_VERIFY(!c->dashboard.isLoading());
        const auto tap = [page](const QString &entry) {
            auto *item = page->findChild<CustomSideMenuItem *>(u"sideMenu:"_s + entry);
            QVERIFY(item);
            item->click();
        };
        tap(u"Dashboard"_s);
        QTRY_COMPARE(dashboards().size(), 2);
        QTRY_VERIFY(!c->dashboard.isLoading());
        tap(u"Projects"_s);
        QCOMPARE(c->selectedTab(), int(ProjectLandingController::projectsTab));
        QCOMPARE(page->tabs()->currentIndex(), 1);
        QTRY_COMPARE(projectPages(), QStringList{u"location=L1&limit=25&pageNo=0"_s});
        QAbstractButton *refresh = titleButton(page, u"Refresh"_s);
        QVERIFY(refresh);
        refresh->click();
        QTRY_COMPARE(dashboards().size(), 3);
        QCOMPARE(page->tabs()->currentIndex(), 1);
        tap(u"More"_s);
        QCOMPARE(page->tabs()->currentIndex(), 2);
        QTest::qWait(ProjectsViewController::reloadPause + 100);
        QCOMPARE(dashboards().size(), 3);
        QCOMPARE(projectPages().size(), 1);
    }

    // The figures as the reply has them, the first entry of a status counting: "N/A" where
    // the reply says nothing; the chart of the shares above 0 with its legend, "No data found"
    // in its place for a total of 0; the on-going projects, or what says there are none.
    void whatTheDashboardShows_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<bool>("chart");
        QTest::addColumn<QString>("none");
        const QStringList told{u"10"_s, u"4"_s, u"6"_s, u"5"_s, u"N/A"_s, u"1"_s};
        QTest::newRow("large") << dashboardReply(counts +
                                                 R"(,"totalProjects":10,"ongoingProjects":)" +
                                                 ongoing + "," + shares)
                               << QSize(1366, 768) << told << true << QString();
        QTest::newRow("small") << dashboardReply(counts +
                                                 R"(,"totalProjects":10,"ongoingProjects":)" +
                                                 ongoing + "," + shares)
                               << QSize(700, 900) << told << true << QString();
        QTest::newRow("no total: the chart still drawn")
            << dashboardReply(shares) << QSize(1366, 768) << QStringList(6, u"N/A"_s) << true
            << u"No Data Found"_s;
        QTest::newRow("a total of 0")
            << dashboardReply(R"("totalProjects":0,"ongoingProjects":[])") << QSize(1366, 768)
            << QStringList{u"0"_s, u"N/A"_s, u"N/A"_s, u"N/A"_s, u"N/A"_s, u"N/A"_s} << false
            << u"No Data Found"_s;
        QTest::newRow("small, none on-going")
            << dashboardReply(R"("totalProjects":0)") << QSize(700, 900)
            << QStringList{u"0"_s, u"N/A"_s, u"N/A"_s, u"N/A"_s, u"N/A"_s, u"N/A"_s} << true
            << u"No Projects Found"_s;
    }
    void whatTheDashboardShows()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QSize, size);
        QFETCH(QStringList, figures);
        QFETCH(bool, chart);
        QFETCH(QString, none);
        QVERIFY(open(size, reply));
        QTRY_VERIFY(controller() && controller()->dashboard.hasLoaded());
        auto *dashboard = shown<ProjectDashbaord>();
        QVERIFY(dashboard);
        QStringList titles;
        QStringList values;
        for (DashboardCard *card : dashboard->cards()) {
            titles.append(card->title());
            values.append(card->value());
        }
        QCOMPARE(titles, (QStringList{u"Total Projects"_s, u"Projects Completed"_s,
                                      u"Projects In Progress"_s, u"On Time"_s, u"Deadline Missed"_s,
                                      u"Upcoming"_s}));
        QCOMPARE(values, figures);
        QCOMPARE(dashboard->showsNoStrength(), !chart);
        QCOMPARE(dashboard->ongoingEmptyText(), none);
        if (none.isEmpty()) {
            QCOMPARE(dashboard->ongoingRows().size(), 2);
            if (size.width() >= 768) {
                QCOMPARE(dashboard->ongoingRows().at(0),
                         (QStringList{u"Shop fit-out"_s, u"PRJ-001"_s, u"Ravi Nair"_s,
                                      u"Processing"_s, u"High"_s}));
                QCOMPARE(dashboard->ongoingRows().at(1).mid(3), (QStringList{u"N/A"_s, u"N/A"_s}));
            } else {
                QCOMPARE(
                    dashboard->ongoingRows().at(0),
                    (QStringList{u"Ravi Nair"_s, u"Shop fit-out"_s, u"Processing"_s, u"High"_s}));
            }
        }
        if (reply.contains("percentageWise")) {
            PieChartProject *pie = dashboard->chart();
            QCOMPARE(pie->sliceLabels(), (QStringList{u"40.0%"_s, u"60.0%"_s}));
            QCOMPARE(pie->sliceColours(),
                     (QList<QColor>{QColor(0x3B, 0xCF, 0x88), ThemeHelper::roles().primary}));
            QCOMPARE(pie->legendTexts(),
                     (QStringList{u"Completed (40.0%)"_s, u"Delayed (60.0%)"_s}));
            // The second slice drawn is the third entry.
            QCOMPARE(pie->touchedIndex(), -1);
            pie->touch(1);
            QCOMPARE(pie->touchedIndex(), 1);
            pie->touch(-1);
            QCOMPARE(pie->touchedIndex(), -1);
        }
    }

    // A failed load keeps the dashboard and is told once (it was told twice, by the service and
    // by the record); an older, slower reply never replaces a later one.
    void failuresAndOverlaps()
    {
        QVERIFY(open({1366, 768}, dashboardReply(R"("totalProjects":7)")));
        ProjectLandingController *c = controller();
        QTRY_VERIFY(c && c->dashboard.hasLoaded());
        QCOMPARE(c->dashboard().totalProjects, std::optional<qint64>(7));
        session().server().onJson(u"GET"_s, u"project/app/dashboard/report"_s, 500,
                                  R"({"success":false,"response":"Down"})");
        session().toasts().clear();
        c->getDashboardData();
        QTRY_VERIFY(c->dashboard.error());
        QVERIFY(!c->dashboard.isLoading());
        QTRY_COMPARE(session().toasts().texts(), QStringList{u"Down"_s});
        QTest::qWait(50);
        QCOMPARE(session().toasts().texts(), QStringList{u"Down"_s});
        QCOMPARE(c->dashboard().totalProjects, std::optional<qint64>(7));

        session().server().onJson(u"GET"_s, u"project/app/dashboard/report"_s, 200,
                                  dashboardReply(R"("totalProjects":1)"), 600);
        c->getDashboardData();
        QTRY_COMPARE(dashboards().size(), 3);
        session().server().onJson(u"GET"_s, u"project/app/dashboard/report"_s, 200,
                                  dashboardReply(R"("totalProjects":2)"));
        c->getDashboardData();
        QTRY_COMPARE(c->dashboard().totalProjects, std::optional<qint64>(2));
        QTest::qWait(800);
        QCOMPARE(c->dashboard().totalProjects, std::optional<qint64>(2));
        QVERIFY(!c->dashboard.isLoading());
    }

    // A user without "View All Projects" sees the dashboard, and the list's refusal in its tab;
    // neither the tab nor "Add New" asks the server for the list.
    void theListClosedToAUser()
    {
        const QList<QString> rights{u"View Dashboard"_s};
        QVERIFY(open({1366, 768}, dashboardReply(R"("totalProjects":3)"), &rights));
        QTRY_VERIFY(controller() && controller()->dashboard.hasLoaded());
        auto *page = shown<ProjectLandingLargeScreenView>();
        QVERIFY(page);
        QTest::qWait(ProjectsViewController::reloadPause + 200);
        QVERIFY2(projectPages().isEmpty(),
                 qPrintable(u"before: "_s + projectPages().join(u" | "_s)));
        QVERIFY(!SessionState::granted({ProjectsViewController::viewPermission.toString()}));
        controller()->sideMenuTap(ProjectLandingController::projectsTab);
        QTRY_VERIFY(
            look_test::missingFrom(page->tabs()->currentWidget(), {u"Access Denied"_s}).isEmpty());
        QTest::qWait(ProjectsViewController::reloadPause + 200);
        QVERIFY2(projectPages().isEmpty(), qPrintable(projectPages().join(u" | "_s)));
        titleButton(page, u"Add New"_s)->click();
        QTRY_COMPARE(PageStack::current(), routes::addProject.toString());
        PageStack::back();
        QTest::qWait(ProjectsViewController::reloadPause + 200);
        QVERIFY2(projectPages().isEmpty(), qPrintable(projectPages().join(u" | "_s)));
    }

    // "More": three tiles in their order, each opening its list over the landing page.
    void theMoreTab()
    {
        QVERIFY(open({1366, 768}, dashboardReply({})));
        auto *page = shown<ProjectLandingLargeScreenView>();
        QVERIFY(page);
        controller()->sideMenuTap(ProjectLandingController::moreTab);
        auto *more = shown<ProjectMoreView>();
        QVERIFY(more);
        QStringList titles;
        for (SettingsButton *tile : more->tiles())
            titles.append(tile->options().title);
        QCOMPARE(titles, (QStringList{u"Groups"_s, u"Stages"_s, u"Stage Groups"_s}));
        const QStringList opened{routes::projectGroups.toString(), routes::projectStages.toString(),
                                 routes::projectStageGroups.toString()};
        for (qsizetype i = 0; i < more->tiles().size(); ++i) {
            more->tiles().at(i)->click();
            QTRY_COMPARE(PageStack::current(), opened.at(i));
            PageStack::back();
            QTRY_COMPARE(PageStack::current(), routes::projectLanding.toString());
        }
    }

    // The top bar: the search only says it cannot search; "Add New" opens the form and the
    // list loads again when it closes; "Invoice" the point of sale; a small window's "Cart" the
    // till.
    void theTopBar()
    {
        QVERIFY(open({1366, 768}, dashboardReply({})));
        auto *page = shown<ProjectLandingLargeScreenView>();
        QVERIFY(page);
        session().toasts().clear();
        QTest::mouseClick(page->searchBox(), Qt::LeftButton);
        QTRY_COMPARE(session().toasts().texts(), QStringList{u"Can't be used right now"_s});
        titleButton(page, u"Add New"_s)->click();
        QTRY_COMPARE(PageStack::current(), routes::addProject.toString());
        PageStack::back();
        QTRY_COMPARE(projectPages().size(), 1);
        titleButton(page, u"Invoice"_s)->click();
        QTRY_COMPARE(PageStack::current(), routes::pos.toString());
        PageStack::back();
        QTRY_COMPARE(PageStack::current(), routes::projectLanding.toString());

        // The tab survives the window crossing 768.
        controller()->sideMenuTap(ProjectLandingController::moreTab);
        QVERIFY(m_visit->resize({700, 900}));
        auto *small = shown<ProjectLandingMobileView>();
        QVERIFY(small);
        QCOMPARE(small->tabs()->currentIndex(), 2);
        QCOMPARE(small->bottomBar()->selected(), 2);
        const qsizetype asked = dashboards().size();
        small->bottomBar()->buttons().at(1)->click();
        QCOMPARE(small->tabs()->currentIndex(), 1);
        small->bottomBar()->buttons().at(0)->click();
        QTRY_COMPARE(dashboards().size(), asked + 1);
        QAbstractButton *cart = titleButton(small, u"Cart"_s);
        QVERIFY(cart);
        cart->click();
        QTRY_COMPARE(PageStack::current(), routes::posV2.toString());
        PageStack::back();
        QTRY_COMPARE(PageStack::current(), routes::projectLanding.toString());
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(size, dashboardReply(counts + R"(,"totalProjects":10,"ongoingProjects":)" +
                                          ongoing + "," + shares)));
        SessionFixture::useTheme(1, dark);
        QTRY_VERIFY(controller() && controller()->dashboard.hasLoaded());
        QTest::qWait(150);
        const QString missing = look_test::missingFrom(
            m_visit->navigator.get(),
            {u"Total Projects"_s, u"Deadline Missed"_s, u"For All Time"_s, u"Shop fit-out"_s,
             u"Strength"_s, u"Completed (40.0%)"_s},
            {size.width() < 768 ? u"moduleBottomBar"_s : u"projectSearch"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString name =
            u"%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        look_test::saveScreenshot(m_visit->navigator.get(), u"project_dashboard_"_s + name);
        controller()->sideMenuTap(ProjectLandingController::moreTab);
        QTest::qWait(100);
        QVERIFY(look_test::missingFrom(m_visit->navigator.get(), {u"More"_s, u"Stage Groups"_s})
                    .isEmpty());
        look_test::saveScreenshot(m_visit->navigator.get(), u"project_more_"_s + name);
    }
};

ORVANE_TEST_MAIN(TstProjectLanding)
#include "tst_project_landing.moc"

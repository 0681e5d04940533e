// The reports landing page (the side menu's "Reports"): the eight groups of the catalogue as a
// group bar or expandable groups; a tile opens its report (or its route's placeholder) above it.
#include "app/main_window.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/reports_landing_page/controllers/reports_landing_page_controller.h"
#include "app/modules/reports_landing_page/reports_landing_page_screens.h"
#include "app/modules/reports_landing_page/views/reports_landing_page_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/look_test_support.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class TstReportsLandingPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    MainWindow *m_window = nullptr;

    ReportsLandingPageView *openPage(QSize size)
    {
        m_window->resize(size);
        m_window->navigator()->push(routes::reportsLandingPage.toString());
        QCoreApplication::processEvents();
        return qobject_cast<ReportsLandingPageView *>(m_window->navigator()->currentWidget());
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerReportsLandingPageScreens();
    }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        m_window = new MainWindow;
        m_window->navigator()->push(u"/layout"_s);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup()
    {
        delete m_window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_fixture.reset();
    }

    // Eight groups in their order and sizes, every tile with the route it opens.
    void catalogue()
    {
        ReportsLandingPageController controller;
        QCOMPARE(controller.selectedIndex(), 0);
        const QList<ReportListModel> groups = controller.reportList();
        QStringList titles;
        QList<int> sizes;
        for (const ReportListModel &group : groups) {
            titles.append(group.title);
            sizes.append(int(group.reports.size()));
        }
        QCOMPARE(titles, (QStringList{u"Sales Reports"_s, u"Purchase Reports"_s, u"Stock Reports"_s,
                                      u"Accounts Reports"_s, u"Expense Reports"_s, u"Tax Reports"_s,
                                      u"GST Reports"_s, u"Other Reports"_s}));
        QCOMPARE(sizes, (QList<int>{4, 2, 3, 5, 1, 3, 1, 5}));
        QStringList tiles;
        QSet<QString> icons;
        for (const ReportListModel &group : groups)
            for (const ReportEntry &report : group.reports) {
                tiles.append(report.name + u" "_s + report.route);
                icons.insert(report.icon);
            }
        QCOMPARE(tiles, (QStringList{u"Daily Sales /dsr"_s,
                                     u"Sales Report /sales-report"_s,
                                     u"Product Sales /product-sales-report"_s,
                                     u"Sales Profit V2 /sales-profit-report"_s,
                                     u"Product Purchase /product-purchase-report"_s,
                                     u"Purchase Report /purchase-report"_s,
                                     u"Stock /stock-report"_s,
                                     u"Stock Summary /stock-summary"_s,
                                     u"Stock Movement /product-stock-summary-detailed-report"_s,
                                     u"DSEP Report /dsep-report"_s,
                                     u"Day Book /day-book"_s,
                                     u"P & L V2 /profit-loss-2"_s,
                                     u"Balance Sheet /balance-sheet"_s,
                                     u"Trial Balance /trial-balance"_s,
                                     u"Expense /expense-report"_s,
                                     u"HSN Wise Sales /hsn-wise-report"_s,
                                     u"HSN Summary Sales /hsn-wise-summary-sales-report"_s,
                                     u"Sales Legder /sales-tax-report"_s,
                                     u"GSTR 1 /gstr1-report"_s,
                                     u"Product /product-report"_s,
                                     u"Day Registers /day-register"_s,
                                     u"Total Payable /total-payable"_s,
                                     u"Total Receivable /total-receivable"_s,
                                     u"Activity Log /activity-log"_s}));
        // Sales, stock, the day book and the rest are told apart by their icons.
        QCOMPARE(icons.size(), 4);
        QCOMPARE(groups.at(0).reports.at(0).icon, groups.at(0).reports.at(1).icon);
        QVERIFY(groups.at(0).reports.at(2).icon != groups.at(0).reports.at(0).icon);
        // Every tile opens a route of the table, built or a placeholder.
        for (const ReportListModel &group : groups)
            for (const ReportEntry &report : group.reports)
                QVERIFY2(std::find(routes::all.begin(), routes::all.end(),
                                   QStringView(report.route)) != routes::all.end(),
                         qPrintable(report.route));
    }

    // "GST Reports" alone holds one tile, "GSTR 1".
    void choosingAGroupShowsItsTiles()
    {
        ReportsLandingPageView *page = openPage({1366, 768});
        auto *large = qobject_cast<ReportsLargeScreenView *>(page->current());
        QVERIFY(large);
        QCOMPARE(large->groupLabels().size(), 8);
        QTest::mouseClick(large->groupLabels().at(6), Qt::LeftButton);
        QTRY_VERIFY([&] {
            QStringList shown;
            for (ReportsButton *tile : page->findChildren<ReportsButton *>())
                if (tile->isVisible())
                    shown.append(tile->report().name);
            return shown == QStringList{u"GSTR 1"_s};
        }());
    }

    // Large windows: the group bar with the chosen group on the primary colour and its tiles;
    // small ones: the groups closed until one is opened. Either way the tile opens the list.
    void dayRegistersTileOpensTheList_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << QSize(1366, 768);
        QTest::newRow("small") << QSize(700, 900);
    }
    void dayRegistersTileOpensTheList()
    {
        QFETCH(QSize, size);
        ReportsLandingPageView *page = openPage(size);
        QVERIFY(page);
        if (auto *large = qobject_cast<ReportsLargeScreenView *>(page->current())) {
            QVERIFY(size.width() >= 768);
            QCOMPARE(large->groupLabels().size(), 8);
            QCOMPARE(large->groupLabels().at(7)->text(), u"Other Reports"_s);
            QTest::mouseClick(large->groupLabels().at(7), Qt::LeftButton);
        } else {
            auto *small = qobject_cast<ReportsMobileView *>(page->current());
            QVERIFY(small);
            QVERIFY(size.width() < 768);
            QCOMPARE(small->groupHeaders().size(), 8);
            // Every group starts closed.
            for (ReportsButton *tile : small->tiles())
                QVERIFY(!tile->isVisible());
            QTest::mouseClick(small->groupHeaders().at(7), Qt::LeftButton);
        }
        ReportsButton *registers = nullptr;
        QTRY_VERIFY([&] {
            for (ReportsButton *tile : page->findChildren<ReportsButton *>())
                if (tile->isVisible() && tile->report().name == u"Day Registers")
                    registers = tile;
            return registers != nullptr;
        }());
        QTest::mouseClick(registers, Qt::LeftButton);
        QTRY_COMPARE(m_window->navigator()->currentRoute(), u"/day-register"_s);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        ReportsLandingPageView *page = openPage(size);
        QVERIFY(page);
        if (auto *small = qobject_cast<ReportsMobileView *>(page->current()))
            QTest::mouseClick(small->groupHeaders().at(0), Qt::LeftButton);
        QCoreApplication::processEvents();
        look_test::saveScreenshot(
            m_window, u"reports_landing_page_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                          .arg(size.width())
                          .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstReportsLandingPage)
#include "tst_reports_landing_page.moc"

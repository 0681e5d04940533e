// The reports landing page (the side menu's "Reports"): a group bar or expandable groups, and the
// "Day Registers" tile that opens the day register list.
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

    // The catalogue holds the DSEP report and the day book under "Accounts Reports", then the
    // day registers, the payables, the receivables and the activity log under "Other Reports".
    void catalogue()
    {
        ReportsLandingPageController controller;
        QCOMPARE(controller.selectedIndex(), 0);
        const QList<ReportListModel> groups = controller.reportList();
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(0).title, u"Accounts Reports"_s);
        QCOMPARE(groups.at(1).title, u"Other Reports"_s);
        QStringList tiles;
        for (const ReportListModel &group : groups)
            for (const ReportEntry &report : group.reports)
                tiles.append(report.name + u" "_s + report.route);
        QCOMPARE(
            tiles,
            (QStringList{u"DSEP Report /dsep-report"_s, u"Day Book /day-book"_s,
                         u"P & L V2 /profit-loss-2"_s, u"Balance Sheet /balance-sheet"_s,
                         u"Trial Balance /trial-balance"_s, u"Day Registers /day-register"_s,
                         u"Total Payable /total-payable"_s, u"Total Receivable /total-receivable"_s,
                         u"Activity Log /activity-log"_s}));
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
            QCOMPARE(large->groupLabels().size(), 2);
            QCOMPARE(large->groupLabels().at(1)->text(), u"Other Reports"_s);
            QTest::mouseClick(large->groupLabels().at(1), Qt::LeftButton);
        } else {
            auto *small = qobject_cast<ReportsMobileView *>(page->current());
            QVERIFY(small);
            QVERIFY(size.width() < 768);
            QCOMPARE(small->groupHeaders().size(), 2);
            QVERIFY(!small->tiles().at(0)->isVisible());
            QTest::mouseClick(small->groupHeaders().at(1), Qt::LeftButton);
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

// The repairs frame: it opens on the dashboard, its side entries and bottom destinations in
// order (the job sheets by the business's label), what each does (Reports and Spare Orders open
// their screens and leave the page; Esc comes back to it), the dashboard asked again, pages kept
// built, and the settings page surviving a narrowing.
#include "app/core/container.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/modules/repairs/views/repair_dashboard.h"
#include "app/modules/repairs/views/repair_settings_view.h"
#include "app/modules/repairs/views/repairs_frame.h"
#include "app/modules/repairs/views/repairs_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/module_bottom_bar.h"
#include "app/widgets/settings_button.h"
#include "repairs_test_support.h"
#include "support/test_main.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TstRepairsFrame : public QObject
{
    Q_OBJECT

    repairs_test::Session m_s;

    RepairsFrame *open(QSize size = QSize(1366, 768))
    {
        m_s.navigator->resize(size);
        PageStack::push(routes::repairs);
        RepairsFrame *frame = nullptr;
        (void)QTest::qWaitFor([&] {
            for (RepairsFrame *f : m_s.navigator->findChildren<RepairsFrame *>())
                if (f->isVisible())
                    frame = f;
            return frame != nullptr;
        });
        return frame;
    }
    static QStringList sideTitles(RepairsFrame *frame)
    {
        QStringList titles;
        if (frame->sideMenu())
            for (CustomSideMenuItem *item : frame->sideMenu()->items())
                titles.append(item->title());
        return titles;
    }
    RepairsController *controller() { return Container::find<RepairsController>(); }

private Q_SLOTS:
    void initTestCase() { registerRepairsScreens(); }
    void init()
    {
        QVERIFY(m_s.startRepairs());
        // A page beneath, so that Esc has somewhere to go.
        PageStack::push(routes::jobcardWizard);
    }
    void cleanup() { m_s.stop(); }

    // The titles and the page the frame opens on, the job sheets named by the business's label.
    void entries_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("entry");
        QTest::newRow("built-in") << QString() << u"Job Sheets"_s;
        QTest::newRow("business's own") << u"Ticket"_s << u"Tickets"_s;
    }
    void entries()
    {
        QFETCH(QString, label);
        QFETCH(QString, entry);
        if (!label.isEmpty())
            m_s.fixture->session().businessSettings.update([&](BusinessSettings &b) {
                RepairLabels labels;
                labels.jobSheet = label;
                b.repairModuleSettings.labels = labels;
            });
        RepairsFrame *frame = open();
        QVERIFY(frame);
        QCOMPARE(sideTitles(frame), (QStringList{u"Dashboard"_s, entry, u"Reports"_s,
                                                 u"Spare Orders"_s, u"Settings"_s}));
        QCOMPARE(controller()->selectedPageIndex(), 0);
        QCOMPARE(frame->currentPage()->objectName(), u"repairsPage:Dashboard"_s);
        m_s.navigator->resize(700, 900);
        RepairsFrame *small = nullptr;
        QTRY_VERIFY((small = open(QSize(700, 900))) && small->bottomBar());
        QCOMPARE(RepairsFrame::bottomTitles(controller()),
                 (QStringList{u"Dashboard"_s, entry, u"Reports"_s, u"Other"_s}));
        QCOMPARE(small->bottomBar()->buttons().size(), 4);
    }

    // Reports and Spare Orders open their own screens with the page left as it was: Esc comes
    // back to it.
    void screensOfTheirOwn_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("route");
        QTest::newRow("reports") << 2 << u"/repair-reports"_s;
        QTest::newRow("spare orders") << 3 << u"/spare-request-manage"_s;
    }
    void screensOfTheirOwn()
    {
        QFETCH(int, entry);
        QFETCH(QString, route);
        RepairsFrame *frame = open();
        QVERIFY(frame);
        frame->choose(4);
        QTRY_VERIFY(qobject_cast<SettingsButtonV2 *>(
            frame->currentPage()->findChild<SettingsButtonV2 *>()));
        QWidget *hub = frame->currentPage();
        QTest::mouseClick(frame->sideMenu()->items().at(entry), Qt::LeftButton);
        QTRY_COMPARE(PageStack::current(), route);
        QCOMPARE(controller()->selectedPageIndex(), 4);
        QTest::keyClick(m_s.navigator->currentWidget(), Qt::Key_Escape);
        QTRY_COMPARE(PageStack::current(), routes::repairs.toString());
        QVERIFY(frame->currentPage() == hub);
    }

    // "Dashboard" asks its figures again, also while shown; a page once made is kept.
    void dashboardAndKeptPages()
    {
        RepairsFrame *frame = open();
        QVERIFY(frame);
        QSignalSpy asked(controller(), &RepairsController::dashboardRequested);
        QTest::mouseClick(frame->sideMenu()->items().at(0), Qt::LeftButton);
        QCOMPARE(asked.size(), 1);
        QTest::mouseClick(frame->sideMenu()->items().at(1), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<RepairsView *>(frame->currentPage()));
        QWidget *sheets = frame->currentPage();
        QTest::mouseClick(frame->sideMenu()->items().at(0), Qt::LeftButton);
        QCOMPARE(asked.size(), 2);
        QTest::mouseClick(frame->sideMenu()->items().at(1), Qt::LeftButton);
        QVERIFY(frame->currentPage() == sheets);
        // The bar's search shows the job sheets from any page.
        QCOMPARE(controller()->selectedPageIndex(), 1);
    }

    // The dashboard is the frame's first page: a tapped status card shows the job sheets beside
    // it, filtered to that status, in the same frame.
    void dashboardCardShowsTheJobSheets()
    {
        RepairsFrame *frame = open();
        QVERIFY(frame);
        RepairDashBoard *board = nullptr;
        QTRY_VERIFY((board = frame->currentPage()->findChild<RepairDashBoard *>()));
        QVERIFY(board->onStatus);
        board->onStatus(u"Pending"_s);
        QTRY_COMPARE(controller()->selectedPageIndex(), 1);
        QTRY_VERIFY(qobject_cast<RepairsView *>(frame->currentPage()));
        QCOMPARE(PageStack::current(), routes::repairs.toString());
    }

    // Settings shown, then the window narrowed: the small frame shows the hub under "Other".
    void narrowedOnSettings()
    {
        RepairsFrame *frame = open();
        QVERIFY(frame);
        frame->choose(4);
        m_s.navigator->resize(700, 900);
        RepairsFrame *small = nullptr;
        QTRY_VERIFY((small = open(QSize(700, 900))) && small->bottomBar());
        QCOMPARE(small->bottomBar()->selected(), 3);
        QTRY_VERIFY(small->currentPage()->findChild<SettingsButtonV2 *>());
        QCOMPARE(small->currentPage()->findChildren<SettingsButtonV2 *>().size(), 12);
        // "Other" in the small frame is the hub too.
        small->choose(0);
        small->choose(3);
        QCOMPARE(controller()->selectedPageIndex(), 3);
        QVERIFY(small->currentPage()->findChild<SettingsButtonV2 *>());
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        RepairsFrame *frame = open(size);
        QVERIFY(frame);
        frame->choose(size.width() < 768 ? 3 : 4);
        QTest::qWait(50);
        look_test::saveScreenshot(m_s.navigator.get(),
                                  u"repairs-frame-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstRepairsFrame)
#include "tst_repairs_frame.moc"

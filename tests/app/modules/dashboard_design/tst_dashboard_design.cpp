#include "app/core/container.h"
#include "app/modules/dashboard_design/controllers/dashboard_design_controller.h"
#include "app/modules/dashboard_design/dashboard_design_screens.h"
#include "app/modules/dashboard_design/views/dashboard_design_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/look_test_support.h"
#include "support/found.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstDashboardDesign : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;

    DashboardDesignView *open()
    {
        PageStack::push(routes::dashboardDesign);
        (void)QTest::qWaitFor([this] { return m_navigator->findChild<DashboardDesignView *>(); });
        auto *view = m_navigator->findChild<DashboardDesignView *>();
        if (view)
            (void)QTest::qWaitFor([view] { return view->findChild<DesignSlot *>(u"addRowBox"_s); });
        return view;
    }
    // The previews of the dialog open on top.
    static DesignPreview *preview(const QString &objectName, const QString &layout)
    {
        CustomDialogue *top = CustomDialogue::topmost();
        if (!top)
            return nullptr;
        for (DesignPreview *p : top->findChildren<DesignPreview *>(objectName)) {
            if (p->entry().layout == layout && p->isVisible())
                return p;
        }
        return nullptr;
    }
    static QList<DesignSlot *> emptyContainers(QWidget *view)
    {
        QList<DesignSlot *> shown;
        for (DesignSlot *slot : view->findChildren<DesignSlot *>(u"emptyContainer"_s)) {
            if (slot->isVisible())
                shown.append(slot);
        }
        return shown;
    }

private Q_SLOTS:
    void initTestCase() { registerDashboardDesignScreens(); }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->resize(1366, 768);
        m_navigator->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_navigator.get()));
    }
    void cleanup()
    {
        m_navigator.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_fixture.reset();
    }

    void layoutsMakeTheirContainers_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QList<int>>("shares");
        QTest::newRow("1") << u"1"_s << QList<int>{1};
        QTest::newRow("4") << u"4"_s << QList<int>{1, 1, 1, 1};
        QTest::newRow("6") << u"6"_s << QList<int>{1, 1, 1, 1, 1, 1};
        QTest::newRow("7") << u"7"_s << QList<int>{1, 2};
        QTest::newRow("8") << u"8"_s << QList<int>{2, 1};
        QTest::newRow("unknown") << u"9"_s << QList<int>{};
    }
    void layoutsMakeTheirContainers()
    {
        QFETCH(QString, layout);
        QFETCH(QList<int>, shares);
        DashboardDesignController c;
        c.addLayoutHandler(layout, true);
        QCOMPARE(c.design().items.size(), shares.isEmpty() ? 0 : 1);
        if (shares.isEmpty())
            return;
        QList<int> made;
        for (const DashboardWidgetModel &container : c.design().items.first().children) {
            QCOMPARE(container.kind, u"childContainer"_s);
            QVERIFY(container.children.isEmpty());
            made.append(container.weight);
        }
        QCOMPARE(made, shares);
    }

    // Filling or splitting one container leaves every other one as it was, in the same row and
    // in a row of the same layout.
    void containersChangeAlone()
    {
        DashboardDesignController c;
        int changes = 0;
        connect(&c.design, &RxBase::changed, this, [&changes] { ++changes; });
        c.addLayoutHandler(u"3"_s, true);
        c.addLayoutHandler(u"3"_s, true);
        c.addLayoutHandler(u"2"_s, false, {0, 1});
        c.addWidgetHandler(u"2"_s, {0, 1, 0});
        c.addWidgetHandler(u"1"_s, {1, 2});
        c.addWidgetHandler(u"2"_s, {1, 2});
        QCOMPARE(changes, 6);
        QCOMPARE(c.nodeAt({0, 1})->children.size(), 2);
        QCOMPARE(c.nodeAt({0, 1, 0})->children.first().kind, u"childWidget"_s);
        QVERIFY(c.nodeAt({0, 1, 1})->children.isEmpty());
        QVERIFY(c.nodeAt({0, 0})->children.isEmpty());
        QVERIFY(c.nodeAt({1, 1})->children.isEmpty());
        QCOMPARE(c.nodeAt({1, 2})->children.size(), 1);
        QCOMPARE(c.nodeAt({1, 2})->children.first().layout, u"2"_s);
        c.addWidgetHandler(u"1"_s, {5});
        QCOMPARE(changes, 6);
    }

    // By clicks: "Add Layout" and "4" give four equal empty containers, "7" a left one half as
    // wide as the right; a container split by "2" holds two; the route opened again is empty.
    void designedByClicks()
    {
        // A page under the designer, for the way back.
        PageStack::push(routes::dashboard);
        DashboardDesignView *view = open();
        QVERIFY(view);
        QVERIFY(emptyContainers(view).isEmpty());
        QTest::mouseClick(view->findChild<DesignSlot *>(u"addRowBox"_s), Qt::LeftButton);
        QTRY_VERIFY(preview(u"layoutPreview"_s, u"4"_s));
        QTest::mouseClick(preview(u"layoutPreview"_s, u"4"_s), Qt::LeftButton);
        QTRY_COMPARE(emptyContainers(view).size(), 4);
        const int width = emptyContainers(view).first()->width();
        for (DesignSlot *slot : emptyContainers(view))
            QVERIFY(std::abs(slot->width() - width) <= 1);

        QTRY_VERIFY(!CustomDialogue::topmost());
        QTest::mouseClick(view->findChild<DesignSlot *>(u"addRowBox"_s), Qt::LeftButton);
        QTRY_VERIFY(preview(u"layoutPreview"_s, u"7"_s));
        QTest::mouseClick(preview(u"layoutPreview"_s, u"7"_s), Qt::LeftButton);
        QTRY_COMPARE(emptyContainers(view).size(), 6);
        QList<DesignSlot *> slots = emptyContainers(view);
        std::sort(slots.begin(), slots.end(), [](DesignSlot *a, DesignSlot *b) {
            const QPoint pa = a->mapTo(a->window(), QPoint());
            const QPoint pb = b->mapTo(b->window(), QPoint());
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        const int left = slots.at(4)->width();
        const int right = slots.at(5)->width();
        QVERIFY2(std::abs(2 * left + 10 - right) <= 12,
                 qPrintable(u"%1 %2"_s.arg(left).arg(right)));

        QTRY_VERIFY(!CustomDialogue::topmost());
        QTest::mouseClick(slots.first(), Qt::LeftButton);
        QTRY_VERIFY(CustomDialogue::topmost());
        auto *layoutTab =
            CustomDialogue::topmost()->findChild<QAbstractButton *>(u"libraryTabLayout"_s);
        QVERIFY(layoutTab);
        QTest::mouseClick(layoutTab, Qt::LeftButton);
        QTRY_VERIFY(preview(u"layoutPreview"_s, u"2"_s));
        QTest::mouseClick(preview(u"layoutPreview"_s, u"2"_s), Qt::LeftButton);
        QTRY_COMPARE(emptyContainers(view).size(), 7);

        QTRY_VERIFY(!CustomDialogue::topmost());
        QTest::mouseClick(emptyContainers(view).first(), Qt::LeftButton);
        QTRY_VERIFY(CustomDialogue::topmost());
        // The library opens on the tab chosen last.
        QTRY_VERIFY(preview(u"layoutPreview"_s, u"1"_s));
        CustomDialogue::topmost()->findChild<QAbstractButton *>(u"libraryTabWidgets"_s)->click();
        QTRY_VERIFY(preview(u"blockPreview"_s, u"1"_s));
        QTest::mouseClick(preview(u"blockPreview"_s, u"1"_s), Qt::LeftButton);
        QTRY_COMPARE(emptyContainers(view).size(), 6);
        QVERIFY(view->findChild<QWidget *>(u"designBlock"_s));

        PageStack::back();
        QTRY_VERIFY(!m_navigator->findChild<DashboardDesignView *>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        view = open();
        QVERIFY(view);
        QVERIFY(emptyContainers(view).isEmpty());
    }

    // Two rows, one with a block and a split container, and the library, light and dark.
    void designerLook_data() { look_test::addLookRows(); }
    void designerLook()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        m_navigator->resize(size);
        DashboardDesignView *view = nullptr;
        PageStack::push(routes::dashboardDesign);
        QTRY_VERIFY(found(view, m_navigator->findChild<DashboardDesignView *>()));
        auto *c = Container::find<DashboardDesignController>();
        QVERIFY(c);
        c->addLayoutHandler(u"8"_s, true);
        c->addWidgetHandler(u"1"_s, {0, 0});
        c->addLayoutHandler(u"3"_s, true);
        c->addLayoutHandler(u"2"_s, false, {1, 2});
        c->addWidgetHandler(u"2"_s, {1, 2, 1});
        QTest::qWait(50);
        const QString at =
            u"%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        look_test::saveScreenshot(m_navigator.get(), u"dashboard-design-"_s + at);
        if (size.width() < 768)
            return;
        view->showDashboardWidgetLibrary({1, 0});
        QTRY_VERIFY(CustomDialogue::topmost());
        QTest::qWait(50);
        look_test::saveScreenshot(CustomDialogue::topmost(), u"dashboard-design-library-"_s + at);
        CustomDialogue::topmost()->reject();
    }
};

ORVANE_TEST_MAIN(TstDashboardDesign)
#include "tst_dashboard_design.moc"

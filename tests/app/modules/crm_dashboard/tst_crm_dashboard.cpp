// The CRM dashboard over the fake server: the six counters "For All Time", the leads' split as
// shares of open, won and lost together, "No data found" without any, the recent contacts or
// "No CRM Contacts Found", and the figure cards' own caption.
#include "app/core/container.h"
#include "app/modules/crm_dashboard/controllers/crm_dashboard_controller.h"
#include "app/modules/crm_dashboard/crm_dashboard_screens.h"
#include "app/modules/crm_dashboard/views/crm_dashboard_view.h"
#include "app/modules/crm_dashboard/views/pie_chart_crm.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dashboard_card_hrm.h"
#include "app/widgets/look_test_support.h"
#include "support/found.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QByteArray dashboardReply(int open, int won, int lost, bool contacts)
{
    return R"({"success":true,"data":{"totalContacts":12,"totalPipeLines":2,"totalLeads":9,)"
           R"("totalOpenLeads":)" +
           QByteArray::number(open) + R"(,"totalClosedWonLeads":)" + QByteArray::number(won) +
           R"(,"totalClosedLostLeads":)" + QByteArray::number(lost) + R"(,"recentLeads":[],)" +
           R"("recentContacts":)" +
           (contacts ? QByteArray(R"([{"_id":"C1","firstName":"Asha","lastName":"Rao",)"
                                  R"("email":"asha@example.in","phone":9876543210},)"
                                  R"({"_id":"C2","firstName":"Ravi"}])")
                     : QByteArray("[]")) +
           "}}";
}

} // namespace

class TstCrmDashboard : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;

    CrmDashboardView *open(QSize size = {1366, 768})
    {
        m_navigator->resize(size);
        PageStack::push(routes::crmDashboard);
        CrmDashboardView *view = nullptr;
        if (!QTest::qWaitFor([&] {
                return found(view, m_navigator->findChild<CrmDashboardView *>()) &&
                       !m_fixture->requestsTo(u"GET"_s, u"crm/dashboard/get"_s).isEmpty() &&
                       !Container::find<CrmDashboardController>()->dashboardData.isLoading();
            }))
            return nullptr;
        return view;
    }

private Q_SLOTS:
    void initTestCase() { registerCrmDashboardScreens(); }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
    }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            top->reject();
        SessionControllers::end();
        m_navigator.reset();
        m_fixture.reset();
    }

    // The counters in order with their figures, each "For All Time", on both windows.
    void counters_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << QSize(1366, 768);
        QTest::newRow("small") << QSize(700, 900);
    }
    void counters()
    {
        QFETCH(QSize, size);
        m_fixture->server().onJson(u"GET"_s, u"crm/dashboard/get"_s, 200,
                                   dashboardReply(1, 1, 2, true));
        CrmDashboardView *view = open(size);
        QVERIFY(view);
        QStringList titles, values, captions;
        for (DashboardCardHrm *card : view->cards()) {
            titles.append(card->title());
            values.append(card->value());
            captions.append(card->caption());
        }
        QCOMPARE(titles,
                 (QStringList{u"Total Contacts"_s, u"Total PipeLines"_s, u"Total Leads"_s,
                              u"Total Open Leads"_s, u"Total Won Leads"_s, u"Total Lost Leads"_s}));
        QCOMPARE(values, (QStringList{u"12"_s, u"2"_s, u"9"_s, u"1"_s, u"1"_s, u"2"_s}));
        QCOMPARE(captions, QStringList(6, u"For All Time"_s));
        QCOMPARE(view->recentNames(), (QStringList{u"Asha Rao"_s, u"Ravi "_s}));
    }

    // The split is of open, won and lost together (not of every lead); none at all says "No
    // data found"; no recent contacts say so.
    void theSplit_data()
    {
        QTest::addColumn<int>("open");
        QTest::addColumn<int>("won");
        QTest::addColumn<int>("lost");
        QTest::addColumn<QStringList>("legend");
        QTest::newRow("a quarter each and a half")
            << 1 << 1 << 2 << QStringList{u"Open (25.0%)"_s, u"Won (25.0%)"_s, u"Lost (50.0%)"_s};
        QTest::newRow("thirds") << 1 << 1 << 1
                                << QStringList{u"Open (33.3%)"_s, u"Won (33.3%)"_s,
                                               u"Lost (33.3%)"_s};
        QTest::newRow("none") << 0 << 0 << 0 << QStringList();
    }
    void theSplit()
    {
        QFETCH(int, open);
        QFETCH(int, won);
        QFETCH(int, lost);
        QFETCH(QStringList, legend);
        m_fixture->server().onJson(u"GET"_s, u"crm/dashboard/get"_s, 200,
                                   dashboardReply(open, won, lost, false));
        CrmDashboardView *view = this->open();
        QVERIFY(view);
        QVERIFY(look_test::shownTexts(view).contains(u"No CRM Contacts Found"_s));
        if (legend.isEmpty()) {
            QVERIFY(!view->showsPie());
            QVERIFY(look_test::shownTexts(view).contains(u"No data found"_s));
            return;
        }
        QVERIFY(view->showsPie());
        QCOMPARE(view->pie()->legend(), legend);
        if (!view->pie()->sliceLabels().isEmpty())
            QCOMPARE(view->pie()->sliceLabels().first(), legend.first().mid(6).chopped(1));
    }

    // A failed load keeps the figures shown; the next one replaces them.
    void aFailedLoadKeepsTheFigures()
    {
        m_fixture->server().onJson(u"GET"_s, u"crm/dashboard/get"_s, 200,
                                   dashboardReply(1, 1, 2, true));
        CrmDashboardView *view = open();
        QVERIFY(view);
        m_fixture->server().onJson(u"GET"_s, u"crm/dashboard/get"_s, 500, R"({"success":false})");
        auto *c = Container::find<CrmDashboardController>();
        c->getData();
        QTRY_COMPARE(m_fixture->requestsTo(u"GET"_s, u"crm/dashboard/get"_s).size(), 2);
        QTRY_VERIFY(!c->dashboardData.isLoading());
        QCOMPARE(view->cards().at(0)->value(), u"12"_s);
        QVERIFY(view->showsPie());
    }

    // The small figure card says "This Month" when it is given no caption, and shows a value
    // as it is given.
    void mobileCardCaption()
    {
        DashboardCardHrmMobile card(u"Total"_s, u"1,00,000.50"_s, Qt::red,
                                    u":/assets/svg/lifebuoy.svg"_s);
        QCOMPARE(card.caption(), u"This Month"_s);
        QCOMPARE(card.value(), u"1,00,000.50"_s);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_fixture->server().onJson(u"GET"_s, u"crm/dashboard/get"_s, 200,
                                   dashboardReply(3, 1, 2, true));
        QVERIFY(open(size));
        QTest::qWait(300);
        const QString mode = dark ? u"dark"_s : u"light"_s;
        look_test::saveScreenshot(
            m_navigator.get(),
            u"crm-dashboard-%1-%2x%3"_s.arg(mode).arg(size.width()).arg(size.height()));
        SessionFixture::useTheme(1, false);
    }
};

ORVANE_TEST_MAIN(TstCrmDashboard)
#include "tst_crm_dashboard.moc"

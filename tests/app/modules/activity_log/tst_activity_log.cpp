// "/activity-log": the page the screen asks for and the pager's moves, what an entry shows, a
// failed page, and a user without the right.
#include "app/modules/activity_log/activity_log_screens.h"
#include "app/modules/activity_log/views/activity_log_view.h"
#include "app/modules/dashboard/dashboard_test_support.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/permission_checker_view.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray pageReply(int pageNo, int limit)
{
    const QByteArray docs = R"([
      {"_id":"l1","date":"2025-03-05T15:45:00.000","description":"Sale updated",
       "addedBy":{"_id":"u1","name":"Asha"},"oldAmount":0,"newAmount":2000},
      {"_id":"l2","date":"2025-03-05T10:00:00.000","description":"Receipt added"},
      {"_id":"l3","date":"2025-03-04T09:05:00.000","description":"Product added",
       "addedBy":{"_id":"u2","name":"Ravi Kumar"}}])";
    return "{\"success\":true,\"data\":{\"docs\":" + docs +
           ",\"totalDocs\":60,\"totalPages\":3,\"pageNo\":" + QByteArray::number(pageNo) +
           ",\"limit\":" + QByteArray::number(limit) + ",\"from\":1,\"to\":3}}";
}

} // namespace

class TstActivityLog : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;

    QList<FakeServer::Request> asked() const
    {
        return m_fixture->requestsTo(u"GET"_s, u"activitylog"_s);
    }
    ActivityLogView *open()
    {
        PageStack::push(routes::activityLog);
        ActivityLogView *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = m_navigator->findChild<ActivityLogView *>();
            return view && !asked().isEmpty() && !view->pager()->detailsText().isEmpty();
        });
        return view;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerActivityLogScreens();
        PermissionCheckerView::setDefaultChecker([](const QStringList &permissions) {
            const SessionState *session = SessionState::instance();
            return session && session->handlePermissionCheck(permissions);
        });
    }
    void cleanupTestCase() { PermissionCheckerView::setDefaultChecker({}); }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        m_fixture->server().onJson(u"GET"_s, u"activitylog"_s, 200, pageReply(0, 25));
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->resize(1366, 768);
        m_navigator->show();
    }
    void cleanup()
    {
        m_navigator.reset();
        m_fixture.reset();
    }

    // The first page of 25; the entries by day, "N/A" without a user, the amounts.
    void firstPageShowsTheEntries()
    {
        ActivityLogView *view = open();
        QVERIFY(view);
        QCOMPARE(asked().first().rawQuery, u"pageNo=0&limit=25"_s);
        QCOMPARE(view->title(), u"Activity Logs"_s);
        QTRY_COMPARE(shownTexts(view, u"activityDay"_s),
                     (QStringList{u"05 March 2025"_s, u"04 March 2025"_s}));
        QCOMPARE(shownTexts(view, u"activityUser"_s),
                 (QStringList{u"Asha"_s, u"N/A"_s, u"Ravi Kumar"_s}));
        QCOMPARE(shownTexts(view, u"activityAmounts"_s).first(), u"0.0 => 2000.0"_s);
    }

    // The pager's page and size go to the server as they are chosen, and the pager shows them.
    void pagerAsksThePage()
    {
        ActivityLogView *view = open();
        QVERIFY(view);
        m_fixture->server().onJson(u"GET"_s, u"activitylog"_s, 200, pageReply(1, 50));
        Q_EMIT view->pager()->pageChange(1, 50);
        QTRY_COMPARE(asked().size(), 2);
        QCOMPARE(asked().last().rawQuery, u"pageNo=1&limit=50"_s);
        QTRY_COMPARE(view->pager()->values().limit, u"50"_s);
        QCOMPARE(view->pager()->values().currentPage, 1);
    }

    // A failed page keeps the one shown and says so.
    void failureKeepsThePage()
    {
        ActivityLogView *view = open();
        QVERIFY(view);
        QTRY_COMPARE(shownTexts(view, u"activityUser"_s).size(), 3);
        m_fixture->toasts().clear();
        m_fixture->server().onJson(u"GET"_s, u"activitylog"_s, 500, R"({"response":"down"})");
        Q_EMIT view->pager()->pageChange(1, 25);
        QTRY_COMPARE(asked().size(), 2);
        QTRY_VERIFY(m_fixture->toasts().count() > 0);
        QCOMPARE(m_fixture->toasts().last().second, u"Activity Logs Fetching Failed"_s);
        // The toast can come before the list is shown again after the failed load.
        QTRY_COMPARE(shownTexts(view, u"activityUser"_s).size(), 3);
    }

    // Without "View All Reports" the page is refused and nothing is asked.
    void withoutTheRightNothingIsSent()
    {
        m_fixture->signInAs({u"View All Sales"_s});
        PageStack::push(routes::activityLog);
        QTRY_VERIFY(m_navigator->findChild<PermissionCheckerView *>());
        QStringList shown;
        for (const QObject *o : m_navigator->findChildren<QObject *>())
            if (auto *t = qobject_cast<const CustomText *>(o))
                shown << t->text();
        QVERIFY2(shown.contains(u"Access Denied"_s), qPrintable(shown.join(u'|')));
        QTest::qWait(100);
        QVERIFY(asked().isEmpty());
        QVERIFY(!m_navigator->findChild<ActivityLogView *>());
    }
};

ORVANE_TEST_MAIN(TstActivityLog)
#include "tst_activity_log.moc"

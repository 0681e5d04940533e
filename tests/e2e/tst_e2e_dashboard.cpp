// The dashboard, the global search, the activity log and the notifications page in the whole
// program against the demo server, driven as a user does: the day's figures after sign-in, a
// sale raising them at the next visit from the side menu, the search finding that sale and
// opening it, Esc back to the search with what was typed, the activity log from the reports
// and the notifications from the account menu; screenshots light and dark at both sizes.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received.
#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/data/api/base_api.h"
#include "app/data/api/services/pos_services.h"
#include "app/helpers/account_button.h"
#include "app/helpers/auth_storage.h"
#include "app/helpers/syncing_overlay.h"
#include "app/main_window.h"
#include "app/modules/activity_log/views/activity_log_view.h"
#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/modules/dashboard/views/dashboard_view.h"
#include "app/modules/layout/views/side_menu.h"
#include "app/modules/notifications/views/notifications_view.h"
#include "app/modules/reports_landing_page/views/reports_landing_page_view.h"
#include "app/modules/search/views/search_view.h"
#include "app/modules/search_result/views/search_result_view.h"
#include "app/routes/app_navigator.h"
#include "app/session/userstate_controller.h"
#include "app/shell/startup.h"
#include "app/theme/theme_config_controller.h"
#include "app/utils/formatting.h"
#include "app/utils/orvane_application.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/tap_area.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "platform/memory_secure_store.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::visibleIn;

QString dashboardText(QWidget *root, const QString &name)
{
    const CustomText *text = visibleIn<CustomText>(root, name);
    return text ? text->text() : QString();
}

} // namespace

class TestE2eDashboard : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void landsOnTheDayFigures();
    void aSaleRaisesTheSalesAtTheNextVisit();
    void searchFindsTheSaleAndEscComesBack();
    void activityLogFromTheReports();
    void notificationsFromTheAccountMenu();
    void screenshotsAtBothSizes();

private:
    DashboardController *controller() const { return Container::find<DashboardController>(); }
    // The reports the server received for today, in order.
    QList<DemoServerProcess::Request> todaysReports();
    // Waits for a request to `path` after the first `after` of the log.
    bool asked(const QString &path, qsizetype after);
    bool clickMenu(const QString &title);

    QString m_invoiceNo;
    double m_salesBefore = 0;
};

QList<DemoServerProcess::Request> TestE2eDashboard::todaysReports()
{
    const QString today = formatting::date(QDate::currentDate(), u"dd-MM-yyyy");
    QList<DemoServerProcess::Request> found;
    for (const DemoServerProcess::Request &r : m_server.requests()) {
        if (r.path == u"app/dashboard/report"_s &&
            r.query.startsWith(u"from="_s + today + u"&to="_s + today + u"&location="_s))
            found.append(r);
    }
    return found;
}

bool TestE2eDashboard::asked(const QString &path, qsizetype after)
{
    return QTest::qWaitFor(
        [&] {
            const QList<DemoServerProcess::Request> all = m_server.requests();
            return std::any_of(all.cbegin() + std::min(after, all.size()), all.cend(),
                               [&](const auto &r) { return r.path == path; });
        },
        stepWaitMs);
}

bool TestE2eDashboard::clickMenu(const QString &title)
{
    return e2e::clickMenu(m_window.get(), title);
}

// Sign-in lands on the dashboard, which asks for today's figures of the selected location and
// shows them on its cards.
void TestE2eDashboard::landsOnTheDayFigures()
{
    QVERIFY2(QTest::qWaitFor([this] { return !todaysReports().isEmpty(); }, stepWaitMs),
             qPrintable(trail()));
    const QString location = SessionState::instance()->selectedLocation().id.value_or(QString());
    QVERIFY(todaysReports().first().query.endsWith(u"&location="_s + location));
    QVERIFY(
        QTest::qWaitFor([this] { return controller() && !controller()->isLoading(); }, stepWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(visibleIn<DashboardLargeScreenView>(m_window.get()), stepWaitMs);
    m_salesBefore = controller()->totalSales();
    QCOMPARE(dashboardText(m_window.get(), u"figure:Sales"_s),
             u"₹ "_s + formatting::twoDecimals(m_salesBefore));
}

// A sale saved at the till (the point of sale's own call) shows in "Sales" when the side menu's
// "Dashboard" is chosen again.
void TestE2eDashboard::aSaleRaisesTheSalesAtTheNextVisit()
{
    SaleModel sale;
    sale.location = SessionState::instance()->selectedLocation().id;
    sale.status = u"final"_s;
    sale.saleType = u"Sales"_s;
    sale.paymentStatus = u"paid"_s;
    sale.isPaid = true;
    sale.finalTotal = 750;
    sale.saleDate = DateTimeValue::local(QDateTime::currentDateTime());
    sale.itemLines = QList<sale_model::ItemLine>{};
    const api::Result<SaleModel> saved = QCoro::waitFor(PosServices::postSale(sale));
    QVERIFY2(saved, qPrintable(trail()));
    m_invoiceNo = saved->invoiceNo.value_or(QString());
    QVERIFY(!m_invoiceNo.isEmpty());

    const qsizetype before = todaysReports().size();
    QVERIFY(clickMenu(u"Dashboard"_s));
    QVERIFY2(QTest::qWaitFor([&] { return todaysReports().size() > before; }, stepWaitMs),
             qPrintable(trail()));
    QTRY_COMPARE_WITH_TIMEOUT(controller()->totalSales(), m_salesBefore + 750, stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(dashboardText(m_window.get(), u"figure:Sales"_s),
                              u"₹ "_s + formatting::twoDecimals(m_salesBefore + 750), stepWaitMs);
    screenshot(u"e2e_dashboard_1366x768"_s);
}

// The top bar's search finds the sale by its number; its card opens the sale's page; Esc goes
// back to the result, then to the search with the number still typed, then to the layout.
void TestE2eDashboard::searchFindsTheSaleAndEscComesBack()
{
    QAbstractButton *box = nullptr;
    for (QAbstractButton *b : m_window->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->accessibleName() == u"Search here..."_s)
            box = b;
    QVERIFY(box);
    heldClick(box);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/search"_s, stepWaitMs);
    SearchView *search = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(search, visibleIn<SearchView>(m_window.get())) && search->searchField(), stepWaitMs);
    QLineEdit *field = search->searchField();
    heldClick(field);
    QTest::keyClicks(field, u"  "_s + m_invoiceNo + u" "_s);
    const qsizetype before = m_server.requests().size();
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY2(asked(u"search"_s, before), qPrintable(trail()));
    const QList<DemoServerProcess::Request> sent = m_server.requests();
    const auto posted = std::find_if(sent.cbegin() + before, sent.cend(),
                                     [](const auto &r) { return r.path == u"search"_s; });
    QVERIFY(posted != sent.cend());
    QCOMPARE(posted->body.toObject(),
             (QJsonObject{{u"type"_s, QString()}, {u"query"_s, m_invoiceNo}}));
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/search-result"_s, stepWaitMs);
    SearchResultView *result = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(result, visibleIn<SearchResultView>(m_window.get())),
                             stepWaitMs);
    TapArea *card = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(card, visibleIn<TapArea>(result, u"documentCard"_s)),
                             stepWaitMs);
    QCOMPARE(dashboardText(result, u"cardTitle"_s), u"SALE #"_s + m_invoiceNo);
    screenshot(u"e2e_search_result_1366x768"_s);
    heldClick(card);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/sale-detail"_s, stepWaitMs);

    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/search-result"_s, stepWaitMs);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/search"_s, stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        found(search, visibleIn<SearchView>(m_window.get())) && search->searchField(), stepWaitMs);
    QCOMPARE(search->searchField()->text().trimmed(), m_invoiceNo);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);
}

// "Reports" and its "Activity Log" tile: the first page of 25, its days and entries.
void TestE2eDashboard::activityLogFromTheReports()
{
    QVERIFY(clickMenu(u"Reports"_s));
    // The activity log stands in the "Other Reports" group, which the user opens first.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (auto *label : m_window->findChildren<QAbstractButton *>())
                if (label->isVisible() && label->text() == u"Other Reports"_s) {
                    heldClick(label);
                    return true;
                }
            return false;
        }(),
        stepWaitMs);
    ReportsButton *tile = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (ReportsButton *b : m_window->findChildren<ReportsButton *>())
                if (b->isVisible() && b->report().name == u"Activity Log"_s)
                    tile = b;
            return tile != nullptr;
        }(),
        stepWaitMs);
    const qsizetype before = m_server.requests().size();
    heldClick(tile);
    QVERIFY2(asked(u"activitylog"_s, before), qPrintable(trail()));
    QList<DemoServerProcess::Request> all = m_server.requests();
    const auto first = std::find_if(all.cbegin() + before, all.cend(),
                                    [](const auto &r) { return r.path == u"activitylog"_s; });
    QCOMPARE(first->query, u"pageNo=0&limit=25"_s);
    ActivityLogView *view = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(view, visibleIn<ActivityLogView>(m_window.get())), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!dashboardText(view, u"activityDay"_s).isEmpty(), stepWaitMs);
    QCOMPARE(dashboardText(view, u"activityDay"_s), u"01 April 2026"_s);
    screenshot(u"e2e_activity_log_1366x768"_s);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);
}

// The account menu's "Notifications" opens the page with its title and its sample stepper.
void TestE2eDashboard::notificationsFromTheAccountMenu()
{
    AccountButton *account = visibleIn<AccountButton>(m_window.get());
    QVERIFY(account);
    heldClick(account);
    QMenu *menu = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible())
                    menu = m;
            return menu != nullptr;
        }(),
        stepWaitMs);
    QAction *entry = nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == u"Notifications"_s)
            entry = a;
    QVERIFY(entry);
    menu->close();
    entry->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/notifications"_s, stepWaitMs);
    NotificationsView *view = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(view, visibleIn<NotificationsView>(m_window.get())), stepWaitMs);
    QCOMPARE(view->title(), u"Notification"_s);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);
}

// The dashboard light and dark at both window sizes.
void TestE2eDashboard::screenshotsAtBothSizes()
{
    auto *theme = Container::find<ThemeConfigController>();
    QVERIFY(theme);
    for (const bool dark : {false, true}) {
        theme->setDarkMode(dark);
        for (const QSize size : {QSize(1366, 768), QSize(700, 900)}) {
            m_window->resize(size);
            QVERIFY(clickMenu(u"Dashboard"_s) || size.width() < 768);
            QTRY_VERIFY_WITH_TIMEOUT(controller() && !controller()->isLoading(), stepWaitMs);
            QTest::qWait(500);
            screenshot(u"e2e_dashboard_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                           .arg(size.width())
                           .arg(size.height()));
        }
    }
    theme->setDarkMode(false);
    m_window->resize(1366, 768);
}

ORVANE_TEST_CUSTOM_MAIN(TestE2eDashboard, e2e::runInOwnProfile<TestE2eDashboard>)

#include "tst_e2e_dashboard.moc"

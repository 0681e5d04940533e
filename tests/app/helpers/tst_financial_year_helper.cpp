#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/data/api/services/financial_year_services.h"
#include "app/helpers/financial_year_helper.h"
#include "app/helpers/socket_service.h"
#include "app/routes/app_navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/snackbar.h"
#include "platform/memory_secure_store.h"
#include "support/fake_server.h"
#include "support/session_fixture.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

FinancialYearModel year(const QString &id, const QString &name)
{
    FinancialYearModel y;
    y.id = id;
    y.name = name;
    return y;
}

} // namespace

class TstFinancialYearHelper : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    FakeServer *m_server = nullptr;
    SessionState *m_session = nullptr;
    std::unique_ptr<AppNavigator> m_navigator;
    ToastRecorder m_toasts;
    int m_dialogClosed = 0;

    void switchTo(const FinancialYearModel &chosen, bool carryForward)
    {
        QCoro::waitFor(FinancialYearHelper::switchFYConfirmHandler(chosen, carryForward,
                                                                   [this] { ++m_dialogClosed; }));
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_server = &m_fixture->server();
        m_session = &m_fixture->session();
        m_session->token = u"tok"_s;
        m_session->financialYear = year(u"fy1"_s, u"2023-24"_s);
        m_navigator = std::make_unique<AppNavigator>();
        m_navigator->push(u"/layout"_s);
        m_navigator->show();
        m_toasts.clear();
        m_dialogClosed = 0;
    }

    void cleanup()
    {
        m_navigator.reset();
        m_fixture.reset();
    }

    void theCurrentYearSendsNothing()
    {
        switchTo(year(u"fy1"_s, u"2023-24"_s), true);

        QCOMPARE(m_toasts.toasts(),
                 (QList<QPair<AlertType, QString>>{
                     {AlertType::warning, u"You Are Already On This Financial Year"_s}}));
        QCOMPARE(m_dialogClosed, 1);
        QVERIFY(m_server->requests().isEmpty());
        QCOMPARE(m_session->financialYear().id, std::optional(u"fy1"_s));
    }

    // The session ends (socket closed, login data dropped) with the chosen year kept for the
    // next sign-in, which "/auth" starts.
    void switchingEndsTheSessionInTheChosenYear_data()
    {
        QTest::addColumn<bool>("carryForward");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("carry forward")
            << true << QByteArray(R"({"id":"fy2","isCarryForwardEnabled":true})");
        QTest::newRow("no carry forward")
            << false << QByteArray(R"({"id":"fy2","isCarryForwardEnabled":false})");
    }

    void switchingEndsTheSessionInTheChosenYear()
    {
        QFETCH(bool, carryForward);
        QFETCH(QByteArray, body);
        m_server->onJson(u"POST"_s, u"settings/business-settings/switch-financial-year"_s, 200,
                         R"({"success":true})");
        SocketService::instance()->initializeSocket(u"tok"_s);

        const FinancialYearModel chosen = year(u"fy2"_s, u"2024-25"_s);
        switchTo(chosen, carryForward);

        const FakeServer::Request *sent =
            m_server->lastRequest(u"POST"_s, u"settings/business-settings/switch-financial-year"_s);
        QVERIFY(sent);
        QCOMPARE(sent->body, body);
        QCOMPARE(m_dialogClosed, 1);
        QVERIFY(!m_session->isLoading());
        QCOMPARE(m_session->financialYear(), chosen);
        QVERIFY(m_session->token().isEmpty());
        QVERIFY(!SocketService::instance()->socket());
        QTRY_COMPARE(m_navigator->routes(), QStringList{u"/auth"_s});
        QCOMPARE(m_session->financialYear(), chosen);
    }

    void refusedSwitchKeepsTheSession_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("success false")
            << 200 << QByteArray(R"({"success":false})") << QStringList();
        QTest::newRow("server error")
            << 500 << QByteArray(R"({"response":"Year is closed"})")
            << QStringList{u"Year is closed"_s, u"Financial Year Switch Failed"_s};
    }

    void refusedSwitchKeepsTheSession()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, toasts);
        m_server->onJson(u"POST"_s, u"settings/business-settings/switch-financial-year"_s, status,
                         reply);

        switchTo(year(u"fy2"_s, u"2024-25"_s), true);

        QStringList shown;
        for (const auto &toast : std::as_const(m_toasts))
            shown.append(toast.second);
        QCOMPARE(shown, toasts);
        QCOMPARE(m_dialogClosed, 1);
        QVERIFY(!m_session->isLoading());
        QCOMPARE(m_session->financialYear().id, std::optional(u"fy1"_s));
        // The session did not end: the return to "/auth" comes only with its end.
        QCOMPARE(m_session->token(), u"tok"_s);
    }

    void yearsAreReadFromData()
    {
        m_server->onJson(
            u"GET"_s, u"financialYear/all"_s, 200,
            R"({"data":[{"_id":"fy1","name":"2023-24"},{"_id":"fy2","name":"2024-25"}]})");
        const auto years = QCoro::waitFor(FinancialYearServices::getFinantialYears());
        QVERIFY(years);
        QCOMPARE(years->size(), 2);
        QCOMPARE(years->last().name, std::optional(u"2024-25"_s));
        QVERIFY(m_toasts.isEmpty());
    }

    // The service returns the failure untold: the screen that asked for the years tells it.
    void yearsWithoutDataFail()
    {
        m_server->onJson(u"GET"_s, u"financialYear/all"_s, 200, R"({"success":true})");
        const auto years = QCoro::waitFor(FinancialYearServices::getFinantialYears());
        QVERIFY(!years);
        QCOMPARE(years.error().kind, api::ErrorKind::unreadable);
        QVERIFY(m_toasts.isEmpty());
    }
};

ORVANE_TEST_MAIN(TstFinancialYearHelper)
#include "tst_financial_year_helper.moc"

#include "app/core/container.h"
#include "app/modules/pending/accounts_controller.h"
#include "support/session_fixture.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QSignalSpy>

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray page(const QByteArray &docs)
{
    return R"({"success":true,"data":{"docs":[)" + docs +
           R"(],"totalDocs":2,"totalPages":1,"page":0,"limit":10}})";
}

void selectLocation(SessionFixture &fixture, const QString &id)
{
    LocationModel here;
    here.id = id;
    fixture.session().selectedLocation = here;
}

QStringList ids(const QList<AccountModel> &accounts)
{
    QStringList out;
    for (const AccountModel &account : accounts)
        out.append(account.id.value_or(QString()));
    return out;
}

} // namespace

// The cash and bank accounts that the POS takes payments into.
class TstPaymentAccounts : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        selectLocation(*m_fixture, u"L1"_s);
    }
    void cleanup() { m_fixture.reset(); }

    void loadedAtStartAndOnReload()
    {
        m_fixture->server().onJson(u"GET"_s, u"accounts/search/v2"_s, 200,
                                   page(R"({"_id":"CASH"},{"_id":"BANK"})"));
        AccountsController accounts;
        QTRY_COMPARE(ids(accounts.paymentAccounts()), (QStringList{u"CASH"_s, u"BANK"_s}));
        const FakeServer::Request *sent =
            m_fixture->server().lastRequest(u"GET"_s, u"accounts/search/v2"_s);
        QVERIFY(sent);
        QCOMPARE(sent->query.queryItemValue(u"location"_s), u"L1"_s);
        QCOMPARE(sent->query.queryItemValue(u"type"_s, QUrl::FullyDecoded),
                 u"Cash-in-hand,Bank Accounts"_s);

        // Another location: its own accounts.
        selectLocation(*m_fixture, u"L2"_s);
        m_fixture->server().onJson(u"GET"_s, u"accounts/search/v2"_s, 200,
                                   page(R"({"_id":"CASH2"})"));
        accounts.getPaymentAccountsHandler();
        QTRY_COMPARE(ids(accounts.paymentAccounts()), QStringList{u"CASH2"_s});
        QCOMPARE(m_fixture->server()
                     .lastRequest(u"GET"_s, u"accounts/search/v2"_s)
                     ->query.queryItemValue(u"location"_s),
                 u"L2"_s);

        // A failed reload keeps the list and is told once, in the server's words.
        m_fixture->server().clearRequests();
        m_fixture->server().onJson(u"GET"_s, u"accounts/search/v2"_s, 500,
                                   R"({"success":false,"response":"Accounts are closed"})");
        ToastRecorder toasts;
        accounts.getPaymentAccountsHandler();
        QTRY_VERIFY(!m_fixture->server().requests().isEmpty());
        QTRY_COMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first(), ToastRecorder::Toast(AlertType::error, u"Accounts are closed"_s));
        QTest::qWait(50);
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(ids(accounts.paymentAccounts()), QStringList{u"CASH2"_s});
    }

    // A login refused the accounts (an employee of the portal) is told nothing: nobody asked.
    void refusedRightsUntold()
    {
        m_fixture->server().onJson(
            u"GET"_s, u"accounts/search/v2"_s, 403,
            R"({"success":false,"response":"You Are Not Authorized For This"})");
        ToastRecorder toasts;
        AccountsController accounts;
        QTRY_COMPARE(m_fixture->server().requests().size(), 1);
        // Long enough for the refusal to have come back and been read.
        QTest::qWait(300);
        QVERIFY2(toasts.isEmpty(), qPrintable(toasts.texts().join(u" | "_s)));
        QVERIFY(accounts.paymentAccounts().isEmpty());
    }

    // Two reloads in a row (a quick location switch): the later one's accounts stay, and the
    // earlier reply, come late, is dropped untold, whether it brought accounts or failed.
    void laterReloadWins_data()
    {
        QTest::addColumn<int>("firstStatus");
        QTest::addColumn<QByteArray>("firstReply");
        QTest::newRow("late accounts") << 200 << page(R"({"_id":"OLD"})");
        QTest::newRow("late failure")
            << 500 << QByteArray(R"({"success":false,"response":"Accounts are closed"})");
    }
    void laterReloadWins()
    {
        QFETCH(int, firstStatus);
        QFETCH(QByteArray, firstReply);
        m_fixture->server().onJson(u"GET"_s, u"accounts/search/v2"_s, firstStatus, firstReply, 300);
        ToastRecorder toasts;
        AccountsController accounts;
        QTRY_COMPARE(m_fixture->server().requests().size(), 1);
        m_fixture->server().onJson(u"GET"_s, u"accounts/search/v2"_s, 200,
                                   page(R"({"_id":"NEW"})"));
        accounts.getPaymentAccountsHandler();
        QTRY_COMPARE(ids(accounts.paymentAccounts()), QStringList{u"NEW"_s});
        QTest::qWait(400);
        QCOMPARE(ids(accounts.paymentAccounts()), QStringList{u"NEW"_s});
        QVERIFY2(toasts.isEmpty(), qPrintable(toasts.texts().join(u" | "_s)));
    }
};

ORVANE_TEST_MAIN(TstPaymentAccounts)
#include "tst_payment_accounts.moc"

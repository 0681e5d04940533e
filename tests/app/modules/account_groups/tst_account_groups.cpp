// The account groups a session keeps: asked for at sign-in only while the business keeps
// groups, offered to every panel through the source, and none offered otherwise.
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/account_group_source.h"
#include "app/modules/account_groups/account_groups_screens.h"
#include "app/modules/account_groups/controllers/account_groups_controller.h"
#include "app/session/session_controllers.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstAccountGroups : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_session;

private Q_SLOTS:
    void initTestCase() { registerAccountGroupsScreens(); }
    void init()
    {
        m_session = std::make_unique<SessionFixture>();
        QVERIFY(m_session->start());
        m_session->seed();
        m_session->server().onJson(
            u"GET"_s, u"accounts/group"_s, 200,
            R"({"success":true,"data":[{"_id":"g1","name":"Spice Suppliers"},)"
            R"({"_id":"g2","name":"Sundry Debtors","isChild":true,"parant":{"_id":"g1","name":"Spice Suppliers"}}]})");
    }
    void cleanup()
    {
        SessionControllers::end();
        m_session.reset();
    }

    void theSessionKeepsTheGroups_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void theSessionKeepsTheGroups()
    {
        QFETCH(bool, enabled);
        m_session->session().businessSettings.update(
            [&](BusinessSettings &s) { s.accountingSettings.isAccountGroupEnabled = enabled; });
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_user"_s);
        QCOMPARE(bool(Container::find<AccountGroupsController>()), enabled);
        if (enabled) {
            QTRY_COMPARE(accountGroupsOnHand().size(), 2);
            QCOMPARE(accountGroupsOnHand().at(1).parant->name, u"Spice Suppliers"_s);
            QCOMPARE(m_session->requestsTo(u"GET"_s, u"accounts/group"_s).size(), 1);
        } else {
            QVERIFY(accountGroupsOnHand().isEmpty());
            QCOMPARE(m_session->requestsTo(u"GET"_s, u"accounts/group"_s).size(), 0);
        }
    }

    // A failed load keeps the groups on hand, told once.
    void aFailureKeepsTheGroups()
    {
        m_session->session().businessSettings.update(
            [&](BusinessSettings &s) { s.accountingSettings.isAccountGroupEnabled = true; });
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_user"_s);
        QTRY_COMPARE(accountGroupsOnHand().size(), 2);
        m_session->toasts().clear();
        m_session->server().onJson(u"GET"_s, u"accounts/group"_s, 500, R"({"response":"Down"})");
        Container::find<AccountGroupsController>()->getAccountGroups();
        QTRY_COMPARE(m_session->toasts().texts(), QStringList{u"Down"_s});
        QCOMPARE(accountGroupsOnHand().size(), 2);
    }
};

ORVANE_TEST_MAIN(TstAccountGroups)
#include "tst_account_groups.moc"

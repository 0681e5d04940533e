#include "app/core/container.h"
#include "app/helpers/notification_service.h"
#include "platform/dbus_desktop_notifier.h"
#include "support/notification_service_double.h"
#include "support/private_dbus.h"
#include "support/test_main.h"

#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

// The application's side of desktop notifications, on a bus of the test's own.
class TstNotificationService : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrivateDBus> m_bus;
    std::unique_ptr<NotificationServiceDouble> m_desktop;
    NotificationService *m_service = nullptr;

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_bus = std::make_unique<PrivateDBus>();
        QVERIFY2(m_bus->start(), qPrintable(m_bus->errorString()));
        m_desktop = std::make_unique<NotificationServiceDouble>();
        m_service = NotificationService::registerPermanent(
            std::make_unique<DBusDesktopNotifier>(m_bus->connect()));
    }

    void cleanup()
    {
        Container::reset();
        m_desktop.reset();
        m_bus.reset();
    }

    void showsTitleAndBodyUnchanged()
    {
        QVERIFY(m_desktop->registerOn(m_bus->connect()));
        QVERIFY(QCoro::waitFor(m_service->init()));

        QVERIFY(QCoro::waitFor(m_service->showNotification(u"New order"_s, u"Table 4 <b>2</b>"_s)));
        QVERIFY(QCoro::waitFor(m_service->showNotification(u"Paid"_s, u"₹ 500"_s)));

        QCOMPARE(m_desktop->received().size(), 2);
        const auto &first = m_desktop->received().first();
        QCOMPARE(first.appName, u"Orvane"_s);
        QCOMPARE(first.summary, u"New order"_s);
        QCOMPARE(first.body, u"Table 4 <b>2</b>"_s);
        QVERIFY(first.actions.isEmpty());
        QCOMPARE(m_desktop->received().last().summary, u"Paid"_s);
    }

    // A desktop without a notification service: nothing is shown and nothing breaks.
    void withoutADesktopServiceNothingBreaks()
    {
        QVERIFY(!QCoro::waitFor(m_service->init()));
        QVERIFY(!QCoro::waitFor(m_service->showNotification(u"New order"_s, u"Table 4"_s)));
    }

    void instanceIsTheRegisteredService()
    {
        QCOMPARE(NotificationService::instance(), m_service);
        QCOMPARE(NotificationService::registerPermanent(), m_service);
    }
};

ORVANE_TEST_MAIN(TstNotificationService)
#include "tst_notification_service.moc"

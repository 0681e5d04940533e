#include "platform/dbus_desktop_notifier.h"
#include "support/test_main.h"

#include "app/utils/log.h"
#include "support/notification_service_double.h"
#include "support/private_dbus.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

int countOf(const QString &haystack, const QString &needle)
{
    return int(haystack.count(needle));
}

// Polls rather than QFuture::waitForFinished(), which could write the marker on this thread
// ahead of entries still queued for the log's writer.
QString logText()
{
    const QFuture<bool> marker = writeLog(u"[INFO] test marker"_s);
    while (!marker.isFinished())
        QThread::msleep(5);
    QFile file(logDirectory() + u"/app_log.txt"_s);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Every test runs on a bus of its own: the notifier and the service double each have their own
// connection to it, as the application and the desktop's daemon would.
class TestDBusDesktopNotifier : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrivateDBus> m_bus;
    std::unique_ptr<NotificationServiceDouble> m_service;
    std::unique_ptr<DBusDesktopNotifier> m_notifier;

    // Waits for the bus to deliver what the service sent before the test looks at the notifier.
    void roundTrip() { QVERIFY(QCoro::waitFor(m_notifier->isAvailable())); }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_bus = std::make_unique<PrivateDBus>();
        QVERIFY2(m_bus->start(), qPrintable(m_bus->errorString()));
        m_notifier = std::make_unique<DBusDesktopNotifier>(m_bus->connect());
        m_service = std::make_unique<NotificationServiceDouble>();
        // Registered after the notifier exists, as when the desktop's daemon restarts.
        QVERIFY(m_service->registerOn(m_bus->connect()));
    }

    void cleanup()
    {
        m_notifier.reset();
        m_service.reset();
        m_bus.reset();
    }

    void showsTitleAndBodyUnchanged()
    {
        QSignalSpy created(m_notifier.get(), &DesktopNotifier::notificationCreated);
        QSignalSpy displayed(m_notifier.get(), &DesktopNotifier::notificationDisplayed);
        const QString title = u"Payment received ₹ 1,250.50"_s;
        const QString body = u"From \"Sharma & Sons\" <b>not markup</b>\nsecond line"_s;

        QVERIFY(QCoro::waitFor(m_notifier->show(u"Orvane"_s, title, body)));

        QCOMPARE(m_service->received().size(), 1);
        const auto &seen = m_service->received().first();
        QCOMPARE(seen.appName, u"Orvane"_s);
        QCOMPARE(seen.replacesId, 0u);
        QCOMPARE(seen.summary, title);
        QCOMPARE(seen.body, body);
        QVERIFY(seen.actions.isEmpty()); // no buttons
        QCOMPARE(seen.expireTimeout, -1);
        QCOMPARE(created.size(), 1);
        QCOMPARE(created.first().first().toString(), u"Orvane"_s);
        QCOMPARE(displayed.size(), 1);
    }

    void sameIdentifierReplacesTheShownNotification()
    {
        QVERIFY(QCoro::waitFor(m_notifier->show(u"Orvane"_s, u"first"_s, u"1"_s)));
        QVERIFY(QCoro::waitFor(m_notifier->show(u"Orvane"_s, u"second"_s, u"2"_s)));
        QVERIFY(QCoro::waitFor(m_notifier->show(u"other"_s, u"third"_s, u"3"_s)));
        const auto &seen = m_service->received();
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen.at(1).replacesId, seen.at(0).id);
        QCOMPARE(seen.at(2).replacesId, 0u);

        // Once the desktop has closed it, the next one is new.
        m_service->sendNotificationClosed(seen.at(1).id, 1);
        roundTrip();
        QVERIFY(QCoro::waitFor(m_notifier->show(u"Orvane"_s, u"fourth"_s, u"4"_s)));
        QCOMPARE(m_service->received().last().replacesId, 0u);
    }

    void reportsFromTheDesktop_data()
    {
        QTest::addColumn<uint>("reason");
        QTest::addColumn<int>("dismissed");
        QTest::newRow("expired") << 1u << 0;
        QTest::newRow("dismissed by the user") << 2u << 1;
        QTest::newRow("closed by a call") << 3u << 0;
    }

    void reportsFromTheDesktop()
    {
        QFETCH(uint, reason);
        QFETCH(int, dismissed);
        QSignalSpy dismissals(m_notifier.get(), &DesktopNotifier::notificationDismissed);
        QSignalSpy actions(m_notifier.get(), &DesktopNotifier::actionInvoked);
        QVERIFY(QCoro::waitFor(m_notifier->show(u"Orvane"_s, u"t"_s, u"b"_s)));
        const uint ours = m_service->received().last().id;

        // Reports about another application's notifications are not ours.
        m_service->sendActionInvoked(ours + 100, u"default"_s);
        m_service->sendNotificationClosed(ours + 100, 2);
        m_service->sendActionInvoked(ours, u"default"_s);
        m_service->sendNotificationClosed(ours, reason);
        roundTrip();

        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.first().at(0).toString(), u"Orvane"_s);
        QCOMPARE(actions.first().at(1).toString(), u"default"_s);
        QCOMPARE(dismissals.size(), dismissed);
    }

    void withoutAServiceNothingBreaks()
    {
        m_service->unregister();
        QVERIFY(!QCoro::waitFor(m_notifier->isAvailable()));
        const int before = countOf(logText(), u"[WARNING] Desktop notification not shown"_s);

        QVERIFY(!QCoro::waitFor(m_notifier->show(u"Orvane"_s, u"t"_s, u"b"_s)));
        QVERIFY(!QCoro::waitFor(m_notifier->show(u"Orvane"_s, u"t"_s, u"b"_s)));
        QCOMPARE(countOf(logText(), u"[WARNING] Desktop notification not shown"_s), before + 1);

        // The service comes back, then goes away again: that outage is logged too.
        QVERIFY(m_service->registerOn(m_bus->connect()));
        QVERIFY(QCoro::waitFor(m_notifier->show(u"Orvane"_s, u"t"_s, u"b"_s)));
        m_service->unregister();
        QVERIFY(!QCoro::waitFor(m_notifier->show(u"Orvane"_s, u"t"_s, u"b"_s)));
        QCOMPARE(countOf(logText(), u"[WARNING] Desktop notification not shown"_s), before + 2);
    }

    void withoutABusNothingBreaks()
    {
        DBusDesktopNotifier notifier(QDBusConnection::connectToBus(
            u"unix:path=/nonexistent/orvane-bus"_s, u"orvane-dead-bus"_s));
        QVERIFY(!QCoro::waitFor(notifier.isAvailable()));
        QVERIFY(!QCoro::waitFor(notifier.show(u"Orvane"_s, u"t"_s, u"b"_s)));
    }
};

ORVANE_TEST_GUILESS_MAIN(TestDBusDesktopNotifier)
#include "tst_dbus_desktop_notifier.moc"

// "/notifications": the page in and out of test mode, and what its test buttons show on the
// desktop (a private D-Bus session records it), in the list and as toasts.
#include "app/core/app_config.h"
#include "app/helpers/notification_service.h"
#include "app/log_reader.h"
#include "app/modules/dashboard/dashboard_test_support.h"
#include "app/modules/notifications/notifications_screens.h"
#include "app/modules/notifications/views/notifications_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_stepper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/settings_button.h"
#include "platform/dbus_desktop_notifier.h"
#include "support/notification_service_double.h"
#include "support/private_dbus.h"
#include "support/session_fixture.h"
#include "support/test_main.h"
#include "support/url_sink.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

class TstNotifications : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;

    NotificationsView *open(QSize size)
    {
        m_navigator->resize(size);
        PageStack::push(routes::notifications);
        NotificationsView *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = m_navigator->findChild<NotificationsView *>();
            return view && view->findChild<QWidget *>(u"notificationList"_s);
        });
        return view;
    }
    QPushButton *button(QWidget *view, const QString &title)
    {
        return view->findChild<QPushButton *>(title);
    }

private Q_SLOTS:
    void initTestCase() { registerNotificationsScreens(); }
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
        m_navigator.reset();
        m_fixture.reset();
    }

    // Out of test mode: the title, the empty list and, on large windows, the sample stepper
    // with "Qualified" current; no test button.
    void withoutTestMode_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("stepper");
        QTest::newRow("large") << QSize(1366, 768) << true;
        QTest::newRow("small") << QSize(700, 900) << false;
    }
    void withoutTestMode()
    {
        QFETCH(QSize, size);
        QFETCH(bool, stepper);
        NotificationsView *view = open(size);
        QVERIFY(view);
        QCOMPARE(view->title(), u"Notification"_s);
        QVERIFY(!button(view, u"Test Notification"_s));
        QCOMPARE(shownTexts(view, u"noNotifications"_s).size(), 1);
        auto *steps = view->findChild<CustomStepper *>(u"sampleStepper"_s);
        QCOMPARE(steps != nullptr, stepper);
        if (steps) {
            QCOMPARE(steps->fillColor(3), ThemeHelper::roles().success);
        }
    }

    // In test mode the notification reaches the desktop and the list; the error toast says
    // "Welcome To Orvane"; the small window has no loading toast button.
    void testButtonsWork()
    {
        PrivateDBus bus;
        QVERIFY2(bus.start(), qPrintable(bus.errorString()));
        NotificationServiceDouble desktop;
        QVERIFY(desktop.registerOn(bus.connect()));
        Container::remove<NotificationService>({}, true);
        auto *service = NotificationService::registerPermanent(
            std::make_unique<DBusDesktopNotifier>(bus.connect()));
        QVERIFY(QCoro::waitFor(service->init()));
        m_fixture->session().isTestMode = true;

        NotificationsView *view = open({1366, 768});
        QVERIFY(view);
        QVERIFY(button(view, u"Test SnackBar Loading"_s));
        QTest::mouseClick(button(view, u"Test Notification"_s), Qt::LeftButton);
        QTRY_COMPARE(desktop.received().size(), 1);
        QCOMPARE(desktop.received().first().summary, u"Move On!"_s);
        QCOMPARE(desktop.received().first().body, u"Welcome Orvane"_s);
        QTRY_COMPARE(shownTexts(view, u"notificationTitle"_s), QStringList{u"Move On!"_s});
        QCOMPARE(shownTexts(view, u"notificationBody"_s), QStringList{u"Welcome Orvane"_s});
        QVERIFY(shownTexts(view, u"noNotifications"_s).isEmpty());
        QCOMPARE(service->shown().size(), 1);

        QTest::mouseClick(button(view, u"Test SnackBar error"_s), Qt::LeftButton);
        QCOMPARE(m_fixture->toasts().last(),
                 ToastRecorder::Toast(AlertType::error, u"Welcome To Orvane"_s));

        m_navigator->resize(700, 900);
        QTRY_VERIFY(!button(view, u"Test SnackBar Loading"_s));
        QVERIFY(button(view, u"Test SnackBar success"_s));
    }

    // The small window's launcher tile (test mode only; the large window has none) opens the
    // product's web site; without a site to open the failure is logged as an error nothing caught
    // and nothing is shown.
    void urlLauncherOpensTheSite_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<bool>("opened");
        QTest::newRow("a site") << u"https://orvane.example"_s << true;
        QTest::newRow("none") << QString() << false;
    }
    void urlLauncherOpensTheSite()
    {
        QFETCH(QString, site);
        QFETCH(bool, opened);
        const AppConfig before = AppConfig::current();
        AppConfig config = before;
        config.webSiteUrl = site;
        AppConfig::setCurrent(config);
        const auto restore = qScopeGuard([before] { AppConfig::setCurrent(before); });
        UrlSink browser(u"https"_s);

        m_fixture->session().isTestMode = true;
        NotificationsView *view = open({1366, 768});
        QVERIFY(view);
        QVERIFY(button(view, u"Test Notification"_s));
        QVERIFY(!view->findChild<SettingsButtonV2 *>(u"urlLauncher"_s));
        m_navigator->resize(700, 900);
        QTRY_VERIFY(view->findChild<SettingsButtonV2 *>(u"urlLauncher"_s));
        auto *tile = view->findChild<SettingsButtonV2 *>(u"urlLauncher"_s);
        QCOMPARE(tile->options().title, u"URl Launcher"_s);
        const qsizetype failures = countLogged(u"Zoned Error: Could not launch "_s);
        const qsizetype toasts = m_fixture->toasts().size();
        QTest::mouseClick(tile, Qt::LeftButton);
        if (opened) {
            QTRY_COMPARE(browser.opened, QList<QUrl>{QUrl(site)});
        } else {
            QTRY_COMPARE(countLogged(u"Zoned Error: Could not launch "_s), failures + 1);
            QVERIFY(browser.opened.isEmpty());
        }
        QTest::qWait(30);
        QCOMPARE(countLogged(u"Zoned Error: Could not launch "_s), failures + (opened ? 0 : 1));
        QCOMPARE(m_fixture->toasts().size(), toasts);
    }
};

ORVANE_TEST_MAIN(TstNotifications)
#include "tst_notifications.moc"

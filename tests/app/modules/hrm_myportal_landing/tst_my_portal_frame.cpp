// The employees' own portal as an employee meets it after sign-in, offscreen against the fake
// server: the controllers their login keeps (and a business login does not), the frame at both
// size classes, the bottom bar, the account menu and logging out.
#include "app/core/container.h"
#include "app/helpers/account_logout_dialog.h"
#include "app/modules/hrm_myportal_dashboard/controllers/hrm_myportal_dashboard_controller.h"
#include "app/modules/hrm_myportal_dashboard/hrm_myportal_dashboard_screens.h"
#include "app/modules/hrm_myportal_landing/controllers/hrm_myportal_landing_controller.h"
#include "app/modules/hrm_myportal_landing/hrm_myportal_landing_screens.h"
#include "app/modules/hrm_myportal_landing/views/hrm_myportal_landing_view.h"
#include "app/modules/hrm_myportal_landing/widgets/hrm_my_portal_app_bar_account_button.h"
#include "app/modules/myportal_attendances/controllers/myportal_attendances_controller.h"
#include "app/modules/myportal_attendances/myportal_attendances_screens.h"
#include "app/modules/myportal_detail/controllers/myportal_detail_controller.h"
#include "app/modules/myportal_detail/myportal_detail_screens.h"
#include "app/modules/myportal_settings/controllers/myportal_settings_controller.h"
#include "app/modules/myportal_settings/myportal_settings_screens.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/landing_tabs.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/module_bottom_bar.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray portalFigures =
    R"({"success":true,"data":{"totalPresentDays":3,"isPunchInDisabled":true,)"
    R"("punchInTime":"2026-12-30T09:05:00.000"}})";

const QByteArray portalDays =
    R"({"success":true,"data":{"docs":[],"totalDocs":0,"totalPages":0,"limit":25,"pageNo":0,)"
    R"("from":0,"to":0}})";

bool portalControllersExist()
{
    return Container::find<HrmMyportalLandingController>() &&
           Container::find<HrmMyportalDashboardController>() &&
           Container::find<MyportalAttendancesController>() &&
           Container::find<MyportalDetailController>() &&
           Container::find<MyportalSettingsController>();
}

bool anyPortalControllerExists()
{
    return Container::find<HrmMyportalLandingController>() ||
           Container::find<HrmMyportalDashboardController>() ||
           Container::find<MyportalAttendancesController>() ||
           Container::find<MyportalDetailController>() ||
           Container::find<MyportalSettingsController>();
}

QStringList menuTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// How light the product name of a drawn logo is: the mean lightness of its opaque pixels right
// of the mark.
int frameLogoTextLightness(const QLabel *logo)
{
    const QImage image = logo->pixmap().toImage();
    qint64 sum = 0;
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() / 2; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.alpha() > 200) {
                sum += colour.lightness();
                ++count;
            }
        }
    }
    return count ? int(sum / count) : -1;
}

} // namespace

class TstMyPortalFrame : public QObject
{
    Q_OBJECT

    SessionFixture m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;

    // An employee signed in: the login's controllers made as sign-in makes them, then the
    // portal as the only page.
    void signInEmployee(QSize size)
    {
        m_fixture.session().userType = u"orvane_hrm_user"_s;
        HrmUserModel employee;
        employee.id = u"e1"_s;
        employee.firstName = u"Meera"_s;
        employee.lastName = u"K"_s;
        employee.uId = u"E-1"_s;
        m_fixture.session().hrmUser = employee;
        SessionControllers::start(SessionControllers::Phase::modules, u"orvane_hrm_user"_s);
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_hrm_user"_s);
        m_navigator->resize(size);
        m_navigator->show();
        PageStack::replaceAll(routes::hrmMyportalLanding);
    }
    template<typename V>
    V *shown()
    {
        V *view = nullptr;
        const bool visible = QTest::qWaitFor([&] {
            view = m_navigator->findChild<V *>();
            return view && view->isVisible();
        });
        return visible ? view : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerHrmMyportalDashboardScreens();
        registerHrmMyportalLandingScreens();
        registerMyportalAttendancesScreens();
        registerMyportalDetailScreens();
        registerMyportalSettingsScreens();
    }
    void init()
    {
        QVERIFY(m_fixture.start());
        m_fixture.seed();
        m_fixture.server().onJson(u"GET"_s, u"hrm/app/dashboard/report"_s, 200, portalFigures);
        m_fixture.server().onJson(u"GET"_s, u"hrm/app/attendance/get/all"_s, 200, portalDays);
        m_fixture.server().clearRequests();
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
    }
    void cleanup()
    {
        while (CustomDialogue *open = CustomDialogue::topmost())
            CustomDialogue::closeWith(open->view(), {});
        m_navigator.reset();
        SessionControllers::end();
        m_fixture.session().userType = QString();
        SessionState::instance()->themeMode = SessionState::ThemeMode::light;
    }

    // The employee's login asks for today's figures and today's days at once, each once; a
    // business user's login makes none of the portal's controllers.
    void theLoginsControllers()
    {
        signInEmployee(QSize(700, 900));
        QVERIFY(portalControllersExist());
        QTRY_COMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/app/dashboard/report"_s).size(), 1);
        QTRY_COMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/app/attendance/get/all"_s).size(), 1);
        const QString today = QDate::currentDate().toString(u"dd-MM-yyyy"_s);
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/app/attendance/get/all"_s).first().rawQuery,
                 u"pageNo=0&limit=25&from=%1&to=%1"_s.arg(today));
        auto *dashboard = Container::find<HrmMyportalDashboardController>();
        QCOMPARE(dashboard->portalUser().firstName, std::optional(u"Meera"_s));
        QTRY_VERIFY(!dashboard->dashboardData.isLoading());
        QCOMPARE(dashboard->dashboardData().isPunchInDisabled, std::optional(true));
        QCOMPARE(Container::find<MyportalDetailController>()->employee().uId,
                 std::optional(u"E-1"_s));
        QCOMPARE(Container::find<MyportalSettingsController>()->employee().uId,
                 std::optional(u"E-1"_s));

        // Logout ends them with the login.
        SessionControllers::end();
        QVERIFY(!anyPortalControllerExists());

        SessionControllers::start(SessionControllers::Phase::modules, u"orvane_user"_s);
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_user"_s);
        QVERIFY(!anyPortalControllerExists());
    }

    // Below 768 the four pages under the bottom bar; from 768 only "HRM" and the notice. Going
    // back under 768 shows the page chosen before.
    void theFrameBySize()
    {
        signInEmployee(QSize(767, 900));
        auto *small = shown<HrmMyportalLandingSmallscreenView>();
        QVERIFY(small);
        QStringList titles;
        for (QAbstractButton *button : small->bottomBar()->buttons())
            titles << button->text();
        QCOMPARE(titles, (QStringList{u"Dashboard"_s, u"Staff"_s, u"Attendance"_s, u"Settings"_s}));
        QTRY_COMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/app/attendance/get/all"_s).size(), 1);

        // "Attendance" shows the third page and asks nothing more.
        QTest::mouseClick(small->bottomBar()->buttons().at(2), Qt::LeftButton);
        auto *landing = Container::find<HrmMyportalLandingController>();
        QCOMPARE(landing->selectedIndex(), 2);
        QCOMPARE(small->pages()->shownTab(), 2);
        QCOMPARE(small->bottomBar()->selected(), 2);
        QTest::qWait(100);
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/app/attendance/get/all"_s).size(), 1);
        QCOMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/app/dashboard/report"_s).size(), 1);

        // Esc from another page goes home; at home it leaves the portal where it is.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                    : static_cast<QWidget *>(small),
                        Qt::Key_Escape);
        QTRY_COMPARE(landing->selectedIndex(), 0);
        QCOMPARE(small->pages()->shownTab(), 0);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                    : static_cast<QWidget *>(small),
                        Qt::Key_Escape);
        QTest::qWait(50);
        QCOMPARE(m_navigator->currentRoute(), u"/hrm-myportal-landing"_s);
        QVERIFY(small->isVisible());
        landing->selectedIndex = 2;

        m_navigator->resize(768, 900);
        auto *large = shown<HrmMyportalLandingLargescreenView>();
        QVERIFY(large);
        const QString missing = look_test::missingFrom(
            large, {u"HRM"_s, u"Switch Desktop for Full Functionality"_s}, {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(!large->findChild<ModuleBottomBar *>());

        m_navigator->resize(700, 900);
        small = shown<HrmMyportalLandingSmallscreenView>();
        QVERIFY(small);
        QCOMPARE(small->bottomBar()->selected(), 2);
    }

    // The top bar's reload asks the employee's figures again.
    void theReload()
    {
        signInEmployee(QSize(700, 900));
        auto *small = shown<HrmMyportalLandingSmallscreenView>();
        QVERIFY(small);
        QTRY_COMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/app/dashboard/report"_s).size(), 1);
        auto *reload = qobject_cast<QAbstractButton *>(small->smallActionButton(u"Reload"_s));
        QVERIFY(reload);
        QTest::mouseClick(reload, Qt::LeftButton);
        QTRY_COMPARE(m_fixture.requestsTo(u"GET"_s, u"hrm/app/dashboard/report"_s).size(), 2);
    }

    // An employee's menu: no business pages; the theme entry names the other theme and
    // switches to it.
    void theAccountMenu_data()
    {
        QTest::addColumn<bool>("small");
        QTest::newRow("small") << true;
        QTest::newRow("large") << false;
    }
    void theAccountMenu()
    {
        QFETCH(bool, small);
        signInEmployee(small ? QSize(700, 900) : QSize(1366, 768));
        HrmMyPortalAppBarAccountButton *button =
            small ? shown<HrmMyportalLandingSmallscreenView>()->accountButton()
                  : shown<HrmMyportalLandingLargescreenView>()->accountButton();
        QVERIFY(button);
        std::unique_ptr<QMenu> menu(button->buildMenu());
        QCOMPARE(menuTexts(*menu), (QStringList{u"Notifications"_s, u"Dark Theme"_s, u"Logout"_s}));
        menu->actions().at(1)->trigger();
        QTRY_VERIFY(ThemeHelper::isDark());
        menu.reset(button->buildMenu());
        QCOMPARE(menuTexts(*menu).at(1), u"Light Theme"_s);

        menu->actions().at(0)->trigger();
        QTRY_COMPARE(m_navigator->currentRoute(), u"/notifications"_s);
    }

    // Without a logo of the business the product's name stands in: switching the theme redraws
    // it in the theme's text colour, so it stays legible on the dark bar.
    void theLogoFollowsTheTheme()
    {
        signInEmployee(QSize(700, 900));
        auto *small = shown<HrmMyportalLandingSmallscreenView>();
        QVERIFY(small);
        auto *logo = small->findChild<QLabel *>(u"portalLogo"_s);
        QVERIFY(logo);
        QVERIFY(!ThemeHelper::isDark());
        QVERIFY2(frameLogoTextLightness(logo) < 100,
                 qPrintable(QString::number(frameLogoTextLightness(logo))));
        std::unique_ptr<QMenu> menu(small->accountButton()->buildMenu());
        menu->actions().at(1)->trigger();
        QTRY_VERIFY(ThemeHelper::isDark());
        QTRY_VERIFY2(frameLogoTextLightness(logo) > 150,
                     qPrintable(QString::number(frameLogoTextLightness(logo))));
    }

    // "Logout" asks the question; "Cancel" keeps the employee signed in on the portal.
    void theLogoutQuestion()
    {
        signInEmployee(QSize(700, 900));
        auto *small = shown<HrmMyportalLandingSmallscreenView>();
        QVERIFY(small);
        std::unique_ptr<QMenu> menu(small->accountButton()->buildMenu());
        menu->actions().at(2)->trigger();
        CustomDialogue *dialog = CustomDialogue::topmost();
        QVERIFY(dialog);
        auto *question = qobject_cast<AccountLogoutView *>(dialog->view());
        QVERIFY(question);
        QPointer<CustomDialogue> open(dialog);
        QTest::mouseClick(question->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!open);
        QTest::qWait(400);
        QCOMPARE(m_fixture.session().token(), u"tok"_s);
        QCOMPARE(m_navigator->currentRoute(), u"/hrm-myportal-landing"_s);
        QVERIFY(portalControllersExist());
    }

    // Pictures of the frame, light and dark at both sizes.
    void theLook_data() { look_test::addLookRows(); }
    void theLook()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        signInEmployee(size);
        QWidget *frame = size.width() < 768
                             ? static_cast<QWidget *>(shown<HrmMyportalLandingSmallscreenView>())
                             : shown<HrmMyportalLandingLargescreenView>();
        QVERIFY(frame);
        QTest::qWait(100);
        look_test::saveScreenshot(m_navigator.get(),
                                  u"myportal_landing_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstMyPortalFrame)
#include "tst_my_portal_frame.moc"

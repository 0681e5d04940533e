#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/data/api/base_api.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/pending/pending_screens.h"
#include "app/session/day_register_store.h"
#include "app/session/pdf_asset_store.h"
#include "app/session/print_template_store.h"
#include "app/session/printer_store.h"
#include "app/session/side_menu_state.h"
#include "app/session/userstate_controller.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/snackbar.h"
#include "platform/json_preference_store.h"
#include "platform/memory_secure_store.h"
#include "support/fake_server.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"
#include "support/whatsapp_bot_double.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

TemplateModel defaultTemplateNamed(const QString &id)
{
    TemplateModel t;
    t.id = id;
    t.isDefault = true;
    return t;
}

LocationModel locationNamed(const QString &id, std::optional<CurrencyModel> currency = {})
{
    LocationModel location;
    location.id = id;
    location.name = u"Shop "_s + id;
    location.currency = std::move(currency);
    return location;
}

UserModel userWith(std::optional<bool> admin, std::optional<QList<QString>> rolePermissions)
{
    UserModel user;
    user.id = u"user-1"_s;
    user.admin = admin;
    if (rolePermissions) {
        UserRoleModel role;
        role.permissions = *rolePermissions;
        user.role = role;
    }
    return user;
}

void enableBot(UserstateController *controller)
{
    controller->settings.update([](SettingsModel &s) {
        SettingsModel::WhatsApp whatsApp;
        whatsApp.isBotActive = true;
        SettingsModel::Notification notification;
        notification.whatsApp = whatsApp;
        s.notification = notification;
    });
}

} // namespace

class TstUserstateController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    UserstateController *m_controller = nullptr;
    ToastRecorder m_toasts;
    int m_run = 0;

    JsonPreferenceStore *openStore(const QString &path)
    {
        auto store = std::make_unique<JsonPreferenceStore>(path);
        store->load();
        JsonPreferenceStore *raw = store.get();
        SharedPref::useStore(std::move(store));
        return raw;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        provided::provideBy<WhatsappBot, WhatsappBotDouble>();
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        m_controller =
            UserstateController::registerPermanent(std::make_unique<MemorySecureStore>());
        openStore(m_dir.filePath(u"prefs-%1.json"_s.arg(++m_run)));
        m_toasts.clear();
    }

    void cleanup()
    {
        Container::reset();
        SharedPref::close();
    }

    void registeredForTheWholeRun()
    {
        QCOMPARE(Container::find<UserstateController>(), m_controller);
        Container::deleteTemporary();
        QCOMPARE(Container::find<UserstateController>(), m_controller);
        // A second registration keeps the first instance.
        QCOMPARE(UserstateController::registerPermanent(std::make_unique<MemorySecureStore>()),
                 m_controller);
        // Screens reach the same instance through the read interface.
        QCOMPARE(SessionState::instance(), m_controller);
        QCOMPARE(SessionState::registerPermanent(std::make_unique<MemorySecureStore>()),
                 m_controller);
    }

    void restClientSendsTheSessionToken()
    {
        FakeServer server;
        QVERIFY(server.start());
        AppConfig config;
        config.baseUrl = server.baseUrl();
        config.apiKey = u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s;
        AppConfig::setCurrent(config);
        server.onJson(u"GET"_s, u"ping"_s, 200, R"({"success":true})");

        m_controller->token = u"tok-9"_s;
        QVERIFY(QCoro::waitFor(ApiReq::get(u"ping"_s)).has_value());
        QCOMPARE(server.lastRequest(u"GET"_s, u"ping"_s)->header("Authorization"),
                 QByteArray("Bearer tok-9"));

        // Once the controller is gone the client sends an empty token, not a stale one.
        Container::reset();
        QVERIFY(QCoro::waitFor(ApiReq::get(u"ping"_s)).has_value());
        // The client sends "Bearer " with an empty token; HTTP strips the trailing blank.
        QCOMPARE(server.lastRequest(u"GET"_s, u"ping"_s)->header("Authorization"),
                 QByteArray("Bearer"));
    }

    // Logout and the business and year switches end the session through resetSession; the
    // next login must not ride on the previous one's connection.
    void sessionEndDropsTheServerConnection()
    {
        FakeServer server;
        QVERIFY(server.start());
        AppConfig config;
        config.baseUrl = server.baseUrl();
        AppConfig::setCurrent(config);
        server.onJson(u"GET"_s, u"ping"_s, 200, R"({"success":true})");

        QVERIFY(QCoro::waitFor(ApiReq::get(u"ping"_s)).ok());
        QVERIFY(QCoro::waitFor(ApiReq::get(u"ping"_s)).ok());
        QCOMPARE(server.acceptedConnections(), 1);
        m_controller->resetSession();
        QVERIFY(QCoro::waitFor(ApiReq::get(u"ping"_s)).ok());
        QCOMPARE(server.acceptedConnections(), 2);
    }

    void currency_data()
    {
        QTest::addColumn<std::optional<LocationModel>>("selected");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("id");

        CurrencyModel dollar;
        dollar.id = u"usd-id"_s;
        dollar.shortName = u"USD"_s;
        dollar.symbol = u"$"_s;
        QTest::newRow("no selected location") << std::optional<LocationModel>() << u"INR"_s
                                              << u"₹"_s << u"637f47f6cfbb3b0941f21ca0"_s;
        QTest::newRow("location without currency")
            << std::optional(locationNamed(u"l1"_s)) << u"INR"_s << u"₹"_s
            << u"637f47f6cfbb3b0941f21ca0"_s;
        QTest::newRow("location currency")
            << std::optional(locationNamed(u"l1"_s, dollar)) << u"USD"_s << u"$"_s << u"usd-id"_s;
    }

    void currency()
    {
        QFETCH(std::optional<LocationModel>, selected);
        QFETCH(QString, shortName);
        QFETCH(QString, symbol);
        QFETCH(QString, id);
        if (selected)
            m_controller->selectedLocation = *selected;

        const CurrencyModel currency = m_controller->currency();
        QCOMPARE(currency.shortName, std::optional(shortName));
        QCOMPARE(currency.symbol, std::optional(symbol));
        QCOMPARE(currency.id, std::optional(id));
        if (!selected || !selected->currency) {
            QCOMPARE(currency.name, std::optional(u"Rupee"_s));
            QCOMPARE(currency.isDecimalsAllowed, std::optional(true));
        }
    }

    void getPosLayout_data()
    {
        QTest::addColumn<std::optional<SettingsModel::PosSettings>>("pos");
        QTest::addColumn<qint64>("layout");

        SettingsModel::PosSettings withoutLayout;
        withoutLayout.productDropdownSearchDesign = u"modern"_s;
        SettingsModel::PosSettings third;
        third.posLayout = 3;
        QTest::newRow("no POS settings")
            << std::optional<SettingsModel::PosSettings>() << qint64(1);
        QTest::newRow("no layout") << std::optional(withoutLayout) << qint64(1);
        QTest::newRow("layout 3") << std::optional(third) << qint64(3);
    }

    void getPosLayout()
    {
        QFETCH(std::optional<SettingsModel::PosSettings>, pos);
        QFETCH(qint64, layout);
        m_controller->settings.update([&](SettingsModel &s) { s.posSettings = pos; });
        QCOMPARE(m_controller->getPosLayout(), layout);
    }

    void showLocationDataOnInvoice()
    {
        QVERIFY(!m_controller->showLocationDataOnInvoice());
        m_controller->business.update(
            [](BusinessModel &b) { b.showLocationDataOnInvoice = false; });
        QVERIFY(!m_controller->showLocationDataOnInvoice());
        m_controller->business.update([](BusinessModel &b) { b.showLocationDataOnInvoice = true; });
        QVERIFY(m_controller->showLocationDataOnInvoice());
    }

    void loadingDialogIsAskedForOnce()
    {
        QSignalSpy shown(m_controller, &UserstateController::loadingDialogRequested);
        QSignalSpy closed(m_controller, &UserstateController::loadingDialogDismissed);

        m_controller->hideLoading();
        QCOMPARE(closed.size(), 0);

        m_controller->showLoading();
        m_controller->showLoading();
        QCOMPARE(shown.size(), 1);
        QVERIFY(m_controller->isLoading());

        m_controller->hideLoading();
        m_controller->hideLoading();
        QCOMPARE(closed.size(), 1);
        QVERIFY(!m_controller->isLoading());
    }

    void toggleDarkModeStoresTheNewMode_data()
    {
        QTest::addColumn<UserstateController::ThemeMode>("from");
        QTest::addColumn<bool>("stored");
        QTest::newRow("light to dark") << UserstateController::ThemeMode::light << true;
        QTest::newRow("dark to light") << UserstateController::ThemeMode::dark << false;
    }

    void toggleDarkModeStoresTheNewMode()
    {
        QFETCH(UserstateController::ThemeMode, from);
        QFETCH(bool, stored);
        m_controller->themeMode = from;
        QSignalSpy updated(m_controller, &UserstateController::updated);

        QVERIFY(QCoro::waitFor(m_controller->toggleDarkMode()));

        QCOMPARE(m_controller->isDarkThemeInForce(), stored);
        QCOMPARE(QCoro::waitFor(SharedPref::readBool(PrefKeys::isDarkMode)), std::optional(stored));
        QCOMPARE(updated.size(), 1);
        // On disk, not only in memory: a restart opens in the stored mode.
        JsonPreferenceStore disk(m_dir.filePath(u"prefs-%1.json"_s.arg(m_run)));
        disk.load();
        QCOMPARE(disk.getBool(PrefKeys::isDarkMode), std::optional(stored));
    }

    // With the window styled by the theme controller, the toggle reads the mode in force there
    // and switches it there.
    void toggleDarkModeSwitchesTheWindowTheme()
    {
        ThemeConfigController *theme = ThemeConfigController::registerPermanent(std::nullopt, true);

        QVERIFY(QCoro::waitFor(m_controller->toggleDarkMode()));
        QVERIFY(!theme->isDark());
        QCOMPARE(QCoro::waitFor(SharedPref::readBool(PrefKeys::isDarkMode)), std::optional(false));

        QVERIFY(QCoro::waitFor(m_controller->toggleDarkMode()));
        QVERIFY(theme->isDark());
        QCOMPARE(QCoro::waitFor(SharedPref::readBool(PrefKeys::isDarkMode)), std::optional(true));
    }

    void toggleDarkModeReportsAFailedWrite()
    {
        QFile blocker(m_dir.filePath(u"blocker-%1"_s.arg(m_run)));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        openStore(blocker.fileName() + u"/prefs.json"_s);
        m_controller->themeMode = UserstateController::ThemeMode::light;

        QVERIFY(!QCoro::waitFor(m_controller->toggleDarkMode()));
        QCOMPARE(m_controller->themeMode(), UserstateController::ThemeMode::dark);
    }

    void loadSettingsReadsTheDevicePreferences()
    {
        QVERIFY(QCoro::waitFor(SharedPref::writeBool(PrefKeys::isDarkMode, true)));
        QVERIFY(QCoro::waitFor(SharedPref::writeString(
            PrefKeys::printers,
            uR"([{"name":"Front","type":"PrinterType.network","isForInvoice":true,)"
            uR"("isForBarcode":false,"isForReports":false,"isForKot":false,"method":0,)"
            uR"("billType":0,"address":"10.0.0.5","port":"9100"}])"_s)));
        QVERIFY(QCoro::waitFor(SharedPref::writeString(PrefKeys::invoiceDesign, u"3"_s)));
        ThemeConfigController *theme =
            ThemeConfigController::registerPermanent(std::nullopt, false);

        QCoro::waitFor(m_controller->loadSettings());

        QCOMPARE(m_controller->themeMode(), UserstateController::ThemeMode::dark);
        QVERIFY(theme->isDark());
        QCOMPARE(PrinterStore::instance()->printers.size(), 1);
        QCOMPARE(PrinterStore::instance()->printers.at(0).address, std::optional(u"10.0.0.5"_s));
        QCOMPARE(PrintTemplateStore::instance()->invoiceDesign(), qint64(3));
    }

    void loadSettingsKeepsWhatIsNotStoredOrUnreadable()
    {
        QVERIFY(QCoro::waitFor(SharedPref::writeString(PrefKeys::printers, u"[]"_s)));
        QVERIFY(QCoro::waitFor(SharedPref::writeString(PrefKeys::invoiceDesign, u"A4"_s)));
        PrintTemplateStore::instance()->invoiceDesign = 5;

        QCoro::waitFor(m_controller->loadSettings());

        QCOMPARE(m_controller->themeMode(), UserstateController::ThemeMode::system);
        QVERIFY(PrinterStore::instance()->printers.isEmpty());
        QCOMPARE(PrintTemplateStore::instance()->invoiceDesign(), qint64(5));
    }

    void passcodeAuth_data()
    {
        QTest::addColumn<bool>("mpinEnabled");
        QTest::addColumn<bool>("promptInstalled");
        QTest::addColumn<QString>("pad"); // what the pad answers: "right", "cancel", "later"
        QTest::addColumn<bool>("passed");

        QTest::newRow("MPIN off") << false << true << u"cancel"_s << true;
        QTest::newRow("MPIN on, right MPIN") << true << true << u"right"_s << true;
        QTest::newRow("MPIN on, right MPIN later") << true << true << u"later"_s << true;
        QTest::newRow("MPIN on, cancelled") << true << true << u"cancel"_s << false;
        QTest::newRow("MPIN on, no prompt yet") << true << false << u"right"_s << false;
    }

    // The pad is asked only while the lock is on, and the guard waits for its one answer.
    void passcodeAuth()
    {
        QFETCH(bool, mpinEnabled);
        QFETCH(bool, promptInstalled);
        QFETCH(QString, pad);
        QFETCH(bool, passed);
        m_controller->userSettings.update(
            [&](UserSettingsModel &s) { s.security.isMPINEnabled = mpinEnabled; });
        int prompts = 0;
        std::optional<bool> closable;
        std::function<void(bool)> answerLater;
        if (promptInstalled) {
            connect(m_controller, &SessionState::mpinPromptRequested, this,
                    [&](const std::function<void(bool)> &answer, bool isClosable) {
                        ++prompts;
                        closable = isClosable;
                        if (pad == u"later") {
                            answerLater = answer;
                            return;
                        }
                        answer(pad == u"right");
                        // A second answer is ignored.
                        answer(pad != u"right");
                    });
        }

        std::optional<bool> result;
        QCoro::connect(m_controller->passcodeAuth(false), this,
                       [&result](bool ok) { result = ok; });
        if (answerLater) {
            QVERIFY(!result);
            answerLater(true);
        }
        QTRY_VERIFY(result);
        QCOMPARE(*result, passed);
        QCOMPARE(prompts, mpinEnabled && promptInstalled ? 1 : 0);
        if (prompts)
            QCOMPARE(closable, std::optional(false));
    }

    void setDeafultLocation()
    {
        m_controller->selectedLocation = locationNamed(u"kept"_s);
        m_controller->setDeafultLocation();
        QCOMPARE(m_controller->selectedLocation().id, std::optional(u"kept"_s));

        m_controller->business.update([](BusinessModel &b) {
            b.locations =
                QList<LocationModel>{locationNamed(u"first"_s), locationNamed(u"second"_s)};
        });
        QSignalSpy changed(&m_controller->selectedLocation, &RxBase::changed);
        m_controller->setDeafultLocation();
        QCOMPARE(m_controller->selectedLocation().id, std::optional(u"first"_s));
        QCOMPARE(changed.size(), 1);
    }

    void closeAppHandler_data()
    {
        QTest::addColumn<bool>("botOn");
        QTest::addColumn<int>("bot"); // 0 none registered, 1 ends its browser, 2 fails to
        QTest::addColumn<bool>("mayClose");
        QTest::addColumn<bool>("pleaseWait");

        QTest::newRow("bot off") << false << 1 << true << false;
        QTest::newRow("bot on, not started") << true << 0 << true << true;
        QTest::newRow("bot on, browser ended") << true << 1 << true << true;
        QTest::newRow("bot on, browser stays") << true << 2 << false << true;
    }

    void closeAppHandler()
    {
        QFETCH(bool, botOn);
        QFETCH(int, bot);
        QFETCH(bool, mayClose);
        QFETCH(bool, pleaseWait);
        if (botOn)
            enableBot(m_controller);
        if (bot > 0) {
            auto *made = new WhatsappBotDouble;
            made->ends = bot == 1;
            Container::put(made);
        }

        QCOMPARE(QCoro::waitFor(m_controller->closeAppHandler()), mayClose);
        QCOMPARE(m_toasts.contains(qMakePair(AlertType::loading, u"Please wait"_s)), pleaseWait);
    }

    void handlePermissionCheck_data()
    {
        QTest::addColumn<std::optional<UserModel>>("user");
        QTest::addColumn<QList<QString>>("asked");
        QTest::addColumn<bool>("allowed");

        const QList<QString> sales{u"View Own Sales"_s, u"View All Sales"_s};
        QTest::newRow("nobody signed in") << std::optional<UserModel>() << sales << false;
        QTest::newRow("admin, empty list")
            << std::optional(userWith(true, std::nullopt)) << QList<QString>() << true;
        QTest::newRow("non-admin, empty list")
            << std::optional(userWith(false, QList<QString>{u"View All Sales"_s}))
            << QList<QString>() << false;
        QTest::newRow("role holds one")
            << std::optional(userWith(false, QList<QString>{u"View All Sales"_s})) << sales << true;
        QTest::newRow("case differs")
            << std::optional(userWith(false, QList<QString>{u"view all sales"_s})) << sales
            << false;
        QTest::newRow("no role") << std::optional(userWith(std::nullopt, std::nullopt)) << sales
                                 << false;
    }

    void handlePermissionCheck()
    {
        QFETCH(std::optional<UserModel>, user);
        QFETCH(QList<QString>, asked);
        QFETCH(bool, allowed);
        if (user)
            m_controller->user = *user;
        QCOMPARE(m_controller->handlePermissionCheck(asked), allowed);
    }

    // Everything of one login is gone after its end; what belongs to the device stays.
    void resetSessionLeavesNothingOfTheLogin()
    {
        UserstateController &c = *m_controller;
        c.token = u"t"_s;
        c.userType = u"orvane_user"_s;
        c.user = userWith(true, std::nullopt);
        c.hrmUser.update([](HrmUserModel &h) { h.id = u"h"_s; });
        c.business.update([](BusinessModel &b) { b.id = u"b"_s; });
        c.locations.append(locationNamed(u"l"_s));
        c.selectedLocation = locationNamed(u"l"_s);
        c.businessSettings.update([](BusinessSettings &s) { s.taxSettings.isGSTEnabled = true; });
        c.userSettings.update([](UserSettingsModel &s) { s.security.isMPINEnabled = true; });
        c.financialYear.update([](FinancialYearModel &f) { f.id = u"fy"_s; });
        DayRegisterModel day;
        day.id = u"d"_s;
        DayRegisterStore::instance()->dayRegister = day;
        c.startupModel.update([](StartupControllerModel &m) { m.isCompleted = false; });
        c.copiedWidgetJson = u"{}"_s;
        PrintTemplateStore::instance()->designerTemplate = defaultTemplateNamed(u"dt"_s);
        PrintTemplateStore::instance()->invoiceTemplateList.append(defaultTemplateNamed(u"t1"_s));
        PrintTemplateStore::instance()->paymentVoucherTemplateList.append(
            defaultTemplateNamed(u"t2"_s));
        PrintTemplateStore::instance()->defaultInvoiceTemplateId = u"t1"_s;
        PrintTemplateStore::instance()->defaultPurchaseTemplateId = u"t3"_s;
        PrintTemplateStore::instance()->defaultBarcodeTemplate = defaultTemplateNamed(u"t4"_s);
        PdfAssetStore::instance()->invoiceIcons.append({u"0"_s, u"icon"_s, "png"});
        PdfAssetStore::instance()->invoiceFonts.append({u"0"_s, u"font"_s, "ttf"});
        c.playgroundBusinessId = u"pg"_s;
        SideMenuState::instance()->salesMenuController = true;
        // Device-local state.
        c.settings.update([](SettingsModel &s) { s.logoPath = u"/cache/logo.png"_s; });
        PrinterStore::instance()->printers.append(PrinterModel{});
        PrintTemplateStore::instance()->invoiceDesign = 4;
        c.isTestMode = true;
        c.themeMode = UserstateController::ThemeMode::dark;

        c.resetSession();

        QCOMPARE(c.token(), QString());
        QCOMPARE(c.userType(), QString());
        QCOMPARE(c.user(), UserModel{});
        QCOMPARE(c.hrmUser(), HrmUserModel{});
        QCOMPARE(c.business(), BusinessModel{});
        QVERIFY(c.locations.isEmpty());
        QCOMPARE(c.selectedLocation(), LocationModel{});
        QCOMPARE(c.businessSettings(), BusinessSettings{});
        QCOMPARE(c.userSettings(), UserSettingsModel{});
        QCOMPARE(c.financialYear(), FinancialYearModel{});
        QCOMPARE(DayRegisterStore::instance()->dayRegister(), DayRegisterModel{});
        QCOMPARE(c.startupModel(), StartupControllerModel{});
        QCOMPARE(c.copiedWidgetJson(), QString());
        QCOMPARE(PrintTemplateStore::instance()->designerTemplate(), TemplateModel{});
        QVERIFY(PrintTemplateStore::instance()->invoiceTemplateList.isEmpty());
        QVERIFY(PrintTemplateStore::instance()->paymentVoucherTemplateList.isEmpty());
        QCOMPARE(PrintTemplateStore::instance()->defaultInvoiceTemplateId(), QString());
        QCOMPARE(PrintTemplateStore::instance()->defaultPurchaseTemplateId(), QString());
        QCOMPARE(PrintTemplateStore::instance()->defaultBarcodeTemplate(), TemplateModel{});
        QVERIFY(PdfAssetStore::instance()->invoiceIcons.isEmpty());
        QVERIFY(PdfAssetStore::instance()->invoiceFonts.isEmpty());
        QCOMPARE(c.playgroundBusinessId(), QString());
        QVERIFY(!SideMenuState::instance()->salesMenuController());
        QVERIFY(!c.handlePermissionCheck({}));

        QCOMPARE(c.settings().logoPath, std::optional(u"/cache/logo.png"_s));
        QCOMPARE(PrinterStore::instance()->printers.size(), 1);
        QCOMPARE(PrintTemplateStore::instance()->invoiceDesign(), qint64(4));
        QVERIFY(c.isTestMode());
        QCOMPARE(c.themeMode(), UserstateController::ThemeMode::dark);
    }
};

ORVANE_TEST_MAIN(TstUserstateController)
#include "tst_userstate_controller.moc"

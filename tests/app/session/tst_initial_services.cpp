#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/data/models/session_model.h"
#include "app/helpers/auth_storage.h"
#include "app/helpers/financial_year_helper.h"
#include "app/helpers/pos_helpers.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/shared_pref.h"
#include "app/helpers/socket_service.h"
#include "app/helpers/startup_helper.h"
#include "app/main_window.h"
#include "app/modules/pending/pending_screens.h"
#include "app/routes/app_navigator.h"
#include "app/session/day_register_store.h"
#include "app/session/pdf_asset_store.h"
#include "app/session/pdf_config.h"
#include "app/session/print_template_store.h"
#include "app/session/session_controllers.h"
#include "app/session/userstate_controller.h"
#include "app/widgets/snackbar.h"
#include "platform/json_preference_store.h"
#include "platform/memory_secure_store.h"
#include "support/fake_server.h"
#include "support/session_fixture.h"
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

const QString businessUser = u"orvane_user"_s;
const QString portalUser = u"orvane_hrm_user"_s;

// What initialServices makes for a business user of the controllers this build provides (the
// stand-ins of the features not built yet), in its order.
const QStringList businessListControllers{u"AccountsController"_s, u"VoucherSeriesController"_s};

// The session-scoped controllers registered now, by class, in the order they were provided.
QStringList sessionControllers()
{
    QStringList out;
    for (const SessionControllers::Entry &entry : SessionControllers::provided()) {
        if (entry.kind.isRegistered())
            out << entry.kind.name();
    }
    return out;
}

QList<QPointer<QObject>> sessionInstances()
{
    QList<QPointer<QObject>> out;
    for (const SessionControllers::Entry &entry : SessionControllers::provided()) {
        if (entry.kind.isRegistered())
            out << entry.kind.find();
    }
    return out;
}

SessionModel savedLogin(const QString &userId, bool isDefault)
{
    SessionModel s;
    s.userId = userId;
    s.userType = u"orvane_user"_s;
    s.name = u"Shop of "_s + userId;
    s.businessId = u"b-"_s + userId;
    s.authKey = u"key-"_s + userId;
    s.isDefault = isDefault;
    return s;
}

QByteArray templatesJson(const QList<QPair<QString, bool>> &templates)
{
    QByteArray out = "[";
    for (const auto &[id, isDefault] : templates) {
        if (out.size() > 1)
            out += ',';
        out += "{\"_id\":\"" + id.toUtf8() + "\",\"title\":\"T " + id.toUtf8() + '"';
        if (isDefault)
            out += ",\"isDefault\":true";
        out += '}';
    }
    return out + ']';
}

} // namespace

class TstInitialServices : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_run = 0;
    std::unique_ptr<SessionFixture> m_fixture;
    FakeServer *m_server = nullptr;
    MemorySecureStore *m_store = nullptr;
    UserstateController *m_session = nullptr;
    std::unique_ptr<AppNavigator> m_navigator;
    ToastRecorder m_toasts;
    // The shipped catalogues, put back after a test that points them at files of its own.
    const QList<PdfFontModel> m_fontCatalogue = PdfConfig::fontList;
    const QList<PdfIconModel> m_iconCatalogue = PdfConfig::iconList;

    void signIn(const QString &userType)
    {
        m_session->token = u"tok-1"_s;
        m_session->userType = userType;
        UserModel user;
        user.id = u"u1"_s;
        m_session->user = user;
        FinancialYearModel year;
        year.id = u"fy1"_s;
        m_session->financialYear = year;
    }

    void writePref(const QString &key, const QByteArray &text)
    {
        QVERIFY(QCoro::waitFor(SharedPref::writeString(key, QString::fromUtf8(text))));
    }

    QList<SessionModel> storedSessions() const
    {
        return sessionModelsFromJson(
            m_store->entries().value(AuthStorage::authDataKey).toStdString());
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        // The bot's own module is not in this runner: a double stands in, made on the same
        // condition.
        SessionControllers::provide({.kind = ControllerKind::of<WhatsappBotDouble>(),
                                     .phase = SessionControllers::Phase::modules,
                                     .when = &isLocalWhatsappBotEnabled});
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_server = &m_fixture->server();
        m_server->onJson(u"GET"_s, u"dayRegister/get"_s, 200, "{\"data\":{\"_id\":\"dr1\"}}");
        // Sign-in loads the payment accounts, categories and voucher series in the background;
        // unanswered, a failure toast would land in whichever test step its reply reaches.
        m_server->onJson(
            u"GET"_s, u"accounts/search/v2"_s, 200,
            R"({"success":true,"data":{"docs":[],"totalDocs":0,"totalPages":1,"page":0,"limit":10}})");
        m_server->onJson(u"GET"_s, u"category"_s, 200, R"({"success":true,"data":[]})");
        m_server->onJson(u"GET"_s, u"settings/voucherSeries/get/all"_s, 200,
                         R"({"success":true,"data":[]})");
        m_store = &m_fixture->store();
        m_session = Container::find<UserstateController>();
        auto prefs =
            std::make_unique<JsonPreferenceStore>(m_dir.filePath(u"prefs-%1.json"_s.arg(++m_run)));
        prefs->load();
        SharedPref::useStore(std::move(prefs));

        m_navigator = std::make_unique<AppNavigator>();
        m_navigator->push(u"/layout"_s);
        m_navigator->show();
        m_toasts.clear();
    }

    void cleanup()
    {
        m_navigator.reset();
        Container::reset();
        SharedPref::close();
        PdfConfig::iconList = m_iconCatalogue;
        PdfConfig::fontList = m_fontCatalogue;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_fixture.reset();
        m_server = nullptr;
    }

    void initialServices_data()
    {
        QTest::addColumn<QString>("userType");
        QTest::addColumn<bool>("priceGroups");
        QTest::addColumn<bool>("accountGroups");
        QTest::addColumn<QStringList>("registered");
        QTest::addColumn<bool>("socketOpen");

        QTest::newRow("business user")
            << businessUser << false << false << businessListControllers << true;
        QTest::newRow("business user, price and account groups")
            << businessUser << true << true << businessListControllers << true;
        QTest::newRow("portal employee")
            << portalUser << true << true << QStringList{u"AccountsController"_s} << true;
        QTest::newRow("expired login") << u"other"_s << false << false << QStringList() << false;
    }

    void initialServices()
    {
        QFETCH(QString, userType);
        QFETCH(bool, priceGroups);
        QFETCH(bool, accountGroups);
        QFETCH(QStringList, registered);
        QFETCH(bool, socketOpen);

        signIn(userType);
        m_session->businessSettings.update([&](BusinessSettings &s) {
            s.inventorySettings.isPriceGroupEnabled = priceGroups;
            s.accountingSettings.isAccountGroupEnabled = accountGroups;
        });
        if (userType == businessUser)
            QTest::ignoreMessage(QtInfoMsg, "********* Initial Services Inited ERP");
        else if (userType == portalUser)
            QTest::ignoreMessage(QtInfoMsg, "********* Initial Services Inited HRM");

        m_session->initialServices(m_session->token());

        QCOMPARE(sessionControllers(), registered);
        QCOMPARE(SocketService::instance()->socket() != nullptr, socketOpen);
        if (userType == businessUser) {
            // The day register is asked for and arrives.
            QTRY_COMPARE(DayRegisterStore::instance()->dayRegister().id, std::optional(u"dr1"_s));
            QVERIFY(!m_session->isLoading());
        } else {
            QTest::qWait(50);
            QVERIFY(!m_server->lastRequest(u"GET"_s, u"dayRegister/get"_s));
        }
        // Long-lived: leaving a route does not take them.
        Container::closeScope(Container::activeScope());
        QCOMPARE(sessionControllers(), registered);
    }

    void dayRegister_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<std::optional<QString>>("registerId");
        QTest::newRow("open register")
            << 200 << QByteArray("{\"data\":{\"_id\":\"dr7\"}}") << std::optional(u"dr7"_s);
        QTest::newRow("no register")
            << 200 << QByteArray("{\"success\":true}") << std::optional(u"old"_s);
        QTest::newRow("data null")
            << 200 << QByteArray("{\"data\":null}") << std::optional(u"old"_s);
        QTest::newRow("server error")
            << 500 << QByteArray("{\"response\":\"down\"}") << std::optional(u"old"_s);
    }

    // The checklist step completes whatever came back; only a register replaces the old one.
    void dayRegister()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(std::optional<QString>, registerId);

        m_server->onJson(u"GET"_s, u"dayRegister/get"_s, status, reply);
        DayRegisterModel old;
        old.id = u"old"_s;
        DayRegisterStore::instance()->dayRegister = old;
        StartupHelper::handleLoading(businessUser);

        QCoro::waitFor(m_session->getDayRegister());
        QVERIFY(m_server->lastRequest(u"GET"_s, u"dayRegister/get"_s));
        QCOMPARE(DayRegisterStore::instance()->dayRegister().id, registerId);
        QCOMPARE(m_session->startupModel().itemLines.at(4).name, u"Day Register"_s);
        QCOMPARE(m_session->startupModel().itemLines.at(4).status, u"completed"_s);
        QVERIFY(!m_session->isLoading());
        m_session->resetSession();
    }

    void savedTemplates()
    {
        writePref(PrefKeys::invoiceTemplateList,
                  templatesJson({{u"i1"_s, false}, {u"i2"_s, true}, {u"i3"_s, false}}));
        writePref(PrefKeys::invoicePOSTemplateList, templatesJson({{u"p1"_s, true}}));
        // No template flagged default: the list's own first one.
        writePref(PrefKeys::purchaseTemplateList,
                  templatesJson({{u"pu1"_s, false}, {u"pu2"_s, false}}));
        writePref(PrefKeys::barcodeTemplateList,
                  templatesJson({{u"b1"_s, false}, {u"b2"_s, true}}));
        // Unreadable: the list stays as it was, the others still load.
        writePref(PrefKeys::kotTemplateList, "{not a list");
        // An empty list keeps the earlier default.
        writePref(PrefKeys::paymentVoucherTemplateList, "[]");
        PrintTemplateStore::instance()->defaultPaymentVoucherTemplateId = u"earlier"_s;
        PrintTemplateStore::instance()->defaultKotTemplateId = u"kot-earlier"_s;

        QCoro::waitFor(PrintTemplateStore::instance()->getSavedTemplate());

        QStringList invoiceIds;
        for (const TemplateModel &t : PrintTemplateStore::instance()->invoiceTemplateList())
            invoiceIds << t.id.value_or(QString());
        QCOMPARE(invoiceIds, (QStringList{u"i2"_s, u"i1"_s, u"i3"_s}));
        QCOMPARE(PrintTemplateStore::instance()->defaultInvoiceTemplateId(), u"i2"_s);
        QCOMPARE(PrintTemplateStore::instance()->defaultInvoicePOSTemplateId(), u"p1"_s);
        QCOMPARE(PrintTemplateStore::instance()->defaultPurchaseTemplateId(), u"pu1"_s);
        QCOMPARE(PrintTemplateStore::instance()->defaultBarcodeTemplate().id,
                 std::optional(u"b2"_s));
        QCOMPARE(PrintTemplateStore::instance()->defaultBarcodeTemplate().title,
                 std::optional(u"T b2"_s));
        QVERIFY(PrintTemplateStore::instance()->kotTemplateList.isEmpty());
        QCOMPARE(PrintTemplateStore::instance()->defaultKotTemplateId(), u"kot-earlier"_s);
        QCOMPARE(PrintTemplateStore::instance()->defaultPaymentVoucherTemplateId(), u"earlier"_s);
        QCOMPARE(PrintTemplateStore::instance()->jobsheetTemplateList.size(), 0);
    }

    void moveDefaultInvoiceTemplateToFirst_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("default last")
            << templatesJson({{u"a"_s, false}, {u"b"_s, false}, {u"c"_s, true}})
            << QStringList{u"c"_s, u"a"_s, u"b"_s};
        QTest::newRow("default first")
            << templatesJson({{u"a"_s, true}, {u"b"_s, false}}) << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("none flagged")
            << templatesJson({{u"a"_s, false}, {u"b"_s, false}}) << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("flagged without id")
            << QByteArray(
                   "[{\"_id\":\"a\"},{\"isDefault\":true},{\"_id\":\"c\",\"isDefault\":true}]")
            << QStringList{u"a"_s, QString(), u"c"_s};
    }

    void moveDefaultInvoiceTemplateToFirst()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, order);
        writePref(PrefKeys::invoiceTemplateList, stored);
        QCoro::waitFor(PrintTemplateStore::instance()->getSavedTemplate());
        QStringList ids;
        for (const TemplateModel &t : PrintTemplateStore::instance()->invoiceTemplateList())
            ids << t.id.value_or(QString());
        QCOMPARE(ids, order);
    }

    // A file that cannot be read is left out and the walk goes on; a later sign-in adds only
    // what is missing, in its catalogue place, never a second copy.
    void templateIconsLoadedOnce()
    {
        const QString first = m_dir.filePath(u"whatsapp.png"_s);
        const QString second = m_dir.filePath(u"facebook.png"_s);
        QFile file(first);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("PNG-1");
        file.close();
        PdfConfig::iconList = {{u"0"_s, u"Whatsapp"_s, first},
                               {u"1"_s, u"Facebook"_s, second},
                               {u"2"_s, u"Instagram"_s, first}};

        PdfAssetStore::instance()->getInvoiceIcons();
        QCOMPARE(PdfAssetStore::instance()->invoiceIcons,
                 (QList<PdfIconDataModel>{{u"0"_s, u"Whatsapp"_s, QByteArray("PNG-1")},
                                          {u"2"_s, u"Instagram"_s, QByteArray("PNG-1")}}));

        QFile later(second);
        QVERIFY(later.open(QIODevice::WriteOnly));
        later.write("PNG-2");
        later.close();
        PdfAssetStore::instance()->getInvoiceIcons();
        PdfAssetStore::instance()->getInvoiceIcons();
        QCOMPARE(PdfAssetStore::instance()->invoiceIcons,
                 (QList<PdfIconDataModel>{{u"0"_s, u"Whatsapp"_s, QByteArray("PNG-1")},
                                          {u"1"_s, u"Facebook"_s, QByteArray("PNG-2")},
                                          {u"2"_s, u"Instagram"_s, QByteArray("PNG-1")}}));

        PdfConfig::fontList = {{u"1"_s, u"NotoSans"_s, first}};
        PdfAssetStore::instance()->getInvoiceFonts();
        PdfAssetStore::instance()->getInvoiceFonts();
        QCOMPARE(PdfAssetStore::instance()->invoiceFonts.size(), 1);
        QCOMPARE(PdfAssetStore::instance()->invoiceFonts.first().id, u"0"_s);
    }

    // The shipped catalogues load whole from the resources, in catalogue order, and a font is
    // found by its exact name.
    void shippedTemplateAssetsLoad()
    {
        PdfAssetStore::instance()->getInvoiceIcons();
        PdfAssetStore::instance()->getInvoiceFonts();
        QStringList fontIds;
        QStringList fontNames;
        for (const PdfFontDataModel &f : PdfAssetStore::instance()->invoiceFonts) {
            fontIds << f.id;
            fontNames << f.name;
            QVERIFY2(!f.data.isEmpty(), qPrintable(f.name));
        }
        QStringList expectedIds;
        for (int i = 0; i < 17; ++i)
            expectedIds << QString::number(i);
        QCOMPARE(fontIds, expectedIds);
        QCOMPARE(u"Default"_s + u'|' + fontNames.join(u'|'), PdfConfig::fontNameList().join(u'|'));
        QStringList iconIds;
        for (const PdfIconDataModel &i : PdfAssetStore::instance()->invoiceIcons) {
            iconIds << i.id;
            QVERIFY2(i.data.startsWith("\x89PNG"), qPrintable(i.name));
        }
        QCOMPARE(iconIds, (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));

        const QList<PdfFontDataModel> &fonts = PdfAssetStore::instance()->invoiceFonts;
        const PdfFontDataModel *arabic = findTemplateFont(fonts, u"Arabic Iran Sans Web"_s);
        QVERIFY(arabic);
        QCOMPARE(arabic->id, u"3"_s);
        QVERIFY(!findTemplateFont(fonts, u"arabic iran sans web"_s));
        QVERIFY(!findTemplateFont(fonts, u"Default"_s));
        QCOMPARE(findTemplateIcon(PdfAssetStore::instance()->invoiceIcons, u"Email"_s)->id, u"5"_s);
    }

    void moduleActivation()
    {
        signIn(businessUser);
        m_session->settings.update([](SettingsModel &s) {
            SettingsModel::WhatsApp whatsApp;
            whatsApp.isBotActive = true;
            SettingsModel::Notification notification;
            notification.whatsApp = whatsApp;
            s.notification = notification;
        });
        m_session->handleModulesActivation(false);
        QCOMPARE(sessionControllers(), QStringList{u"WhatsappBotDouble"_s});
        const QList<QPointer<QObject>> made = sessionInstances();
        // A second sign-in keeps the instances.
        m_session->handleModulesActivation(false);
        QCOMPARE(sessionInstances(), made);

        SocketService::instance()->initializeSocket(m_session->token());
        m_session->handleModulesActivation(true);
        QCOMPARE(sessionControllers(), QStringList());
        QVERIFY(!SocketService::instance()->socket());
        QCOMPARE(m_session->financialYear(), FinancialYearModel{});
    }

    void moduleActivationOnlyForBusinessUsers()
    {
        signIn(portalUser);
        m_session->settings.update([](SettingsModel &s) {
            SettingsModel::WhatsApp whatsApp;
            whatsApp.isBotActive = true;
            SettingsModel::Notification notification;
            notification.whatsApp = whatsApp;
            s.notification = notification;
        });
        m_session->handleModulesActivation(false);
        QCOMPARE(sessionControllers(), QStringList());
    }

    void sessionControllersEndWithTheLogin_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("logout") << u"logout"_s;
        QTest::newRow("business or year switch") << u"switch"_s;
    }

    // Whatever ends the login ends every session-scoped controller at once, those a screen put
    // there as well; the next sign-in makes fresh ones.
    void sessionControllersEndWithTheLogin()
    {
        QFETCH(QString, end);
        signIn(businessUser);
        m_session->initialServices(m_session->token());
        m_session->handleModulesActivation(false);
        QObject *extra = Container::put(new QObject, {.tag = u"screen"_s, .session = true});
        QVERIFY(extra);
        const QList<QPointer<QObject>> first = sessionInstances();
        QCOMPARE(first.size(), businessListControllers.size());

        if (end == u"logout")
            QVERIFY(QCoro::waitFor(m_session->logoutV2(true)));
        else
            FinancialYearHelper::endSessionForSwitch(*m_session, {});
        QCOMPARE(sessionControllers(), QStringList());
        QVERIFY(!Container::isRegistered<QObject>(u"screen"_s));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QObject> &gone : first)
            QVERIFY(!gone);

        signIn(businessUser);
        m_session->initialServices(m_session->token());
        QCOMPARE(sessionControllers(), businessListControllers);
        QTRY_COMPARE(m_navigator->routes(), QStringList{u"/auth"_s});
    }

    void logout_data()
    {
        QTest::addColumn<QString>("userType");
        QTest::addColumn<bool>("keepAccount");
        QTest::newRow("business user, Yes") << businessUser << true;
        QTest::newRow("business user, No") << businessUser << false;
        QTest::newRow("portal employee, No") << portalUser << false;
    }

    // Everything of the login goes; the saved login stays in the list, not default, with its
    // key only when the user chose to keep the account. Back at "/auth" after the pause.
    void logout()
    {
        QFETCH(QString, userType);
        QFETCH(bool, keepAccount);

        const QList<SessionModel> before{savedLogin(u"u0"_s, false), savedLogin(u"u1"_s, true)};
        m_store->setEntry(AuthStorage::authDataKey,
                          QString::fromStdString(sessionModelsToJson(before)));
        m_store->setEntry(AuthStorage::isLoginKey, u"true"_s);
        m_store->setEntry(AuthStorage::authKeyKey, u"old"_s);
        signIn(userType);
        m_session->initialServices(m_session->token());
        m_session->handleModulesActivation(false);
        StartupHelper::handleLoading(userType);
        QVERIFY(SocketService::instance()->socket());

        QVERIFY(QCoro::waitFor(m_session->logoutV2(keepAccount)));

        QVERIFY(!SocketService::instance()->socket());
        QCOMPARE(sessionControllers(), QStringList());
        QCOMPARE(m_session->token(), QString());
        QCOMPARE(m_session->user(), UserModel{});
        QCOMPARE(m_session->financialYear(), FinancialYearModel{});
        QCOMPARE(m_session->startupModel(), StartupControllerModel{});

        QList<SessionModel> expected = before;
        expected[1].isDefault = false;
        if (!keepAccount)
            expected[1].authKey.clear();
        QCOMPARE(storedSessions(), expected);
        QVERIFY(!m_store->entries().contains(AuthStorage::isLoginKey));
        QVERIFY(!m_store->entries().contains(AuthStorage::authKeyKey));
        // A toast here is most often a background load the fixture left unanswered: name them.
        QStringList asked;
        for (const FakeServer::Request &request : m_server->requests())
            asked << request.method + u' ' + request.path;
        QVERIFY2(m_toasts.isEmpty(),
                 qPrintable(m_toasts.texts().join(u" | "_s) + u" after "_s + asked.join(u", "_s)));

        // Not at once: the pause comes first.
        QCOMPARE(m_navigator->routes(), QStringList{u"/layout"_s});
        QTRY_COMPARE(m_navigator->routes(), QStringList{u"/auth"_s});
    }

    void logoutWithoutSavedLogin()
    {
        signIn(businessUser);
        QVERIFY(QCoro::waitFor(m_session->logoutV2(true)));
        // Nothing stored is not created either.
        QVERIFY(!m_store->entries().contains(AuthStorage::authDataKey));
        QTRY_COMPARE(m_navigator->routes(), QStringList{u"/auth"_s});
    }

    void logoutFailure_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("key");
        QTest::newRow("saved logins not written")
            << int(MemorySecureStore::Operation::Write) << AuthStorage::authDataKey;
        QTest::newRow("login flag not deleted")
            << int(MemorySecureStore::Operation::Remove) << AuthStorage::isLoginKey;
    }

    // "Logout Failed", and straight back to "/auth" all the same, with the session ended.
    void logoutFailure()
    {
        QFETCH(int, operation);
        QFETCH(QString, key);

        m_store->setEntry(AuthStorage::authDataKey,
                          QString::fromStdString(sessionModelsToJson({savedLogin(u"u1"_s, true)})));
        m_store->setEntry(AuthStorage::isLoginKey, u"true"_s);
        signIn(businessUser);
        m_store->failOperation(MemorySecureStore::Operation(operation), key);

        QVERIFY(!QCoro::waitFor(m_session->logoutV2(false)));
        QVERIFY(m_toasts.contains(qMakePair(AlertType::error, u"Logout Failed"_s)));
        QCOMPARE(m_navigator->routes(), QStringList{u"/auth"_s});
        QCOMPARE(m_session->token(), QString());
    }

    // The print controller stays for the whole process: the next sign-in finds the same one.
    void printControllerOutlivesLogout()
    {
        signIn(businessUser);
        m_session->initialServices(m_session->token());
        QPointer<PrintInvoiceControllerV2> print = printInvoiceController();
        QVERIFY(QCoro::waitFor(m_session->logoutV2(true)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(print);

        signIn(businessUser);
        m_session->initialServices(m_session->token());
        QCOMPARE(printInvoiceController(), print.data());
    }
};

ORVANE_TEST_MAIN(TstInitialServices)
#include "tst_initial_services.moc"

#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/data/api/base_api.h"
#include "app/data/json/codec.h"
#include "app/data/models/business_settings.h"
#include "app/data/models/session_model.h"
#include "app/helpers/auth_storage.h"
#include "app/main_window.h"
#include "app/modules/auth/auth_screens.h"
#include "app/modules/auth/controllers/auth_controller.h"
#include "app/modules/auth/views/users_session_view.h"
#include "app/modules/dashboard/controllers/userstate_controller.h"
#include "app/modules/mpin/mpin_screens.h"
#include "app/routes/app_navigator.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/snackbar.h"
#include "platform/linux_device_info.h"
#include "platform/memory_secure_store.h"
#include "support/fake_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

SessionModel savedSession(const QString &userId, const QString &key, bool isDefault,
                          std::optional<QString> type = u"orvane_user"_s)
{
    SessionModel session;
    session.userId = userId;
    session.userType = type;
    session.name = u"Label "_s + userId;
    session.sessionName = u"Account "_s + userId;
    session.businessId = u"b1"_s;
    session.authKey = key;
    session.isDefault = isDefault;
    return session;
}

struct ReplyShape
{
    QString userType = u"orvane_user"_s;
    bool mpin = false;
    bool profileCompleted = true;
    bool hasBusiness = true;
};

// A settings record as the server writes it, with every section the reader requires.
QJsonObject defaultBusinessSettings()
{
    const std::string text = codec::encode(BusinessSettings().toJson());
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

QByteArray verifiedReply(const ReplyShape &shape)
{
    QJsonObject location{{u"_id"_s, u"l1"_s}, {u"name"_s, u"Main Shop"_s}};
    QJsonObject user{{u"_id"_s, u"u1"_s}, {u"name"_s, u"Asha"_s},
                     {u"isProfileCompleted"_s, shape.profileCompleted},
                     {u"locations"_s, QJsonArray{location}}};
    if (shape.hasBusiness)
        user.insert(u"business"_s, u"b1"_s);
    QJsonObject security{{u"isMPINEnabled"_s, shape.mpin}, {u"mpin"_s, u"4321"_s}};
    const QJsonObject reply{
        {u"success"_s, true},
        {u"token"_s, u"fresh-token"_s},
        {u"business"_s, QJsonObject{{u"_id"_s, u"b1"_s},
                                    {u"name"_s, u"Shop One"_s},
                                    {u"locations"_s, QJsonArray{location}}}},
        {u"allLocations"_s, QJsonArray{location}},
        {u"businessSettings"_s, defaultBusinessSettings()},
        {u"userSettings"_s, QJsonObject{{u"security"_s, security}}},
        {u"financialYear"_s, QJsonObject{{u"_id"_s, u"fy1"_s}, {u"name"_s, u"2024-25"_s}}},
        {u"user"_s, user}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

QStringList shownTexts(QWidget *page)
{
    QStringList texts;
    for (const CustomText *text : page->findChildren<CustomText *>())
        texts.append(text->text());
    return texts;
}

} // namespace

class TstSignIn : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    FakeServer *m_server = nullptr;
    MemorySecureStore *m_store = nullptr;
    UserstateController *m_session = nullptr;
    MainWindow *m_window = nullptr;
    std::shared_ptr<LinuxDeviceInfo> m_device;
    QList<QPair<AlertType, QString>> m_toasts;

    void seed(const QList<SessionModel> &sessions, bool isLogin)
    {
        m_store->setEntry(AuthStorage::authDataKey,
                          QString::fromStdString(sessionModelsToJson(sessions)));
        if (isLogin)
            m_store->setEntry(AuthStorage::isLoginKey, u"true"_s);
    }

    // Opens "/auth" as the start-up does and waits until the check has decided.
    AuthController *start()
    {
        m_window->navigator()->push(u"/auth"_s);
        m_window->show();
        auto *page = qobject_cast<UsersSessionView *>(m_window->navigator()->currentWidget());
        if (!page)
            return nullptr;
        QPointer<AuthController> controller = page->controller();
        [&] { QTRY_VERIFY(!controller || !controller->isLoading()); }();
        return controller;
    }

    QString top() const { return m_window->navigator()->currentRoute(); }

    bool toasted(AlertType type, const QString &text) const
    {
        return m_toasts.contains(qMakePair(type, text));
    }

    QByteArray expectedBody() const
    {
        const QString os = m_device->osVersion().isEmpty() ? u"N/A"_s : m_device->osVersion();
        const QJsonObject probe{{u"os"_s, os}};
        QByteArray osJson = QJsonDocument(probe).toJson(QJsonDocument::Compact);
        osJson = osJson.mid(6, osJson.size() - 7); // the quoted text alone
        return "{\"platform\":\"windows\",\"info\":\"machine-42\",\"os_version\":" + osJson +
               ",\"device_model\":\"Test Model\",\"otherInfo\":{},\"app_version\":\"2.4.1\","
               "\"app_build_number\":1000}";
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile id(m_dir.filePath(u"machine-id"_s));
        QVERIFY(id.open(QIODevice::WriteOnly));
        id.write("machine-42\n");
        id.close();
        QFile model(m_dir.filePath(u"product_name"_s));
        QVERIFY(model.open(QIODevice::WriteOnly));
        model.write("Test Model\n");
        model.close();
        LinuxDeviceInfo::Paths paths;
        paths.machineIdFiles = QStringList{m_dir.filePath(u"machine-id"_s)};
        paths.productNameFile = m_dir.filePath(u"product_name"_s);
        m_device = std::make_shared<LinuxDeviceInfo>(paths);
        connect(ToastCenter::instance(), &ToastCenter::toastRequested, this,
                [this](AlertType type, const QString &message) {
                    m_toasts.append({type, message});
                });
    }

    void init()
    {
        m_server = new FakeServer(this);
        QVERIFY(m_server->start());
        AppConfig config;
        config.baseUrl = m_server->baseUrl();
        config.apiKey = u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s;
        AppConfig::setCurrent(config);
        auto store = std::make_unique<MemorySecureStore>();
        m_store = store.get();
        m_session = UserstateController::registerPermanent(std::move(store));
        AuthController::useDeviceInfo(m_device);
        registerMpinScreens();
        registerAuthScreens();
        m_window = new MainWindow;
        m_toasts.clear();
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        Container::reset();
        delete m_server;
        m_server = nullptr;
    }

    void coldStartSignsIn_data()
    {
        QTest::addColumn<QString>("userType");
        QTest::addColumn<bool>("mpin");
        QTest::addColumn<bool>("profileCompleted");
        QTest::addColumn<bool>("hasBusiness");
        QTest::addColumn<QStringList>("stack");

        QTest::newRow("business user") << u"orvane_user"_s << false << true << true
                                       << QStringList{u"/layout"_s};
        QTest::newRow("business user with MPIN")
            << u"orvane_user"_s << true << true << true
            << QStringList{u"/layout"_s, u"MpinViewWrapper"_s};
        QTest::newRow("portal employee, MPIN on") << u"orvane_hrm_user"_s << true << true << true
                                                  << QStringList{u"/hrm-myportal-landing"_s};
        QTest::newRow("no profile, no business") << u"orvane_user"_s << false << false << false
                                                 << QStringList{u"/business-registration"_s};
        QTest::newRow("no profile but a business") << u"orvane_user"_s << false << false << true
                                                   << QStringList{u"/layout"_s};
        QTest::newRow("profile without business") << u"orvane_user"_s << false << true << false
                                                  << QStringList{u"/layout"_s};
    }

    void coldStartSignsIn()
    {
        QFETCH(QString, userType);
        QFETCH(bool, mpin);
        QFETCH(bool, profileCompleted);
        QFETCH(bool, hasBusiness);
        QFETCH(QStringList, stack);
        seed({savedSession(u"u0"_s, u"old-key"_s, false),
              savedSession(u"u1"_s, u"key-1"_s, true, userType)},
             false);
        m_store->setEntry(AuthStorage::isLoginKey, u"true"_s);
        ReplyShape shape;
        shape.userType = userType;
        shape.mpin = mpin;
        shape.profileCompleted = profileCompleted;
        shape.hasBusiness = hasBusiness;
        m_server->onJson(u"POST"_s, u"app/verifyLogin"_s, 200, verifiedReply(shape));

        start();
        QTRY_COMPARE(m_window->navigator()->routes(), stack);

        const FakeServer::Request *request =
            m_server->lastRequest(u"POST"_s, u"app/verifyLogin"_s);
        QVERIFY(request);
        QCOMPARE(request->rawQuery, u"businessId=b1&financialYear=null"_s);
        QCOMPARE(request->header("Authorization"), QByteArray("Bearer key-1"));
        QCOMPARE(request->body, expectedBody());

        QCOMPARE(m_session->token(), u"fresh-token"_s);
        QCOMPARE(m_session->userType(), userType);
        QCOMPARE(m_session->user().name, std::optional(u"Asha"_s));
        QCOMPARE(m_session->financialYear().id, std::optional(u"fy1"_s));
        QCOMPARE(m_session->selectedLocation().id, std::optional(u"l1"_s));
        QCOMPARE(m_session->locations.size(), 1);
        if (userType == u"orvane_hrm_user"_s) {
            // The employee record carries the user's locations as ids.
            const auto &locations = m_session->hrmUser().raw.at("locations").as_array();
            QCOMPARE(locations.size(), std::size_t(1));
            QVERIFY(locations.at(0).is_string());
        }
        QVERIFY(m_store->entries().contains(AuthStorage::isLoginKey));
    }

    // A later sign-in (after a switch) names the year and a playground business in the path.
    void switchedSessionNamesYearAndPlayground()
    {
        seed({savedSession(u"u1"_s, u"key-1"_s, true)}, true);
        FinancialYearModel year;
        year.id = u"fy-7"_s;
        m_session->financialYear = year;
        m_session->playgroundBusinessId = u"play-9"_s;
        m_server->onJson(u"POST"_s, u"app/verifyLogin"_s, 200, verifiedReply({}));
        start();
        QTRY_COMPARE(top(), u"/layout"_s);
        QCOMPARE(m_server->lastRequest(u"POST"_s, u"app/verifyLogin"_s)->rawQuery,
                 u"businessId=play-9&financialYear=fy-7"_s);
    }

    void failedSignInLeavesNoSession_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("pageTexts");

        QTest::newRow("refused with a message")
            << 200 << QByteArray(R"({"success":false,"response":"Subscription expired"})")
            << u"Subscription expired"_s << u"/auth"_s << QStringList();
        QTest::newRow("refused without a message")
            << 200 << QByteArray(R"({"success":false})") << u"Something went wrong"_s
            << u"/auth"_s << QStringList();
        QTest::newRow("blocked device")
            << 200
            << QByteArray(R"({"success":false,"response":"Device blocked",)"
                          R"("data":{"_id":"d1","isBlacklisted":true,"isWhitelisted":false}})")
            << u"Device blocked"_s << u"DeviceUnauthorisedView"_s
            << QStringList{u"Device Unauthorised"_s, u"Device Blocked"_s,
                           u"Your Device Is Blocked. Please Contact Admin"_s};
        QTest::newRow("device awaiting approval")
            << 200
            << QByteArray(R"({"success":false,"response":"Waiting",)"
                          R"("data":{"isBlacklisted":false,"isWhitelisted":false}})")
            << u"Waiting"_s << u"DeviceUnauthorisedView"_s
            << QStringList{u"Device Unauthorised"_s,
                           u"Your Device Is Awaiting Approval. Please Contact Admin"_s};
        QTest::newRow("not approved, block flag absent")
            << 200
            << QByteArray(R"({"success":false,"response":"Ask admin","data":{"isWhitelisted":false}})")
            << u"Ask admin"_s << u"DeviceUnauthorisedView"_s
            << QStringList{u"Device Unauthorised"_s};
        QTest::newRow("approved device, other refusal")
            << 200
            << QByteArray(R"({"success":false,"response":"Nope","data":{"isWhitelisted":true}})")
            << u"Nope"_s << u"/auth"_s << QStringList();
        QTest::newRow("verified without token")
            << 200 << QByteArray(R"({"success":true,"user":{"_id":"u1"}})") << u"Token Not Found"_s
            << u"/auth"_s << QStringList();
        QTest::newRow("verified without user")
            << 200 << QByteArray(R"({"success":true,"token":"t","business":{"_id":"b2"}})")
            << u"Error! (ECACCL2)"_s << u"/auth"_s << QStringList();
        QTest::newRow("malformed settings")
            << 200
            << QByteArray(R"({"token":"t","financialYear":"fy","user":{"_id":"u1"}})")
            << u"Error! (ECACCL2)"_s << u"/auth"_s << QStringList();
        QTest::newRow("server error") << 500 << QByteArray(R"({"response":"Down"})")
                                      << u"Down"_s << u"/auth"_s << QStringList();
    }

    void failedSignInLeavesNoSession()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        QFETCH(QString, route);
        QFETCH(QStringList, pageTexts);
        seed({savedSession(u"u1"_s, u"key-1"_s, true)}, true);
        BusinessModel before;
        before.id = u"b-old"_s;
        m_session->business = before;
        m_server->onJson(u"POST"_s, u"app/verifyLogin"_s, status, reply);

        AuthController *controller = start();
        QTRY_VERIFY(toasted(AlertType::error, message));
        QTRY_COMPARE(top(), route);
        if (controller && route == u"/auth"_s)
            QVERIFY(!controller->isLoading());
        // Nothing of the reply reached the session, and the lent key was taken back.
        QCOMPARE(m_session->token(), QString());
        QCOMPARE(m_session->business().id, std::optional(u"b-old"_s));
        QCOMPARE(m_session->user().id, std::optional<QString>());
        QVERIFY(!m_session->financialYear().id);
        for (const QString &text : pageTexts)
            QVERIFY2(shownTexts(m_window->navigator()->currentWidget()).contains(text),
                     qPrintable(text));
        QCOMPARE(m_window->navigator()->routes().size(), 1);
    }

    void exceptionTextInTestMode()
    {
        seed({savedSession(u"u1"_s, u"key-1"_s, true)}, true);
        m_session->isTestMode = true;
        m_server->onJson(u"POST"_s, u"app/verifyLogin"_s, 200, R"({"token":"t"})");
        start();
        QTRY_VERIFY(toasted(AlertType::error, u"Error! (ECACCL2)"_s));
        QCOMPARE(m_toasts.last().first, AlertType::error);
        QVERIFY(m_toasts.last().second.contains(u"user"_s));
    }

    void withoutUsableKey_data()
    {
        QTest::addColumn<bool>("isLogin");
        QTest::addColumn<QList<SessionModel>>("sessions");
        QTest::addColumn<QString>("route");

        const QList<SessionModel> defaultWithKey{savedSession(u"u1"_s, u"key-1"_s, true)};
        QTest::newRow("no login flag") << false << defaultWithKey << u"/auth"_s;
        QTest::newRow("flag, no default")
            << true << QList<SessionModel>{savedSession(u"u1"_s, u"key-1"_s, false)}
            << u"LoginView"_s;
        QTest::newRow("flag, key 0")
            << true << QList<SessionModel>{savedSession(u"u1"_s, u"0"_s, true)} << u"LoginView"_s;
        QTest::newRow("flag, no user type")
            << true << QList<SessionModel>{savedSession(u"u1"_s, u"k"_s, true, std::nullopt)}
            << u"LoginView"_s;
        QTest::newRow("flag, nothing saved") << true << QList<SessionModel>() << u"LoginView"_s;
    }

    void withoutUsableKey()
    {
        QFETCH(bool, isLogin);
        QFETCH(QList<SessionModel>, sessions);
        QFETCH(QString, route);
        seed(sessions, isLogin);
        AuthController *controller = start();
        QVERIFY(controller);
        QTRY_COMPARE(top(), route);
        QVERIFY(!controller->isLoading());
        QVERIFY(m_server->requests().isEmpty());
        QCOMPARE(controller->sessions.size(), sessions.size());
    }

    // Without a device identifier the server could not tell this computer from others.
    void missingDeviceIdentifier()
    {
        LinuxDeviceInfo::Paths paths;
        paths.machineIdFiles = QStringList{m_dir.filePath(u"absent"_s)};
        AuthController::useDeviceInfo(std::make_shared<LinuxDeviceInfo>(paths));
        seed({savedSession(u"u1"_s, u"key-1"_s, true)}, true);
        start();
        QTRY_VERIFY(toasted(AlertType::error, u"Error! (ECACCL2)"_s));
        QVERIFY(m_server->requests().isEmpty());
        QCOMPARE(m_session->token(), QString());
        AuthController::useDeviceInfo(m_device);
    }
};

QTEST_MAIN(TstSignIn)
#include "tst_sign_in.moc"

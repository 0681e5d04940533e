#include "app/core/container.h"
#include "app/data/api/base_api.h"
#include "app/data/json/codec.h"
#include "app/data/models/business_settings.h"
#include "app/data/models/session_model.h"
#include "app/helpers/auth_storage.h"
#include "app/helpers/business_switch_helper.h"
#include "app/helpers/financial_year_helper.h"
#include "app/main_window.h"
#include "app/modules/auth/auth_screens.h"
#include "app/modules/auth/controllers/auth_controller.h"
#include "app/modules/auth/services/services.h"
#include "app/modules/auth/views/login_view.h"
#include "app/modules/auth/views/users_session_view.h"
#include "app/modules/auth/widgets/code_boxes.h"
#include "app/modules/mpin/mpin_screens.h"
#include "app/routes/app_navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/screen_base.h"
#include "platform/linux_device_info.h"
#include "support/screenshot_file.h"
#include "support/session_fixture.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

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
    QJsonObject user{{u"_id"_s, u"u1"_s},
                     {u"name"_s, u"Asha"_s},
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

// Writes the page's picture to $ORVANE_TEST_OUTPUT when the folder is named.
void look_save(QWidget *page, const QString &name)
{
    const QString folder = qEnvironmentVariable("ORVANE_TEST_OUTPUT");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QVERIFY(
        screenshot_file::savePng(page->window()->grab(), QDir(folder).filePath(name + u".png"_s)));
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
    std::unique_ptr<SessionFixture> m_fixture;
    FakeServer *m_server = nullptr;
    MemorySecureStore *m_store = nullptr;
    SessionState *m_session = nullptr;
    MainWindow *m_window = nullptr;
    std::shared_ptr<LinuxDeviceInfo> m_device;
    ToastRecorder m_toasts;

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
        // "info" is the keyed hash of "machine-42", never the raw machine id.
        return "{\"platform\":\"windows\",\"info\":"
               "\"46331b42d63e584771551ec22d639dd0512e93b566369868b501ac02fa50a774\","
               "\"os_version\":" +
               osJson +
               ",\"device_model\":\"Test Model\",\"otherInfo\":{},\"app_version\":\"2.4.1\","
               "\"app_build_number\":1000}";
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // As the start-up does: Rubik for every text.
        QFont font = QApplication::font();
        font.setFamily(loadAppFonts());
        QApplication::setFont(font);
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
    }

    void init()
    {
        // The theme a first start chooses: the fixture's.
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_server = &m_fixture->server();
        m_store = &m_fixture->store();
        m_session = &m_fixture->session();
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
        m_fixture.reset();
        m_server = nullptr;
    }

    // The first page of a start without saved logins, in both modes, for the look's review.
    void signInLooks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void signInLooks()
    {
        QFETCH(bool, dark);
        look_test::useTheme(1, dark);
        m_window->resize(1366, 768);
        start();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        look_save(m_window->navigator()->currentWidget(),
                  dark ? u"sign_in_dark"_s : u"sign_in_light"_s);
    }

    // On a small window the number page is a screen of the kit: its back arrow and Esc return
    // to the saved logins.
    void smallLoginPageGoesBack_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("back arrow") << false;
        QTest::newRow("Esc") << true;
    }
    void smallLoginPageGoesBack()
    {
        QFETCH(bool, escape);
        m_window->resize(420, 860);
        QPointer<AuthController> controller = start();
        QVERIFY(controller);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        controller->openLoginForm(Services::businessUserType);
        QCOMPARE(top(), u"LoginView"_s);
        auto *screen = m_window->navigator()->currentWidget()->findChild<ScreenBase *>();
        QTRY_VERIFY(screen && screen->isVisible());
        if (!escape)
            look_save(m_window->navigator()->currentWidget(), u"auth_login_small"_s);
        if (escape)
            QTest::keyClick(screen, Qt::Key_Escape);
        else
            QTest::mouseClick(screen->backButton(), Qt::LeftButton);
        QCOMPARE(top(), u"/auth"_s);
    }

    void coldStartSignsIn_data()
    {
        QTest::addColumn<QString>("userType");
        QTest::addColumn<bool>("mpin");
        QTest::addColumn<bool>("profileCompleted");
        QTest::addColumn<bool>("hasBusiness");
        QTest::addColumn<QStringList>("stack");

        QTest::newRow("business user")
            << u"orvane_user"_s << false << true << true << QStringList{u"/layout"_s};
        QTest::newRow("business user with MPIN") << u"orvane_user"_s << true << true << true
                                                 << QStringList{u"/layout"_s, u"MpinViewWrapper"_s};
        QTest::newRow("portal employee, MPIN on") << u"orvane_hrm_user"_s << true << true << true
                                                  << QStringList{u"/hrm-myportal-landing"_s};
        QTest::newRow("no profile, no business") << u"orvane_user"_s << false << false << false
                                                 << QStringList{u"/business-registration"_s};
        QTest::newRow("no profile but a business")
            << u"orvane_user"_s << false << false << true << QStringList{u"/layout"_s};
        QTest::newRow("profile without business")
            << u"orvane_user"_s << false << true << false << QStringList{u"/layout"_s};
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

        const FakeServer::Request *request = m_server->lastRequest(u"POST"_s, u"app/verifyLogin"_s);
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
            QCOMPARE(m_session->hrmUser().locations, QList<QString>{u"l1"_s});
            QCOMPARE(m_session->hrmUser().id, std::optional(u"u1"_s));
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

    // Wrong MPINs of an earlier login never count against a new one: every sign-in starts the
    // count anew, so the sign-in gate gives the full five tries.
    void signInResetsWrongMpinCount()
    {
        seed({savedSession(u"u1"_s, u"key-1"_s, true)}, true);
        for (int i = 0; i < 4; ++i)
            m_session->countWrongMpin();
        QCOMPARE(m_session->wrongMpinAttempts(), 4);
        ReplyShape shape;
        shape.mpin = true;
        m_server->onJson(u"POST"_s, u"app/verifyLogin"_s, 200, verifiedReply(shape));
        start();
        QTRY_COMPARE(m_session->token(), u"fresh-token"_s);
        QCOMPARE(m_session->wrongMpinAttempts(), 0);
    }

    // Every switch ends the session and signs in again from "/auth". Only a switch to a real
    // business repoints the saved login; a playground is remembered for the next sign-in alone,
    // and a year switch inside a playground stays in the playground.
    void switchesSignInWhereChosen_data()
    {
        QTest::addColumn<bool>("fromPlayground");
        QTest::addColumn<QString>("to"); // a business id, or "year"
        QTest::addColumn<QString>("savedBusinessId");
        QTest::addColumn<QString>("playground");
        QTest::addColumn<QString>("query");

        QTest::newRow("business to business")
            << false << u"b2"_s << u"b2"_s << QString() << u"businessId=b2&financialYear=null"_s;
        QTest::newRow("business to playground")
            << false << u"pg1"_s << u"b1"_s << u"pg1"_s << u"businessId=pg1&financialYear=null"_s;
        QTest::newRow("playground to business")
            << true << u"b2"_s << u"b2"_s << QString() << u"businessId=b2&financialYear=null"_s;
        QTest::newRow("playground to year")
            << true << u"year"_s << u"b1"_s << u"pg1"_s << u"businessId=pg1&financialYear=fy2"_s;
        QTest::newRow("business to year")
            << false << u"year"_s << u"b1"_s << QString() << u"businessId=b1&financialYear=fy2"_s;
    }

    void switchesSignInWhereChosen()
    {
        QFETCH(bool, fromPlayground);
        QFETCH(QString, to);
        QFETCH(QString, savedBusinessId);
        QFETCH(QString, playground);
        QFETCH(QString, query);

        seed({savedSession(u"u1"_s, u"key-1"_s, true)}, true);
        m_server->onJson(u"POST"_s, u"app/verifyLogin"_s, 200, verifiedReply({}));
        start();
        QTRY_COMPARE(top(), u"/layout"_s);
        m_server->clearRequests();
        if (fromPlayground) {
            BusinessModel inPlayground;
            inPlayground.id = u"pg1"_s;
            inPlayground.playground = Playground{true, u"b1"_s, u"Trial"_s};
            m_session->business = inPlayground;
            m_session->playgroundBusinessId = u"pg1"_s;
        }
        FinancialYearModel current;
        current.id = u"fy1"_s;
        m_session->financialYear = current;

        if (to == u"year"_s) {
            m_server->onJson(u"POST"_s, u"settings/business-settings/switch-financial-year"_s, 200,
                             R"({"success":true})");
            FinancialYearModel chosen;
            chosen.id = u"fy2"_s;
            chosen.name = u"2025-26"_s;
            QCoro::waitFor(FinancialYearHelper::switchFYConfirmHandler(chosen, false));
        } else {
            BusinessModel chosen;
            chosen.id = to;
            if (to.startsWith(u"pg"_s))
                chosen.playground = Playground{true, u"b1"_s, u"Trial"_s};
            QVERIFY(QCoro::waitFor(BusinessSwitchHelper::switchToBusinessHandler(chosen)));
        }
        QCOMPARE(m_session->playgroundBusinessId(), playground);

        SessionModel expected = savedSession(u"u1"_s, u"key-1"_s, true);
        expected.businessId = savedBusinessId;
        QCOMPARE(m_store->entries().value(AuthStorage::authDataKey),
                 QString::fromStdString(sessionModelsToJson({expected})));

        QTRY_VERIFY(m_server->lastRequest(u"POST"_s, u"app/verifyLogin"_s));
        QCOMPARE(m_server->lastRequest(u"POST"_s, u"app/verifyLogin"_s)->rawQuery, query);
        QTRY_COMPARE(top(), u"/layout"_s);
        QCOMPARE(m_session->playgroundBusinessId(), playground);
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
            << 200 << QByteArray(R"({"success":false})") << u"Something went wrong"_s << u"/auth"_s
            << QStringList();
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
            << QByteArray(
                   R"({"success":false,"response":"Ask admin","data":{"isWhitelisted":false}})")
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
            << 200 << QByteArray(R"({"token":"t","financialYear":"fy","user":{"_id":"u1"}})")
            << u"Error! (ECACCL2)"_s << u"/auth"_s << QStringList();
        QTest::newRow("server error") << 500 << QByteArray(R"({"response":"Down"})") << u"Down"_s
                                      << u"/auth"_s << QStringList();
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

    void otpLoginSignsIn_data()
    {
        QTest::addColumn<QString>("userType");
        QTest::addColumn<QString>("codePath");
        QTest::addColumn<QString>("codeQuery");
        QTest::addColumn<QString>("verifyPath");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("route");

        QTest::newRow("business user")
            << u"orvane_user"_s << u"auth/otp/get/919876543210"_s << u"isSignUp=false"_s
            << u"auth/otp/get/919876543210"_s << u"asha"_s << u"/layout"_s;
        QTest::newRow("portal employee")
            << u"orvane_hrm_user"_s << u"auth/hrm/otp/get/919876543210"_s << QString()
            << u"auth/hrm/otp/verify/919876543210"_s << u"919876543210"_s
            << u"/hrm-myportal-landing"_s;
    }

    void otpLoginSignsIn()
    {
        QFETCH(QString, userType);
        QFETCH(QString, codePath);
        QFETCH(QString, codeQuery);
        QFETCH(QString, verifyPath);
        QFETCH(QString, label);
        QFETCH(QString, route);
        QPointer<AuthController> controller = start();
        QVERIFY(controller);
        QCOMPARE(top(), u"/auth"_s);

        controller->openLoginForm(userType);
        QCOMPARE(top(), u"LoginView"_s);
        controller->phoneController = u"9876543210"_s;
        m_server->onJson(u"GET"_s, codePath, 200, R"({"success":true})");
        QCoro::waitFor(controller->getOtp());
        const FakeServer::Request *codeRequest = m_server->lastRequest(u"GET"_s, codePath);
        QVERIFY(codeRequest);
        QCOMPARE(codeRequest->rawQuery, codeQuery);
        QVERIFY(toasted(AlertType::success, u"OTP Has been sent via WhatsApp"_s));
        QCOMPARE(top(), u"VerifyOtpView"_s);
        QVERIFY(!controller->isLoading());
        // Showing the code page starts the countdown from 30 in one-second steps.
        QVERIFY(controller->isCountdownRunning());
        QTRY_COMPARE(controller->otpCountdown(), AuthController::otpCountdownStart - 1);

        controller->otpController = u"12345"_s;
        QCoro::waitFor(controller->submitOtp());
        QVERIFY(toasted(AlertType::error, u"Please enter a valid OTP"_s));
        QVERIFY(!m_server->lastRequest(u"POST"_s, verifyPath));

        const QJsonObject otpUser{
            {u"_id"_s, u"u9"_s}, {u"userName"_s, u"asha"_s}, {u"phone"_s, 919876543210.0}};
        const QByteArray otpReply =
            QJsonDocument(QJsonObject{{u"userType"_s, userType},
                                      {u"token"_s, u"otp-token"_s},
                                      {u"user"_s, otpUser},
                                      {u"business"_s, QJsonObject{{u"_id"_s, u"b9"_s}}}})
                .toJson(QJsonDocument::Compact);
        m_server->onJson(u"POST"_s, verifyPath, 200, otpReply);
        ReplyShape shape;
        shape.userType = userType;
        m_server->onJson(u"POST"_s, u"app/verifyLogin"_s, 200, verifiedReply(shape));
        controller->otpController = u"123456"_s;
        QCoro::waitFor(controller->submitOtp());
        QCOMPARE(m_server->lastRequest(u"POST"_s, verifyPath)->body,
                 QByteArray(R"({"password":"123456"})"));
        QVERIFY(toasted(AlertType::success, u"OTP Has been verified"_s));
        QTRY_COMPARE(top(), route);
        const FakeServer::Request *check = m_server->lastRequest(u"POST"_s, u"app/verifyLogin"_s);
        QCOMPARE(check->header("Authorization"), QByteArray("Bearer otp-token"));
        QCOMPARE(check->rawQuery, u"businessId=b9&financialYear=null"_s);

        const QList<SessionModel> saved =
            sessionModelsFromJson(m_store->entries().value(AuthStorage::authDataKey).toStdString());
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.at(0).authKey, u"otp-token"_s);
        QCOMPARE(saved.at(0).sessionName, std::optional(u"Account 1"_s));
        QCOMPARE(saved.at(0).name, label);
        QCOMPARE(saved.at(0).userType, std::optional(userType));
        QVERIFY(saved.at(0).isDefault);
        QVERIFY(m_store->entries().contains(AuthStorage::isLoginKey));
    }

    // The number and code pages lay themselves out by the window they are shown in, already
    // while they are made: on a medium window the number form fills its half rather than
    // keeping the large window's 420, and on a small one the code boxes are 12 % of the window.
    void pagesFollowTheWindowTheyAreMadeIn_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("codePage");
        QTest::addColumn<int>("expected");
        QTest::newRow("number, 1366") << QSize(1366, 768) << false << 420;
        QTest::newRow("number, 1000") << QSize(1000, 800) << false << QWIDGETSIZE_MAX;
        QTest::newRow("code, 700") << QSize(700, 900) << true << 84;
        QTest::newRow("code, 420") << QSize(420, 860) << true << 50;
    }
    void pagesFollowTheWindowTheyAreMadeIn()
    {
        QFETCH(QSize, window);
        QFETCH(bool, codePage);
        QFETCH(int, expected);
        m_window->resize(window);
        QPointer<AuthController> controller = start();
        QVERIFY(controller);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        controller->openLoginForm(u"orvane_user"_s);
        QWidget *page = m_window->navigator()->currentWidget();
        if (!codePage) {
            LoginForm *form = page->findChild<LoginForm *>();
            QTRY_VERIFY(form && form->isVisible());
            look_save(page, u"auth_number_%1"_s.arg(window.width()));
            QCOMPARE(form->maximumWidth(), expected);
            return;
        }
        controller->phoneController = u"9876543210"_s;
        m_server->onJson(u"GET"_s, u"auth/otp/get/919876543210"_s, 200, R"({"success":true})");
        QCoro::waitFor(controller->getOtp());
        QCOMPARE(top(), u"VerifyOtpView"_s);
        CodeBoxes *boxes = m_window->navigator()->currentWidget()->findChild<CodeBoxes *>();
        QTRY_VERIFY(boxes && boxes->isVisible());
        look_save(m_window->navigator()->currentWidget(), u"auth_code_%1"_s.arg(window.width()));
        // The box is as high as it is wide, and the hint is 4 higher.
        QCOMPARE(boxes->sizeHint().height() - 4, expected);
    }

    // A user's first move on the code page is to click a box: whichever box is clicked, the
    // boxes take the keyboard, and the digits typed after it reach them and submit the code.
    void clickedCodeBoxTakesTheKeyboard_data()
    {
        QTest::addColumn<int>("box");
        for (int box = 0; box < 6; ++box)
            QTest::addRow("box %d", box + 1) << box;
    }

    void clickedCodeBoxTakesTheKeyboard()
    {
        QFETCH(int, box);
        QPointer<AuthController> controller = start();
        QVERIFY(controller);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        controller->openLoginForm(u"orvane_user"_s);
        controller->phoneController = u"9876543210"_s;
        m_server->onJson(u"GET"_s, u"auth/otp/get/919876543210"_s, 200, R"({"success":true})");
        QCoro::waitFor(controller->getOtp());
        QCOMPARE(top(), u"VerifyOtpView"_s);
        CodeBoxes *boxes = nullptr;
        for (CodeBoxes *candidate :
             m_window->navigator()->currentWidget()->findChildren<CodeBoxes *>())
            if (candidate->isVisible())
                boxes = candidate;
        QVERIFY(boxes);
        // The page gives the boxes the focus when it opens; a click beside them takes it away,
        // as a user's stray click would.
        QTRY_VERIFY(boxes->hasFocus());
        QWidget *form = boxes->parentWidget();
        QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(2, 2));
        QTRY_VERIFY(!boxes->hasFocus());

        const int gap = 10;
        const int width = (boxes->width() - 5 * gap) / 6;
        QTest::mouseClick(boxes, Qt::LeftButton, {},
                          QPoint(box * (width + gap) + width / 2, boxes->height() / 2));
        QCOMPARE(QApplication::focusWidget(), boxes);

        m_server->onJson(u"POST"_s, u"auth/otp/get/919876543210"_s, 200,
                         R"({"success":false,"response":"stop here"})");
        QTest::keyClicks(QApplication::focusWidget(), u"123456"_s);
        QCOMPARE(controller->otpController(), u"123456"_s);
        QTRY_VERIFY(m_server->lastRequest(u"POST"_s, u"auth/otp/get/919876543210"_s));
        QCOMPARE(m_server->lastRequest(u"POST"_s, u"auth/otp/get/919876543210"_s)->body,
                 QByteArray(R"({"password":"123456"})"));
    }

    // A user already saved keeps the session's name and becomes the only default one.
    void otpLoginUpdatesKnownUser()
    {
        SessionModel known = savedSession(u"u9"_s, u"stale"_s, false);
        known.sessionName = u"Front desk"_s;
        // As after a verified one-time password: the flag is stored, no login is usable yet.
        seed({savedSession(u"u1"_s, u"key-1"_s, false), known}, true);
        QPointer<AuthController> controller = start();
        QVERIFY(controller);
        QCOMPARE(top(), u"LoginView"_s);
        m_server->onJson(u"POST"_s, u"app/verifyLogin"_s, 200, verifiedReply({}));
        QCoro::waitFor(controller->sessionHandler(
            UserModel::fromJson(boost::json::parse(R"({"_id":"u9"})").as_object()), u"otp-token"_s,
            BusinessModel{}, u"orvane_user"_s, u"User 1"_s));
        QTRY_COMPARE(top(), u"/layout"_s);
        const QList<SessionModel> saved =
            sessionModelsFromJson(m_store->entries().value(AuthStorage::authDataKey).toStdString());
        QCOMPARE(saved.size(), 2);
        QVERIFY(!saved.at(0).isDefault);
        QVERIFY(saved.at(1).isDefault);
        QCOMPARE(saved.at(1).sessionName, std::optional(u"Front desk"_s));
        QCOMPARE(saved.at(1).authKey, u"otp-token"_s);
    }

    void otpLoginFailures_data()
    {
        QTest::addColumn<QByteArray>("otpReply");
        QTest::addColumn<QByteArray>("checkReply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("saved");

        const QByteArray good =
            R"({"userType":"orvane_user","token":"otp-token","user":{"_id":"u9"},"business":{"_id":"b9"}})";
        QTest::newRow("no user type")
            << QByteArray(R"({"token":"t","user":{"_id":"u9"},"business":{}})") << QByteArray()
            << u"Login Failed, Please try again"_s << false;
        QTest::newRow("no token")
            << QByteArray(R"({"userType":"orvane_user","user":{"_id":"u9"},"business":{}})")
            << QByteArray() << u"Login Failed, Please try again"_s << false;
        QTest::newRow("no user") << QByteArray(
                                        R"({"userType":"orvane_user","token":"t","business":{}})")
                                 << QByteArray() << u"Login Failed, Please try again"_s << false;
        QTest::newRow("sign-in refused")
            << good << QByteArray(R"({"success":false,"response":"Expired plan"})")
            << u"Expired plan"_s << true;
    }

    void otpLoginFailures()
    {
        QFETCH(QByteArray, otpReply);
        QFETCH(QByteArray, checkReply);
        QFETCH(QString, message);
        QFETCH(bool, saved);
        QPointer<AuthController> controller = start();
        QVERIFY(controller);
        controller->openLoginForm(u"orvane_user"_s);
        controller->phoneController = u"9876543210"_s;
        m_server->onJson(u"POST"_s, u"auth/otp/get/919876543210"_s, 200, otpReply);
        if (!checkReply.isEmpty())
            m_server->onJson(u"POST"_s, u"app/verifyLogin"_s, 200, checkReply);
        controller->otpController = u"654321"_s;
        QCoro::waitFor(controller->submitOtp());
        QVERIFY(controller);
        QTRY_VERIFY(toasted(AlertType::error, message));
        QVERIFY(!toasted(AlertType::success, u"OTP Has been verified"_s));
        QVERIFY(!controller->isLoading());
        QCOMPARE(m_session->token(), QString());
        QCOMPARE(m_store->entries().contains(AuthStorage::authDataKey), saved);
        // The login flag follows a verified one-time password only.
        QCOMPARE(m_store->entries().contains(AuthStorage::isLoginKey), saved);
    }

    // A desktop without a usable keyring (no Secret Service, or the new-keyring prompt
    // cancelled, which refuses every write) still signs in: the login is held for this run and
    // the user is told once that it will not be remembered.
    void otpLoginWithoutAKeyring_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("no keyring") << false;
        QTest::newRow("every write refused") << true;
    }

    void otpLoginWithoutAKeyring()
    {
        QFETCH(bool, readable);
        if (readable)
            m_store->failOperation(MemorySecureStore::Operation::Write);
        else
            m_store->setAvailable(false);
        QPointer<AuthController> controller = start();
        QVERIFY(controller);
        controller->openLoginForm(u"orvane_user"_s);
        controller->phoneController = u"9876543210"_s;
        m_server->onJson(
            u"POST"_s, u"auth/otp/get/919876543210"_s, 200,
            R"({"userType":"orvane_user","token":"otp-token","user":{"_id":"u9"},"business":{"_id":"b9"}})");
        m_server->onJson(u"POST"_s, u"app/verifyLogin"_s, 200, verifiedReply(ReplyShape{}));
        controller->otpController = u"123456"_s;
        QCoro::waitFor(controller->submitOtp());
        QTRY_COMPARE(top(), u"/layout"_s);
        QCOMPARE(m_session->token(), u"fresh-token"_s);
        const QString notRemembered = u"The system keyring cannot be used: this login will not be "
                                      u"remembered after the program closes"_s;
        QCOMPARE(m_toasts.count(qMakePair(AlertType::warning, notRemembered)), 1);
        QVERIFY(!m_store->entries().contains(AuthStorage::authDataKey));
    }

    void busyAndEmptyInputs()
    {
        QPointer<AuthController> controller = start();
        QVERIFY(controller);
        controller->openLoginForm(u"orvane_user"_s);
        QCoro::waitFor(controller->getOtp());
        QVERIFY(toasted(AlertType::error, u"Please enter a valid Phone Number"_s));
        controller->isLoading = true;
        QCoro::waitFor(controller->getOtp());
        QCoro::waitFor(controller->submitOtp());
        QCOMPARE(m_toasts.count(qMakePair(AlertType::error, u"Please wait while loading"_s)), 2);
        QVERIFY(controller->isLoading());
        QVERIFY(m_server->requests().isEmpty());
        controller->countryCodeController = u"+971"_s;
        controller->phoneController = u"501234567"_s;
        QCOMPARE(controller->phoneNumber(), u"971501234567"_s);
    }

    // A refused code request shows the server's word and stays on the number page.
    void refusedCodeRequestStaysOnTheNumber()
    {
        QPointer<AuthController> controller = start();
        QVERIFY(controller);
        controller->openLoginForm(u"orvane_user"_s);
        controller->phoneController = u"9876543210"_s;
        m_server->onJson(u"GET"_s, u"auth/otp/get/919876543210"_s, 400,
                         R"({"response":"Number is not registered"})");
        QCoro::waitFor(controller->getOtp());
        QVERIFY(toasted(AlertType::error, u"Number is not registered"_s));
        QVERIFY(!toasted(AlertType::success, u"OTP Has been sent via WhatsApp"_s));
        QCOMPARE(top(), u"LoginView"_s);
        QVERIFY(!controller->isLoading());
    }

    void savedSessionsPage()
    {
        seed({savedSession(u"u1"_s, u"k1"_s, false),
              savedSession(u"u2"_s, u"k2"_s, false, u"orvane_hrm_user"_s),
              savedSession(u"u3"_s, QString(), false, std::nullopt)},
             false);
        QPointer<AuthController> controller = start();
        QVERIFY(controller);
        auto *page = qobject_cast<UsersSessionView *>(m_window->navigator()->currentWidget());
        QTRY_VERIFY(page->findChild<UsersSessionCard *>());
        auto *card = page->findChild<UsersSessionCard *>();
        QVERIFY(qobject_cast<UsersSessionLargeScreenView *>(card));
        QAbstractItemModel *rows = card->list()->model();
        QCOMPARE(rows->rowCount(), 3);
        QStringList kinds;
        for (int i = 0; i < 3; ++i)
            kinds << rows->index(i, 0).data(Qt::UserRole + 1).toString();
        QCOMPARE(kinds, (QStringList{u"ERP"_s, u"HRM"_s, u"Expired"_s}));
        QCOMPARE(rows->index(1, 0).data().toString(), u"Account u2"_s);
        QCOMPARE(card->height(), 450);
        look_save(page, u"auth_saved_sessions"_s);

        controller->sessionNameController = u"Front desk"_s;
        QCoro::waitFor(controller->sessionNameEditingHandler(1));
        QCOMPARE(rows->index(1, 0).data().toString(), u"Front desk"_s);
        QCoro::waitFor(controller->sessionDeleteHandler(0));
        QCOMPARE(rows->rowCount(), 2);
        QList<SessionModel> stored =
            sessionModelsFromJson(m_store->entries().value(AuthStorage::authDataKey).toStdString());
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(0).sessionName, std::optional(u"Front desk"_s));
        QVERIFY(!controller->isLoading());

        // A session without a user type is not signed in; the login form opens instead.
        QCoro::waitFor(controller->sessionLoginHandler(controller->sessions.at(1)));
        QCOMPARE(top(), u"LoginView"_s);
        QVERIFY(m_server->requests().isEmpty());
        QVERIFY(!m_store->entries().contains(AuthStorage::isLoginKey));
        stored =
            sessionModelsFromJson(m_store->entries().value(AuthStorage::authDataKey).toStdString());
        QVERIFY(!stored.at(0).isDefault);
        QVERIFY(stored.at(1).isDefault);
        look_save(m_window->navigator()->currentWidget(), u"auth_login"_s);

        QCoro::waitFor(controller->sessionDeleteHandler(1));
        QCoro::waitFor(controller->sessionDeleteHandler(0));
        QCOMPARE(m_store->entries().value(AuthStorage::authDataKey), u"[]"_s);
    }

    void pickingSavedSessionSignsIn()
    {
        seed({savedSession(u"u1"_s, u"k1"_s, false), savedSession(u"u2"_s, u"k2"_s, true)}, false);
        QPointer<AuthController> controller = start();
        QVERIFY(controller);
        m_server->onJson(u"POST"_s, u"app/verifyLogin"_s, 200, verifiedReply({}));
        QCoro::waitFor(controller->sessionLoginHandler(controller->sessions.at(0)));
        QTRY_COMPARE(top(), u"/layout"_s);
        QCOMPARE(m_server->lastRequest(u"POST"_s, u"app/verifyLogin"_s)->header("Authorization"),
                 QByteArray("Bearer k1"));
        QVERIFY(m_store->entries().contains(AuthStorage::isLoginKey));
    }

    void testModeToggle()
    {
        QPointer<AuthController> controller = start();
        QVERIFY(controller);
        controller->eneableTestMode();
        QVERIFY(m_session->isTestMode());
        controller->eneableTestMode();
        QVERIFY(!m_session->isTestMode());
        QVERIFY(toasted(AlertType::success, u"TestMode true"_s));
        QVERIFY(toasted(AlertType::success, u"TestMode false"_s));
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

ORVANE_TEST_MAIN(TstSignIn)
#include "tst_sign_in.moc"

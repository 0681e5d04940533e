#pragma once

// What the whole-program tests share: the demo's administrator signed in by a login this
// computer saved, the main window at the layout once the first sync is done, and the look-ups
// and records a step needs.
#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/data/api/base_api.h"
#include "app/helpers/auth_storage.h"
#include "app/helpers/syncing_overlay.h"
#include "app/main_window.h"
#include "app/routes/app_navigator.h"
#include "app/session/userstate_controller.h"
#include "app/shell/startup.h"
#include "e2e/demo_server_process.h"
#include "platform/memory_secure_store.h"
#include "support/toast_recorder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <QCoroTask>

#include <memory>

namespace e2e {

inline constexpr int signInWaitMs = 30'000;

// The demo's administrator as a login this computer saved, so that the program signs in by
// itself at start; empty when the demo refused the one-time password.
inline QString savedLoginOfTheAdministrator()
{
    const std::optional<DemoServerProcess::Login> login = DemoServerProcess::otpLogin();
    if (!login)
        return {};
    const QJsonArray sessions{
        QJsonObject{{QStringLiteral("authKey"), login->token},
                    {QStringLiteral("userId"), login->userId},
                    {QStringLiteral("userType"), QStringLiteral("orvane_user")},
                    {QStringLiteral("name"), QStringLiteral("Anil Kumar")},
                    {QStringLiteral("sessionName"), QStringLiteral("Malabar Fresh Mart")},
                    {QStringLiteral("locationName"), QString()},
                    {QStringLiteral("businessName"), QString()},
                    {QStringLiteral("businessId"), login->businessId},
                    {QStringLiteral("isDefault"), true}}};
    return QString::fromUtf8(QJsonDocument(sessions).toJson(QJsonDocument::Compact));
}

// The first visible W under `root`, of that object name when one is given.
template<typename W>
W *visibleIn(QWidget *root, const QString &name = {})
{
    if (!root)
        return nullptr;
    for (W *widget : root->findChildren<W *>()) {
        if (widget->isVisible() && (name.isEmpty() || widget->objectName() == name))
            return widget;
    }
    return nullptr;
}

// Where the program stands and what it said, for a failure's message.
inline QString trail(const MainWindow *window, const ToastRecorder *toasts)
{
    const AppNavigator *navigator = window ? window->navigator() : nullptr;
    return QStringLiteral("at ") +
           (navigator ? navigator->routes().join(QStringLiteral(" > ")) : QString()) +
           QStringLiteral("; messages: ") +
           (toasts ? toasts->texts().join(QStringLiteral(" | ")) : QString());
}

// Starts the program against the running demo with the administrator's saved login, 1366 × 768,
// and waits for the layout and the end of the first sync. Null, with `failure` said, when it
// does not get there.
inline std::unique_ptr<MainWindow> signedInWindow(DemoServerProcess &server, QString &failure)
{
    AppConfig config;
    config.baseUrl = server.baseUrl();
    config.apiKey = server.apiKey();
    AppConfig::setCurrent(config);
    const QString login = savedLoginOfTheAdministrator();
    if (login.isEmpty()) {
        failure = QStringLiteral("no login: ") + server.console();
        return nullptr;
    }
    ApiReq::setSessionAccessors({}, {});
    auto store = std::make_unique<MemorySecureStore>();
    store->setEntry(AuthStorage::authDataKey, login);
    store->setEntry(AuthStorage::isLoginKey, QStringLiteral("true"));
    UserstateController::registerPermanent(std::move(store));
    std::unique_ptr<MainWindow> window(QCoro::waitFor(runStartup()));
    if (!window) {
        failure = QStringLiteral("the start-up made no window");
        return nullptr;
    }
    window->resize(1366, 768);
    MainWindow *shown = window.get();
    if (!QTest::qWaitFor(
            [shown] { return shown->navigator()->currentRoute() == QStringLiteral("/layout"); },
            signInWaitMs)) {
        failure = trail(shown, nullptr) + QStringLiteral("; server: ") +
                  QString::fromUtf8(server.requestLog());
        return nullptr;
    }
    auto *overlay = window->findChild<SyncingOverlay *>();
    if (!QTest::qWaitFor([overlay] { return overlay && !overlay->isVisible(); }, 60'000)) {
        failure = QStringLiteral("the first sync did not end");
        return nullptr;
    }
    return window;
}

// Closes the program's window and the session it signed in, and stops the demo.
inline void signOut(std::unique_ptr<MainWindow> &window, DemoServerProcess &server)
{
    window.reset();
    if (auto *session = Container::find<UserstateController>()) {
        session->handleModulesActivation(true);
        session->handleRemoveAllControllers();
    }
    Container::remove<UserstateController>(QString(), true);
    server.stop();
}

// The window as a PNG in ORVANE_TEST_OUTPUT, when that is set.
inline void screenshot(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("ORVANE_TEST_OUTPUT");
    if (folder.isEmpty() || !window)
        return;
    QDir().mkpath(folder);
    window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace e2e

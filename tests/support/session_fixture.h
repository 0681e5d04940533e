#pragma once

// What a test of a signed-in screen or controller sets up first: the fake server with the
// configuration pointing at it, the session controller over a memory secure store, a theme and a
// toast recorder. Header only: the support library links no application code, and every test
// that includes this links the session already.

#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/session/session_state.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "platform/memory_secure_store.h"
#include "support/fake_server.h"
#include "support/toast_recorder.h"

#include <QStandardPaths>

#include <memory>

// A signed-in session's usual state; tests change what they need after SessionFixture::seed().
// Outside the fixture: a nested struct with member initialisers cannot be a default argument.
struct SessionSeed
{
    QString token = QStringLiteral("tok");
    QString businessId = QStringLiteral("b1");
    QString businessName = QStringLiteral("Shop b1");
    QString userId = QStringLiteral("u1");
    bool admin = true;
    QString yearId = QStringLiteral("fy1");
    QString yearName = QStringLiteral("2024-25");
};

class SessionFixture
{
public:
    using Seed = SessionSeed;

    SessionFixture() { QStandardPaths::setTestModeEnabled(true); }
    // Everything registered goes, the permanent session and theme too.
    ~SessionFixture() { Container::reset(); }
    SessionFixture(const SessionFixture &) = delete;
    SessionFixture &operator=(const SessionFixture &) = delete;

    // Starts the server (false when it cannot listen), points the configuration at it and
    // registers the session controller and the theme (built-in theme 1, "Purple Theme").
    bool start(bool dark = false)
    {
        if (!m_server->start())
            return false;
        AppConfig config;
        config.baseUrl = m_server->baseUrl();
        config.apiKey = QStringLiteral("key");
        AppConfig::setCurrent(config);
        auto store = std::make_unique<MemorySecureStore>();
        m_store = store.get();
        m_session = SessionState::registerPermanent(std::move(store));
        useTheme(1, dark);
        m_toasts.clear();
        return true;
    }

    // A signed-in session: token, business, user and financial year.
    void seed(const Seed &seed = {})
    {
        m_session->token = seed.token;
        BusinessModel business;
        business.id = seed.businessId;
        business.name = seed.businessName;
        m_session->business = business;
        UserModel user;
        user.id = seed.userId;
        user.admin = seed.admin;
        m_session->user = user;
        FinancialYearModel year;
        year.id = seed.yearId;
        year.name = seed.yearName;
        m_session->financialYear = year;
    }

    // Replaces the theme in force with built-in theme `index` in the given mode.
    static ThemeConfigController *useTheme(qsizetype index, bool dark)
    {
        Container::remove<ThemeConfigController>({}, true);
        return Container::put(new ThemeConfigController(themeList().at(index), dark),
                              {.tag = {}, .permanent = true});
    }

    // A user who is no administrator, with a role holding `permissions`.
    void signInAs(const QList<QString> &permissions)
    {
        UserModel user = m_session->user();
        user.admin = false;
        UserRoleModel role;
        role.permissions = permissions;
        user.role = role;
        m_session->user = user;
    }

    // The requests of METHOD to a path relative to /api/v1, in the order they came.
    QList<FakeServer::Request> requestsTo(const QString &method, const QString &path) const
    {
        QList<FakeServer::Request> found;
        for (const FakeServer::Request &r : m_server->requests())
            if (r.method == method && r.path == QStringLiteral("/api/v1/") + path)
                found.append(r);
        return found;
    }

    FakeServer &server() { return *m_server; }
    MemorySecureStore &store() { return *m_store; }
    SessionState &session() { return *m_session; }
    ToastRecorder &toasts() { return m_toasts; }

private:
    std::unique_ptr<FakeServer> m_server = std::make_unique<FakeServer>();
    MemorySecureStore *m_store = nullptr;
    SessionState *m_session = nullptr;
    ToastRecorder m_toasts;
};

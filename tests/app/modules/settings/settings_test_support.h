#pragma once

// What the settings screen's tests share: a signed-in session against the fake server with a
// preference file of its own, MPIN pads that answer as the test says, and the requests sent.

#include "app/core/container.h"
#include "app/data/json/codec.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/settings/controllers/settings_controller.h"
#include "app/modules/settings/views/settings_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "platform/json_preference_store.h"
#include "support/fake_server.h"
#include "support/session_fixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

// A business settings reply as the server sends it: the repair section the reader needs, and
// the sections given (JSON members without the braces, "" for none).
inline QByteArray businessSettingsReply(const QByteArray &sections = {})
{
    QByteArray data =
        R"({"repairModuleSettings":{"formFieldLines":{"additional":[],"general":[]},"features":{}})";
    if (!sections.isEmpty())
        data += ',' + sections;
    return R"({"success":true,"response":"Business Settings Updated","data":)" + data + "}}";
}

// The text part "data" and whether a file part `fileField` came, from a multipart body.
struct Multipart
{
    QByteArray data;
    bool hasFile = false;
    QByteArray file;
};

inline Multipart readMultipart(const QByteArray &body, const QByteArray &fileField = "theFile")
{
    Multipart parts;
    const QByteArray boundary = body.left(body.indexOf("\r\n"));
    qsizetype at = 0;
    while ((at = body.indexOf(boundary, at)) >= 0) {
        const qsizetype headEnd = body.indexOf("\r\n\r\n", at);
        if (headEnd < 0)
            break;
        const QByteArray head = body.mid(at, headEnd - at);
        const QByteArray separator = QByteArray("\r\n") + boundary;
        const qsizetype next = body.indexOf(separator, headEnd);
        const QByteArray content = body.mid(headEnd + 4, next - headEnd - 4);
        if (head.contains("name=\"data\""))
            parts.data = content;
        if (head.contains(QByteArray(QByteArray("name=\"") + fileField + "\""))) {
            parts.hasFile = true;
            parts.file = content;
        }
        at = next < 0 ? body.size() : next + 2;
    }
    return parts;
}

class SettingsSession
{
public:
    bool start()
    {
        padPasses = true;
        newMpin = QStringLiteral("1234");
        checks = creations = 0;
        lastClosable = false;
        m_fixture = std::make_unique<SessionFixture>();
        if (!m_fixture->start() || !m_dir.isValid())
            return false;
        m_fixture->seed();
        auto store = std::make_unique<JsonPreferenceStore>(prefsPath());
        store->load();
        SharedPref::useStore(std::move(store));
        // The pads answer for the user: a stored MPIN is entered right, a new one is 1234, unless
        // the test closes them.
        QObject::connect(&session(), &SessionState::mpinPromptRequested, &session(),
                         [this](const std::function<void(bool)> &answer, bool closable) {
                             ++checks;
                             lastClosable = closable;
                             answer(padPasses);
                         });
        QObject::connect(&session(), &SessionState::mpinCreationRequested, &session(),
                         [this](const std::function<void(std::optional<QString>)> &answer) {
                             ++creations;
                             answer(newMpin);
                         });
        m_fixture->toasts().clear();
        return true;
    }
    void stop()
    {
        SharedPref::close();
        m_fixture.reset();
    }

    void signInAs(const QList<QString> &permissions) { m_fixture->signInAs(permissions); }
    void lockWithMpin(const QString &mpin)
    {
        session().userSettings.update([&](UserSettingsModel &u) {
            u.security.isMPINEnabled = true;
            u.security.mpin = mpin;
        });
    }

    FakeServer &server() { return m_fixture->server(); }
    SessionState &session() { return m_fixture->session(); }
    ToastRecorder &toasts() { return m_fixture->toasts(); }

    QList<FakeServer::Request> requestsTo(const QString &method, const QString &path) const
    {
        return m_fixture->requestsTo(method, path);
    }
    QList<QByteArray> businessSaves() const
    {
        QList<QByteArray> bodies;
        for (const FakeServer::Request &r : requestsTo(
                 QStringLiteral("PATCH"), QStringLiteral("settings/business-settings/update")))
            bodies.append(r.body);
        return bodies;
    }

    QString prefsPath() const { return m_dir.filePath(QStringLiteral("preferences.json")); }
    // What the preference file on disk holds under `key`, read as plain JSON.
    QJsonValue storedPreference(const QString &key) const
    {
        QFile file(prefsPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object().value(key);
    }
    QString dir() const { return m_dir.path(); }

    bool padPasses = true;
    std::optional<QString> newMpin = QStringLiteral("1234");
    int checks = 0;
    int creations = 0;
    bool lastClosable = false;

private:
    std::unique_ptr<SessionFixture> m_fixture;
    QTemporaryDir m_dir;
};

// The program's page stack in a window of its own, for the settings page and the pages above it.
class SettingsWindow
{
public:
    bool show()
    {
        navigator = std::make_unique<AppNavigator>();
        AppPages::install(*navigator);
        navigator->show();
        return QTest::qWaitForWindowExposed(navigator.get());
    }
    void close()
    {
        navigator.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The settings page at `size` with the section of that title chosen by its tile: its page
    // beside the list, or the page a small window opens for it; null when it does not show.
    QWidget *section(const QString &title, QSize size = {1366, 768})
    {
        navigator->resize(size);
        PageStack::push(routes::settings);
        auto *view = navigator->findChild<SettingsView *>();
        if (!view || !QTest::qWaitFor(
                         [view] { return view->sections() && view->sections()->currentWidget(); }))
            return nullptr;
        QWidget *shown = view->sections()->currentWidget();
        const auto tap = [&title](const QList<SettingsDrawerTile *> &tiles) {
            for (SettingsDrawerTile *tile : tiles) {
                if (tile->text() == title)
                    QTest::mouseClick(tile, Qt::LeftButton);
            }
        };
        if (auto *large = qobject_cast<SettingsLargeViewView *>(shown)) {
            tap(large->tiles());
            return large->currentSection();
        }
        auto *small = qobject_cast<SettingsSmallViewView *>(shown);
        if (!small)
            return nullptr;
        tap(small->tiles());
        if (!QTest::qWaitFor([this] { return navigator->routes().size() == 2; }))
            return nullptr;
        return navigator->currentWidget();
    }

    std::unique_ptr<AppNavigator> navigator;
};

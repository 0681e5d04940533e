#pragma once

// What the day register's tests share: a signed-in session at location "L1" against the fake
// server, and the requests it received.

#include "app/core/container.h"
#include "app/data/models/location_model.h"
#include "app/session/day_register_store.h"
#include "app/session/session_state.h"
#include "support/fake_server.h"
#include "support/session_fixture.h"

#include <QList>
#include <QString>

#include <memory>

class DayRegisterSession
{
public:
    bool start()
    {
        m_fixture = std::make_unique<SessionFixture>();
        if (!m_fixture->start())
            return false;
        m_fixture->seed();
        LocationModel location;
        location.id = QStringLiteral("L1");
        m_fixture->session().selectedLocation = location;
        DayRegisterStore::instance()->reset();
        m_fixture->toasts().clear();
        return true;
    }
    void stop()
    {
        DayRegisterStore::instance()->reset();
        m_fixture.reset();
    }

    // A new sign-in after the session ended, in `businessId`, at location "L1" again.
    void signInAgain(const QString &businessId)
    {
        m_fixture->seed({.businessId = businessId});
        LocationModel location;
        location.id = QStringLiteral("L1");
        m_fixture->session().selectedLocation = location;
    }

    FakeServer &server() { return m_fixture->server(); }
    SessionState &session() { return m_fixture->session(); }
    ToastRecorder &toasts() { return m_fixture->toasts(); }

    // The requests of METHOD to a path relative to /api/v1.
    QList<FakeServer::Request> requestsTo(const QString &method, const QString &path) const
    {
        return m_fixture->requestsTo(method, path);
    }

    // A user who is no administrator, with a role holding `permissions`.
    void signInAs(const QList<QString> &permissions) { m_fixture->signInAs(permissions); }

private:
    std::unique_ptr<SessionFixture> m_fixture;
};

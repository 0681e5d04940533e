#include "app/helpers/auth_storage.h"

#include "app/data/json/codec.h"
#include "app/utils/log.h"
#include "app/widgets/snackbar.h"
#include "platform/secure_store.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The sign-in check uses the first default session; any further one is a leftover (of an
// interrupted sign-in of an older version, for example) and would make the choice arbitrary.
void keepOneDefault(QList<SessionModel> &sessions)
{
    bool seen = false;
    for (SessionModel &session : sessions) {
        if (!session.isDefault)
            continue;
        if (seen) {
            session.isDefault = false;
            writeLog(u"[WARNING] Saved logins held more than one default; the first one is kept"_s);
        }
        seen = true;
    }
}

} // namespace

AuthStorage::AuthStorage(std::unique_ptr<SecureStore> store, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
{
    Q_ASSERT(m_store);
}

AuthStorage::~AuthStorage() = default;

void AuthStorage::makeOnlyDefault(QList<SessionModel> &sessions, qsizetype index)
{
    for (qsizetype i = 0; i < sessions.size(); ++i)
        sessions[i].isDefault = (i == index);
}

void AuthStorage::reportStoreProblem(const QString &detail)
{
    // Only the store's own description goes to the log, never a stored value.
    writeLog(u"[ERROR] Secure store: "_s + detail);
    if (!m_held) {
        m_held = Held{m_lastKnown, m_lastKnownLogin};
        m_storeHeldLogins = !m_lastKnown.isEmpty() || m_lastKnownLogin;
    }
    if (m_problemReported)
        return;
    m_problemReported = true;
    writeLog(u"[WARNING] Secure store: logins are held in memory for this run"_s);
    snackbarV2(AlertType::warning,
               u"The system keyring cannot be used: this login will not be remembered after the "
               u"program closes"_s,
               6);
}

QCoro::Task<AuthStorage::Sessions> AuthStorage::readUnqueued()
{
    QPointer self(this);
    Sessions result;
    if (m_held) {
        result.sessions = m_held->sessions;
        result.status = result.sessions.isEmpty() ? ReadStatus::NothingStored : ReadStatus::Ok;
        co_return result;
    }
    const SecureStore::ReadResult stored = co_await m_store->read(authDataKey);
    if (!self)
        co_return result;
    switch (stored.status) {
    case SecureStore::Status::Unavailable:
        reportStoreProblem(u"saved logins could not be read ("_s + stored.error + u')');
        result.status = ReadStatus::Unavailable;
        co_return result;
    case SecureStore::Status::NotFound: result.status = ReadStatus::NothingStored; co_return result;
    case SecureStore::Status::Ok: break;
    }
    try {
        result.sessions = sessionModelsFromJson(stored.value.toStdString());
        result.status = ReadStatus::Ok;
        m_lastKnown = result.sessions;
    } catch (const codec::ReadError &error) {
        writeLog(u"[ERROR] Saved logins are unreadable: "_s + error.key() + u": "_s +
                 error.reason());
        result.status = ReadStatus::Unreadable;
    }
    co_return result;
}

QCoro::Task<AuthStorage::Sessions> AuthStorage::readSessions()
{
    QPointer self(this);
    // Queued behind pending changes, so a read never sees a list that is about to be replaced.
    SerialQueue::Turn turn = co_await m_queue.acquire();
    if (!self)
        co_return Sessions{};
    co_return co_await readUnqueued();
}

QCoro::Task<bool> AuthStorage::updateSessions(Change change)
{
    QPointer self(this);
    SerialQueue::Turn turn = co_await m_queue.acquire();
    if (!self)
        co_return false;
    Sessions current = co_await readUnqueued();
    if (!self)
        co_return false;
    // An unreadable list cannot be used by anyone; letting it block every later sign-in would
    // lock the user out of saving logins for good, so it is replaced.
    if (current.status == ReadStatus::Unreadable)
        writeLog(u"[WARNING] Unreadable saved logins are replaced by the new list"_s);

    // A store that gave out at the read leaves the run's held list to change.
    QList<SessionModel> sessions =
        current.status == ReadStatus::Unavailable ? m_held->sessions : std::move(current.sessions);
    change(sessions);
    keepOneDefault(sessions);

    if (!m_held) {
        const QString text = QString::fromStdString(sessionModelsToJson(sessions));
        const bool written = co_await m_store->write(authDataKey, text);
        if (!self)
            co_return false;
        if (written) {
            m_lastKnown = sessions;
            co_return true;
        }
        m_refusedChange = true;
        reportStoreProblem(u"saved logins could not be written; the stored list is kept"_s);
    }
    m_held->sessions = std::move(sessions);
    co_return true;
}

QCoro::Task<bool> AuthStorage::setLoginFlag()
{
    QPointer self(this);
    SerialQueue::Turn turn = co_await m_queue.acquire();
    if (!self)
        co_return false;
    if (!m_held) {
        const bool written = co_await m_store->write(isLoginKey, u"true"_s);
        if (!self)
            co_return false;
        if (written) {
            m_lastKnownLogin = true;
            co_return true;
        }
        m_refusedChange = true;
        reportStoreProblem(u"the login flag could not be written"_s);
    }
    m_held->isLogin = true;
    co_return true;
}

QCoro::Task<bool> AuthStorage::hasLoginFlag()
{
    QPointer self(this);
    SerialQueue::Turn turn = co_await m_queue.acquire();
    if (!self)
        co_return false;
    if (m_held)
        co_return m_held->isLogin;
    const SecureStore::ReadResult flag = co_await m_store->read(isLoginKey);
    if (!self)
        co_return false;
    if (flag.status == SecureStore::Status::Unavailable) {
        reportStoreProblem(u"the login flag could not be read ("_s + flag.error + u')');
        co_return m_held->isLogin;
    }
    // Only its presence counts.
    m_lastKnownLogin = flag.found();
    co_return flag.found();
}

QCoro::Task<bool> AuthStorage::clearLogin()
{
    QPointer self(this);
    SerialQueue::Turn turn = co_await m_queue.acquire();
    if (!self)
        co_return false;
    if (m_held) {
        m_held->isLogin = false;
        co_return true;
    }
    const bool keyRemoved = co_await m_store->remove(authKeyKey);
    if (!self)
        co_return false;
    const bool flagRemoved = co_await m_store->remove(isLoginKey);
    if (!self)
        co_return false;
    if (!keyRemoved || !flagRemoved) {
        m_refusedChange = true;
        reportStoreProblem(u"the login could not be cleared"_s);
        m_held->isLogin = false;
    } else {
        m_lastKnownLogin = false;
    }
    co_return keyRemoved &&flagRemoved;
}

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
    if (m_problemReported)
        return;
    m_problemReported = true;
    snackbarV2(AlertType::warning, u"Saved logins are off: the system keyring cannot be used"_s, 6);
}

QCoro::Task<AuthStorage::Sessions> AuthStorage::readUnqueued()
{
    QPointer self(this);
    const SecureStore::ReadResult stored = co_await m_store->read(authDataKey);
    Sessions result;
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
    if (!self || current.status == ReadStatus::Unavailable)
        co_return false;
    // An unreadable list cannot be used by anyone; letting it block every later sign-in would
    // lock the user out of saving logins for good, so it is replaced.
    if (current.status == ReadStatus::Unreadable)
        writeLog(u"[WARNING] Unreadable saved logins are replaced by the new list"_s);

    QList<SessionModel> sessions = std::move(current.sessions);
    change(sessions);
    keepOneDefault(sessions);

    const QString text = QString::fromStdString(sessionModelsToJson(sessions));
    const bool written = co_await m_store->write(authDataKey, text);
    if (!self)
        co_return written;
    if (!written)
        reportStoreProblem(u"saved logins could not be written; the previous list is kept"_s);
    co_return written;
}

QCoro::Task<bool> AuthStorage::setLoginFlag()
{
    QPointer self(this);
    SerialQueue::Turn turn = co_await m_queue.acquire();
    if (!self)
        co_return false;
    const bool written = co_await m_store->write(isLoginKey, u"true"_s);
    if (self && !written)
        reportStoreProblem(u"the login flag could not be written"_s);
    co_return written;
}

QCoro::Task<bool> AuthStorage::hasLoginFlag()
{
    QPointer self(this);
    SerialQueue::Turn turn = co_await m_queue.acquire();
    if (!self)
        co_return false;
    const SecureStore::ReadResult flag = co_await m_store->read(isLoginKey);
    if (self && flag.status == SecureStore::Status::Unavailable)
        reportStoreProblem(u"the login flag could not be read ("_s + flag.error + u')');
    // Only its presence counts.
    co_return flag.found();
}

QCoro::Task<bool> AuthStorage::clearLogin()
{
    QPointer self(this);
    SerialQueue::Turn turn = co_await m_queue.acquire();
    if (!self)
        co_return false;
    const bool keyRemoved = co_await m_store->remove(authKeyKey);
    if (!self)
        co_return false;
    const bool flagRemoved = co_await m_store->remove(isLoginKey);
    if (!self)
        co_return false;
    if (!keyRemoved || !flagRemoved)
        reportStoreProblem(u"the login could not be cleared"_s);
    co_return keyRemoved &&flagRemoved;
}

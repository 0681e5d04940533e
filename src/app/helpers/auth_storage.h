#pragma once

#include "app/data/models/session_model.h"
#include "app/helpers/serial_queue.h"
#include "platform/secure_store.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

// The saved logins of this computer in the operating system's secure store: the session list
// under "authData", the login flag "isLogin", and the old "authKey" entry, which is only ever
// deleted. Tokens live nowhere else on disk.
//
// Every change of the list is one read-change-write of the whole list, and the new list
// replaces the old one in a single write: there is no moment at which the old list is gone and
// the new one not yet stored, so a crash or a failed write keeps the previous list. Operations
// run strictly one after another, so two changes started together never lose each other.
//
// The keyring is where logins are remembered, not a condition of signing in: once the store
// cannot be reached or refuses a write (no keyring on the desktop, its unlock or "choose a
// password" prompt cancelled) the list and the login flag are held in memory for the rest of the
// run, the store is not asked again (each ask could bring the prompt back), and the user is told
// once that the login will not be remembered.
class AuthStorage : public QObject
{
    Q_OBJECT
public:
    static inline const QString authDataKey = QStringLiteral("authData");
    static inline const QString isLoginKey = QStringLiteral("isLogin");
    static inline const QString authKeyKey = QStringLiteral("authKey");

    enum class ReadStatus {
        Ok,
        NothingStored,
        Unreadable,  // the stored text is not a list of sessions
        Unavailable, // the store could not be reached
    };

    struct Sessions
    {
        ReadStatus status = ReadStatus::Unavailable;
        // Empty unless status is Ok.
        QList<SessionModel> sessions;
    };

    using Change = std::function<void(QList<SessionModel> &sessions)>;

    explicit AuthStorage(std::unique_ptr<SecureStore> store, QObject *parent = nullptr);
    ~AuthStorage() override;

    SecureStore *secureStore() const { return m_store.get(); }

    QCoro::Task<Sessions> readSessions();
    // Reads the stored list (empty when nothing or nothing readable is stored), applies
    // `change` and stores the result. False when the list could not be read from a reachable
    // store or the write failed; the stored list is then unchanged.
    // Pass a named function, never a lambda written inside the await expression: GCC 12
    // destroys such a temporary twice.
    QCoro::Task<bool> updateSessions(Change change);

    QCoro::Task<bool> setLoginFlag();
    QCoro::Task<bool> hasLoginFlag();
    // Deletes "authKey" and "isLogin"; true when neither is left.
    QCoro::Task<bool> clearLogin();

    // True once the store gave out and the logins are held for this run only.
    bool isHeldInMemory() const { return m_held.has_value(); }
    // True when the store answered but refused a change: it still holds an older list (with
    // keys the user may have asked to drop), so a logout cannot count as done.
    bool isStoreBehind() const { return m_held && m_refusedChange && m_storeHeldLogins; }

    // Makes the session at `index` the only default one.
    static void makeOnlyDefault(QList<SessionModel> &sessions, qsizetype index);

private:
    QCoro::Task<Sessions> readUnqueued();
    // Logs what failed, holds the logins in memory from here and tells the user once.
    void reportStoreProblem(const QString &detail);

    struct Held
    {
        QList<SessionModel> sessions;
        bool isLogin = false;
    };

    std::unique_ptr<SecureStore> m_store;
    std::optional<Held> m_held;
    // The list as last read or written: what the run starts from when the store gives out.
    QList<SessionModel> m_lastKnown;
    bool m_lastKnownLogin = false;
    bool m_refusedChange = false;
    // The store held logins or the login flag when it gave out.
    bool m_storeHeldLogins = false;
    SerialQueue m_queue;
    bool m_problemReported = false;
};

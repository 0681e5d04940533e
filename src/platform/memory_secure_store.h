#pragma once

#include "platform/secure_store.h"

#include <QList>
#include <QMap>
#include <QStringList>

// The secure-store double for tests of the units above the store (the session layer, the
// sign-in screens): entries live in memory, and a test can make the store unreachable or make
// chosen operations fail, for example the write that follows a successful delete.
//
// Every operation completes on a later turn of the event loop, as the keyring's do, so code
// that forgets to wait is caught here too. operations() records what was asked, in order.
class MemorySecureStore : public SecureStore
{
    Q_OBJECT
public:
    enum class Operation { Read, Write, Remove };

    using SecureStore::SecureStore;

    QCoro::Task<ReadResult> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;
    QCoro::Task<bool> isAvailable() override;

    // False: every operation (and the probe) reports an unreachable store.
    void setAvailable(bool available) { m_available = available; }
    // Makes operations of that kind fail as an unreachable store would, on one key or, with an
    // empty key, on every key. The first `succeedFirst` matching operations still succeed.
    // A failed write or remove leaves the entries as they were.
    void failOperation(Operation operation, const QString &key = {}, int succeedFirst = 0);
    void clearFailures() { m_failures.clear(); }

    // Direct access for arranging and checking a test; these are not recorded as operations.
    QMap<QString, QString> entries() const { return m_entries; }
    void setEntry(const QString &key, const QString &value) { m_entries.insert(key, value); }

    // "read:authData", "remove:authData", "write:authData"... in the order asked.
    QStringList operations() const { return m_operations; }
    void clearOperations() { m_operations.clear(); }

private:
    struct Failure
    {
        Operation operation;
        QString key;
        int succeedFirst = 0;
    };

    // Records the operation and tells whether it is to fail.
    bool begin(Operation operation, const QString &key);

    QMap<QString, QString> m_entries;
    QStringList m_operations;
    QList<Failure> m_failures;
    bool m_available = true;
};

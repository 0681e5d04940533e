#pragma once

#include "platform/secure_store.h"

namespace keyring {
struct Library;
}

// The secure store on the desktop's keyring through qtkeychain: the Secret Service (GNOME
// Keyring, KeePassXC...) or KWallet, whichever the desktop offers. Entries are filed under the
// service name, one entry per key. qtkeychain is a module opened at the first job
// (platform/keyring_library.h); without it every job fails as an unreachable keyring does.
class KeychainSecureStore : public SecureStore
{
    Q_OBJECT
public:
    static constexpr QStringView defaultService = u"Orvane";

    explicit KeychainSecureStore(QObject *parent = nullptr);
    // Tests use a service name of their own so that they never touch the user's real entries.
    explicit KeychainSecureStore(QString service, QObject *parent = nullptr);

    // Where the store finds the keyring's functions, asked at each job: the module's by default;
    // tests give one that answers null, as a missing module does.
    using LibrarySource = const keyring::Library *(*)();
    KeychainSecureStore(QString service, LibrarySource library, QObject *parent = nullptr);

    QString service() const { return m_service; }

    // Start-up holds the keyring until its window is on screen: the first job loads the Secret
    // Service client and its libraries and talks to the keyring over D-Bus, none of which the
    // first frame needs. Jobs asked for meanwhile wait and start at release().
    static void hold();
    static void release();

    QCoro::Task<ReadResult> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;
    QCoro::Task<bool> isAvailable() override;

private:
    QString m_service;
    LibrarySource m_library;
};

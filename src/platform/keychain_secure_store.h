#pragma once

#include "platform/secure_store.h"

// The secure store on the desktop's keyring through qtkeychain: the Secret Service (GNOME
// Keyring, KeePassXC...) or KWallet, whichever the desktop offers. Entries are filed under the
// service name, one entry per key.
class KeychainSecureStore : public SecureStore
{
    Q_OBJECT
public:
    static constexpr QStringView defaultService = u"Orvane";

    explicit KeychainSecureStore(QObject *parent = nullptr);
    // Tests use a service name of their own so that they never touch the user's real entries.
    explicit KeychainSecureStore(QString service, QObject *parent = nullptr);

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
};

#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A D-Bus message bus of the test's own, so a test can register services (a notification
// service double, say) without touching the desktop's session bus or another test's.
// The bus starts no services on demand: a name is owned only when a test registers it.
class PrivateDBus
{
public:
    PrivateDBus();
    ~PrivateDBus();
    PrivateDBus(const PrivateDBus &) = delete;
    PrivateDBus &operator=(const PrivateDBus &) = delete;

    // Starts dbus-daemon; false (see errorString()) when it cannot run.
    bool start();
    QString address() const { return m_address; }
    QString errorString() const { return m_error; }

    // A new connection to the bus, named uniquely; it is closed with the bus.
    QDBusConnection connect();

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QString m_error;
    QStringList m_connectionNames;
};

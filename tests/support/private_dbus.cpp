#include "support/private_dbus.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// A session-type bus that lets everyone talk to everyone and activates nothing.
QByteArray busConfig(const QString &socketDir)
{
    return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig>\n"
           "  <type>session</type>\n"
           "  <listen>unix:dir=" +
           socketDir.toUtf8() +
           "</listen>\n"
           "  <auth>EXTERNAL</auth>\n"
           "  <policy context=\"default\">\n"
           "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
           "    <allow eavesdrop=\"true\"/>\n"
           "    <allow own=\"*\"/>\n"
           "  </policy>\n"
           "</busconfig>\n";
}

} // namespace

PrivateDBus::PrivateDBus() = default;

PrivateDBus::~PrivateDBus()
{
    for (const QString &name : std::as_const(m_connectionNames))
        QDBusConnection::disconnectFromBus(name);
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000)) {
            m_daemon.kill();
            m_daemon.waitForFinished();
        }
    }
}

bool PrivateDBus::start()
{
    if (!m_dir.isValid()) {
        m_error = u"no temporary folder for the bus"_s;
        return false;
    }
    const QString configPath = m_dir.filePath(u"bus.conf"_s);
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly) || config.write(busConfig(m_dir.path())) < 0) {
        m_error = u"cannot write the bus configuration"_s;
        return false;
    }
    config.close();

    m_daemon.setProcessChannelMode(QProcess::SeparateChannels);
    m_daemon.start(u"dbus-daemon"_s,
                   {u"--config-file="_s + configPath, u"--nofork"_s, u"--print-address"_s});
    if (!m_daemon.waitForStarted()) {
        m_error = u"dbus-daemon cannot be started: "_s + m_daemon.errorString();
        return false;
    }
    // The daemon prints its address once it listens.
    while (!m_daemon.canReadLine()) {
        if (!m_daemon.waitForReadyRead(10000)) {
            m_error = u"dbus-daemon printed no address: "_s +
                      QString::fromLocal8Bit(m_daemon.readAllStandardError());
            return false;
        }
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    return !m_address.isEmpty();
}

QDBusConnection PrivateDBus::connect()
{
    const QString name = u"orvane-private-bus-"_s + QString::number(m_connectionNames.size()) +
                         u'-' + QString::number(quintptr(this), 16);
    m_connectionNames.append(name);
    return QDBusConnection::connectToBus(m_address, name);
}

#include "platform/linux_device_info.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QSysInfo>

namespace {

// The first line of a small system file, trimmed; empty when the file cannot be read.
QString firstLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readLine(4096)).trimmed();
}

} // namespace

LinuxDeviceInfo::LinuxDeviceInfo(Paths paths)
    : m_paths(std::move(paths))
{}

// /etc/machine-id is written once when the system is installed and survives reboots and
// network changes, which is what the server's device approval needs: the same computer must
// come back with the same id. Older systems without systemd keep it only in D-Bus's folder.
//
// machine-id(5) asks programs not to send the raw id over the network, since it identifies the
// computer to every party that sees it; it should be hashed with a key of the application's own.
// The key below is that application identity, not a secret: its only job is to make our value
// useless for matching the computer against other programs' values. It must never change, or
// every computer becomes a new device to the server and waits for approval again.
QString LinuxDeviceInfo::machineId() const
{
    for (const QString &path : m_paths.machineIdFiles) {
        const QString id = firstLine(path);
        if (!id.isEmpty())
            return applicationMachineId(id);
    }
    return {};
}

QString LinuxDeviceInfo::applicationMachineId(const QString &rawMachineId)
{
    static constexpr QByteArrayView applicationKey = "orvane-desktop-device-v1:6b1f0e3c9d2a4875";
    return QString::fromLatin1(QMessageAuthenticationCode::hash(rawMachineId.toUtf8(),
                                                                applicationKey.toByteArray(),
                                                                QCryptographicHash::Sha256)
                                   .toHex());
}

QString LinuxDeviceInfo::osVersion() const
{
    return QSysInfo::prettyProductName();
}

// The DMI name is missing in containers and on boards without firmware tables, and some
// firmware leaves it blank; the host name is the next best thing a user would recognise.
QString LinuxDeviceInfo::deviceModel() const
{
    QString product = firstLine(m_paths.productNameFile);
    if (!product.isEmpty())
        return product;
    return QSysInfo::machineHostName();
}

#include "platform/linux_device_info.h"

#include <QFile>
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
QString LinuxDeviceInfo::machineId() const
{
    for (const QString &path : m_paths.machineIdFiles) {
        const QString id = firstLine(path);
        if (!id.isEmpty())
            return id;
    }
    return {};
}

QString LinuxDeviceInfo::osVersion() const
{
    return QSysInfo::prettyProductName();
}

// The DMI name is missing in containers and on boards without firmware tables, and some
// firmware leaves it blank; the host name is the next best thing a user would recognise.
QString LinuxDeviceInfo::deviceModel() const
{
    const QString product = firstLine(m_paths.productNameFile);
    if (!product.isEmpty())
        return product;
    return QSysInfo::machineHostName();
}

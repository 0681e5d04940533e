#pragma once

#include "platform/device_info.h"

#include <QStringList>

// Device information on Linux: an application-specific identifier derived from the systemd/D-Bus
// machine id stands in for the Windows machine id, and the DMI product name for the model.
class LinuxDeviceInfo : public DeviceInfo
{
public:
    struct Paths
    {
        // Tried in order; the first readable, non-empty file gives the machine id.
        QStringList machineIdFiles{QStringLiteral("/etc/machine-id"),
                                   QStringLiteral("/var/lib/dbus/machine-id")};
        QString productNameFile = QStringLiteral("/sys/class/dmi/id/product_name");
    };

    LinuxDeviceInfo() = default;
    // Tests point the reads at files of their own.
    explicit LinuxDeviceInfo(Paths paths);

    // HMAC-SHA256 of the machine id under the application's key, 64 lower-case hex digits;
    // empty when the system has no machine id.
    QString machineId() const override;
    static QString applicationMachineId(const QString &rawMachineId);
    QString osVersion() const override;
    QString deviceModel() const override;

private:
    Paths m_paths;
};

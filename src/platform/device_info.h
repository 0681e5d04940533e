#pragma once

#include <QString>
#include <QStringView>

// The platform name the client reports when it signs in. The server's device approval knows
// only the Windows client's value, and a device reported under any other name cannot be
// approved, so every desktop build reports "windows". Keep it in this one place.
inline constexpr QStringView devicePlatform = u"windows";

// What the client tells the server about this computer when it signs in.
class DeviceInfo
{
public:
    virtual ~DeviceInfo() = default;

    // A stable identifier of this installation of the operating system; empty when the system
    // has none.
    virtual QString machineId() const = 0;
    // The operating system's name and version, for example "Debian GNU/Linux 12 (bookworm)".
    virtual QString osVersion() const = 0;
    // The computer's model as its firmware names it, or its host name when the firmware does not.
    virtual QString deviceModel() const = 0;
};

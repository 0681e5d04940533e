#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/user_model.h"

#include <QColor>

// A device from which someone of the business signs in. The server decides whether it may be
// used; an administrator approves, blocks or deletes it from the business page.
struct UserDeviceModel
{
    std::optional<QString> id; // "_id": the device actions address the device by it
    std::optional<QString> business;
    std::optional<QString> userId; // the person; the device list groups by it
    std::optional<UserModel> user;
    std::optional<HrmUserModel> hrmUser; // an employee of the human-resources portal
    std::optional<QString> status;       // the server's word for a device awaiting approval
    std::optional<bool> isWhitelisted;   // approved
    std::optional<bool> isBlacklisted;   // blocked
    std::optional<QString> os;
    std::optional<QString> deviceId; // carried only
    std::optional<DateTimeValue> dateRequestedAt;

    template<typename M = UserDeviceModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("business", &M::business),
                             field("userId", &M::userId), field("user", &M::user),
                             field("status", &M::status), field("isWhitelisted", &M::isWhitelisted),
                             field("isBlacklisted", &M::isBlacklisted), field("os", &M::os),
                             field("deviceId", &M::deviceId),
                             field("dateRequestedAt", &M::dateRequestedAt, codec::localDate),
                             field("hrmUser", &M::hrmUser));
    }
    CODEC_RECORD(UserDeviceModel);
};

QList<UserDeviceModel> userDeviceModelsFromJson(std::string_view text);

// The devices of one person: one card of the device list.
struct UserDevicesDataModel
{
    QString userId;
    QString userName;
    QString userKind; // "HRM" or "ERP"
    QList<UserDeviceModel> devices;

    bool operator==(const UserDevicesDataModel &) const = default;
};

// Cards in the order of each person's first device; a device without a user id gets a card of
// its own.
QList<UserDevicesDataModel> groupUserDevices(const QList<UserDeviceModel> &devices);

// What the flags make of a device. An absent flag is neither true nor false.
namespace device_state {

bool isApproved(const UserDeviceModel &device);
bool isBlocked(const UserDeviceModel &device);
bool isAwaitingApproval(const UserDeviceModel &device);

enum class Action { block, unblock, allow, remove };
// The actions offered for the device, in the order they are shown.
QList<Action> actionsFor(const UserDeviceModel &device, bool smallScreen);

// "Active", "Blocked", or the server's status ("N/A" without one).
QString statusLabel(const UserDeviceModel &device);
QColor statusColor(const UserDeviceModel &device);
// The pill behind the label: red for a blocked device, green otherwise, at alpha 26.
QColor statusFill(const UserDeviceModel &device);

// The device type as shown: the system in capitals, "N/A" without one.
QString typeLabel(const UserDeviceModel &device);
// "dd/MM/yyyy", "N/A" without a date.
QString loginDateLabel(const UserDeviceModel &device);

} // namespace device_state

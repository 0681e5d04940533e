#include "app/modules/subscription/models/user_device_model.h"

#include "app/data/json/codec.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;

QList<UserDevicesDataModel> groupUserDevices(const QList<UserDeviceModel> &devices)
{
    QList<UserDevicesDataModel> cards;
    for (const UserDeviceModel &device : devices) {
        UserDevicesDataModel *card = nullptr;
        if (device.userId) {
            for (UserDevicesDataModel &existing : cards) {
                if (existing.userId == *device.userId) {
                    card = &existing;
                    break;
                }
            }
        }
        if (card) {
            card->devices.append(device);
            continue;
        }
        UserDevicesDataModel fresh;
        fresh.userId = device.userId.value_or(QString());
        if (device.user && device.user->name)
            fresh.userName = *device.user->name;
        else if (device.hrmUser)
            fresh.userName = device.hrmUser->firstName.value_or(QString()) + u' ' +
                             device.hrmUser->lastName.value_or(QString());
        fresh.userKind = device.hrmUser ? u"HRM"_s : u"ERP"_s;
        fresh.devices.append(device);
        cards.append(std::move(fresh));
    }
    return cards;
}

namespace device_state {

bool isApproved(const UserDeviceModel &device)
{
    return device.isWhitelisted == true;
}

bool isBlocked(const UserDeviceModel &device)
{
    return device.isBlacklisted == true && device.isWhitelisted == false;
}

bool isAwaitingApproval(const UserDeviceModel &device)
{
    return device.isBlacklisted == false && device.isWhitelisted == false;
}

QList<Action> actionsFor(const UserDeviceModel &device, bool smallScreen)
{
    const bool approvedOnly = device.isBlacklisted == false && device.isWhitelisted == true;
    if (approvedOnly)
        return smallScreen ? QList<Action>{Action::block}
                           : QList<Action>{Action::block, Action::remove};
    if (isBlocked(device))
        return {Action::unblock, Action::remove};
    if (isAwaitingApproval(device))
        return smallScreen ? QList<Action>{Action::allow}
                           : QList<Action>{Action::allow, Action::remove};
    return smallScreen ? QList<Action>{} : QList<Action>{Action::remove};
}

QString statusLabel(const UserDeviceModel &device)
{
    if (device.isWhitelisted == true)
        return u"Active"_s;
    if (device.isBlacklisted == true)
        return u"Blocked"_s;
    return device.status.value_or(u"N/A"_s);
}

QColor statusColor(const UserDeviceModel &device)
{
    if (device.isWhitelisted != true && device.isBlacklisted == true)
        return ThemeHelper::roles().danger;
    return ThemeHelper::roles().success;
}

QColor statusFill(const UserDeviceModel &device)
{
    QColor fill =
        device.isBlacklisted == true ? ThemeHelper::roles().danger : ThemeHelper::roles().success;
    fill.setAlpha(26);
    return fill;
}

QString typeLabel(const UserDeviceModel &device)
{
    return device.os ? device.os->toUpper() : u"N/A"_s;
}

QString loginDateLabel(const UserDeviceModel &device)
{
    if (!device.dateRequestedAt || !device.dateRequestedAt->isValid())
        return u"N/A"_s;
    return formatting::date(device.dateRequestedAt->dateTime(), u"dd/MM/yyyy");
}

} // namespace device_state

CODEC_RECORD_DEFINE(UserDeviceModel);

QList<UserDeviceModel> userDeviceModelsFromJson(std::string_view text)
{
    return codec::listFromJson<UserDeviceModel>(text);
}

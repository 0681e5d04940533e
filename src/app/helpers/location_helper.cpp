#include "app/helpers/location_helper.h"

#include "app/core/container.h"
#include "app/core/event_hub.h"
#include "app/session/session_events.h"
#include "app/session/session_state.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QList<LocationModel> &sessionLocations()
{
    static const QList<LocationModel> none;
    const auto *session = SessionState::instance();
    return session ? session->locations() : none;
}

} // namespace

QString getLocationNameFromId(const QString &id)
{
    const std::optional<LocationModel> location = getLocationFromId(id);
    return location && location->name ? *location->name : u"N/A"_s;
}

std::optional<LocationModel> getLocationFromId(const QString &id)
{
    const QList<LocationModel> &locations = sessionLocations();
    const auto it = std::find_if(locations.cbegin(), locations.cend(),
                                 [&](const LocationModel &l) { return l.id == id; });
    if (it == locations.cend())
        return std::nullopt;
    return *it;
}

QList<LocationModel> getUserInventoryLocations()
{
    const auto *session = SessionState::instance();
    if (!session)
        return {};
    const UserModel &user = session->user();
    if (user.admin.value_or(false))
        return session->locations();
    QList<LocationModel> visible;
    if (!user.role)
        return visible;
    for (const QString &id : user.role->inventoryAccessLocations) {
        if (std::optional<LocationModel> location = getLocationFromId(id))
            visible.append(std::move(*location));
    }
    return visible;
}

void switchLocationHelper(const LocationModel &location)
{
    auto *session = SessionState::instance();
    if (!session)
        return;
    // Announced even when the same location is chosen again, so every view refreshes.
    session->selectedLocation.update([&](LocationModel &current) { current = location; });
    EventHub::publish(LocationSwitchedEvent{location});
}

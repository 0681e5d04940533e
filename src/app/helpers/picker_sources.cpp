#include "app/helpers/picker_sources.h"

#include "app/session/session_state.h"

#include <algorithm>

QList<UserModel> UserListSource::activeUsers() const
{
    const SessionState *session = SessionState::instance();
    const std::optional<QString> here =
        session ? session->selectedLocation().id : std::optional<QString>();
    QList<UserModel> active;
    for (const UserModel &user : userList().get()) {
        if (user.isBlocked.value_or(true))
            continue;
        const QList<LocationModel> places = user.locations.value_or(QList<LocationModel>{});
        const bool assigned =
            here && std::any_of(places.cbegin(), places.cend(),
                                [&](const LocationModel &l) { return l.id == here; });
        if (user.admin.value_or(false) || assigned)
            active.append(user);
    }
    return active;
}

QList<UserModel> UserListSource::serviceStaff() const
{
    QList<UserModel> staff = activeUsers();
    staff.removeIf([](const UserModel &u) { return !u.isServiceStaff.value_or(false); });
    return staff;
}

QList<UserModel> UserListSource::serviceAdvisors() const
{
    QList<UserModel> advisors = activeUsers();
    advisors.removeIf([](const UserModel &u) { return !u.isServiceAdvisor.value_or(false); });
    return advisors;
}

std::optional<QString> UserListSource::userName(const QString &id) const
{
    const QList<UserModel> &users = userList().get();
    const auto it = std::find_if(users.cbegin(), users.cend(),
                                 [&](const UserModel &user) { return user.id == id; });
    if (it == users.cend())
        return std::nullopt;
    return it->name;
}

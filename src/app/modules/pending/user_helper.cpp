#include "app/modules/pending/user_helper.h"

#include "app/core/container.h"
#include "app/modules/pending/users_controller.h"
#include "app/session/session_state.h"

#include <algorithm>

std::optional<QString> getUserNameFromId(const QString &id)
{
    const auto *controller = Container::find<UsersController>();
    if (!controller)
        return std::nullopt;
    const QList<UserModel> &users = controller->users();
    const auto it = std::find_if(users.cbegin(), users.cend(),
                                 [&](const UserModel &user) { return user.id == id; });
    if (it == users.cend())
        return std::nullopt;
    return it->name;
}

QList<UserModel> UsersController::activeUsers() const
{
    const SessionState *session = SessionState::instance();
    const std::optional<QString> here =
        session ? session->selectedLocation().id : std::optional<QString>();
    QList<UserModel> active;
    for (const UserModel &user : users()) {
        if (user.isBlocked != false)
            continue;
        const QList<LocationModel> places = user.locations.value_or(QList<LocationModel>{});
        const bool worksHere =
            here && std::any_of(places.cbegin(), places.cend(),
                                [&](const LocationModel &place) { return place.id == here; });
        if (worksHere || user.admin.value_or(false))
            active.append(user);
    }
    return active;
}

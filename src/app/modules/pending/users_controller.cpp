#include "app/modules/pending/users_controller.h"

#include "app/session/session_state.h"

#include <algorithm>

QList<UserModel> UsersController::activeUsers() const
{
    const SessionState *session = SessionState::instance();
    const std::optional<QString> here =
        session ? session->selectedLocation().id : std::optional<QString>();
    QList<UserModel> active;
    for (const UserModel &user : users.get()) {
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

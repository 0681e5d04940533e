#include "app/modules/pending/user_helper.h"

#include "app/core/container.h"
#include "app/modules/pending/users_controller.h"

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

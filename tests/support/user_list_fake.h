#pragma once

// The business's users as a test sets them, for the staff pickers and the user lookups, which
// reach the list through UserListSource.

#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"

#include <memory>

namespace user_list {

class FakeUsers : public UserListSource
{
public:
    RxList<UserModel> users;

    const RxList<UserModel> &userList() const override { return users; }
    void assign(QList<UserModel> list) { users.assign(std::move(list)); }
};

// Installs `fake` as the business's users for the life of the returned guard.
inline std::shared_ptr<void> provideUsers(FakeUsers *fake)
{
    provided::provide<UserListSource>([fake] { return fake; });
    return std::shared_ptr<void>(nullptr, [](void *) { provided::provide<UserListSource>({}); });
}

} // namespace user_list

#pragma once

// Stand-in for the long-lived users controller until the users feature lands; that feature
// replaces this file with its own controller, providing the same interfaces. Only what the user
// lookups read is here: the observable list of the business's users, offered as
// UserListSource. The real controller loads it from the server when it is created; the stand-in
// starts empty.

#include "app/core/rx.h"
#include "app/data/models/user_model.h"
#include "app/helpers/picker_sources.h"

#include <QObject>

class UsersController
    : public QObject
    , public UserListSource
{
    Q_OBJECT
public:
    using QObject::QObject;

    RxList<UserModel> users;
    const RxList<UserModel> &userList() const override { return users; }
};

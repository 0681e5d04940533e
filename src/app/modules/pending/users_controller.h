#pragma once

// Stand-in for the long-lived users controller until the users feature lands; that feature
// replaces this file with its own controller of the same name. Only what the user lookups read
// is here: the observable list of the business's users. The real controller loads it from the
// server when it is created; the stand-in starts empty.

#include "app/core/rx.h"
#include "app/data/models/user_model.h"

#include <QObject>

class UsersController : public QObject
{
    Q_OBJECT
public:
    // Its name in the screens' descriptions and the controller registry.
    static constexpr QStringView kindName = u"UsersController";
    using QObject::QObject;

    RxList<UserModel> users;

    // The users a staff picker offers: not blocked (a user without the flag counts as blocked)
    // and either an administrator or assigned to the session's selected location, in list
    // order.
    QList<UserModel> activeUsers() const;
};

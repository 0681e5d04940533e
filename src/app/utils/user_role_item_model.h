#pragma once

#include <QList>
#include <QString>

// One permission of the catalogue: the name a role stores and the checks compare (exactly,
// case and spaces included), what it allows, and the area heading the role editor lists it
// under.
class UserRoleItemModel
{
public:
    QString name;
    QString description;
    QString group;

    friend bool operator==(const UserRoleItemModel &, const UserRoleItemModel &) = default;
};

// Every permission name, grouped by area; each group's entries lie together, and the role
// editor shows the groups in order of first appearance.
const QList<UserRoleItemModel> &permissionsList();

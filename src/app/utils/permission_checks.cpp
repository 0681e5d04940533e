#include "app/utils/permission_checks.h"

#include <algorithm>

using namespace Qt::StringLiterals;

bool checkPermissions(const std::optional<PermissionHolder> &user, const QList<QString> &names)
{
    if (!user)
        return false;
    if (user->isAdmin)
        return true;
    if (!user->rolePermissions)
        return false;
    const QList<QString> &held = *user->rolePermissions;
    return std::any_of(names.cbegin(), names.cend(),
                       [&](const QString &name) { return held.contains(name); });
}

bool checkOrderEditingPermission(const std::optional<PermissionHolder> &user,
                                 const QString &addedBy, const QString &serviceStaff)
{
    if (!user)
        return false;
    if (user->isAdmin)
        return true;
    if (!user->rolePermissions)
        return false;
    const QList<QString> &held = *user->rolePermissions;
    if (held.contains(u"View All Orders"_s))
        return true;
    if (!held.contains(u"View Own Orders"_s))
        return false;
    // A missing id arrives as the empty text; it must not make a user without an id the owner
    // of every order that has no adder or no staff.
    const QString self = user->userId.value_or(QString());
    return !self.isEmpty() && (self == addedBy || self == serviceStaff);
}

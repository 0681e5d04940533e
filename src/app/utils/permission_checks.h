#pragma once

// The access rules, kept apart from the session controller so that they are plain functions
// of what they read. UserstateController.handlePermissionCheck and
// PermissionHelper.orderEditingPermissionHandler pass the signed-in user (std::nullopt when
// nobody is signed in) and return the answer unchanged.

#include <QList>
#include <QString>

#include <optional>

// What the rules need of the signed-in user.
struct PermissionHolder
{
    std::optional<QString> userId;
    // The user's `admin` flag is true: every test passes, whatever the role says.
    bool isAdmin = false;
    // The role's permission names; absent when the user has no role. The user's own
    // `permissions` list takes no part in the tests.
    std::optional<QList<QString>> rolePermissions;
};

// True for an administrator, else when the role holds at least one of `names` (exact match).
bool checkPermissions(const std::optional<PermissionHolder> &user, const QList<QString> &names);

// Whether an order may be shown and opened: administrators and holders of "View All Orders"
// see every order; holders of "View Own Orders" see those they added or serve. `addedBy` and
// `serviceStaff` are user ids, the empty text when the order has none.
bool checkOrderEditingPermission(const std::optional<PermissionHolder> &user,
                                 const QString &addedBy, const QString &serviceStaff);

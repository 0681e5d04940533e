#pragma once

#include <QList>
#include <QString>

#include <boost/json/object.hpp>

#include <optional>
#include <string_view>

// A role: what its users may do and see.
struct UserRoleModel
{
    std::optional<QString> description;
    std::optional<QString> name;
    // Names from the permission catalogue granted by the role.
    QList<QString> permissions;
    // Locations whose inventory the role may see.
    QList<QString> inventoryAccessLocations;
    std::optional<QString> id;
    QList<QString> voucherSeries;

    static UserRoleModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;

    bool operator==(const UserRoleModel &) const = default;
};

// Reads a list of roles, despite the singular name.
QList<UserRoleModel> userRoleModelFromJson(std::string_view text);

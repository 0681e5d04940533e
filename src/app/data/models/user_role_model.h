#pragma once

#include "app/data/json/codec.h"

// A role: what its users may do and see. The lists are never null after reading: a role sent
// with "permissions": null grants nothing, which the permission tests must see as an empty
// list rather than a missing one.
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

    template<typename M = UserRoleModel>
    static constexpr auto fields()
    {
        using codec::field;
        constexpr auto list = codec::emptyWhenAbsent;
        return codec::fields(field("_id", &M::id), field("description", &M::description),
                             field("name", &M::name), field("permissions", &M::permissions, list),
                             field("inventoryAccessLocations", &M::inventoryAccessLocations, list),
                             field("voucherSeries", &M::voucherSeries, list));
    }
    CODEC_RECORD(UserRoleModel);
};

// Reads a list of roles, despite the singular name.
QList<UserRoleModel> userRoleModelFromJson(std::string_view text);

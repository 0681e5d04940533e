#include "app/data/models/user_role_model.h"

#include "app/data/json/codec.h"

// The lists are never null after reading: a role sent with "permissions": null grants nothing,
// which the permission tests must see as an empty list rather than a missing one.
UserRoleModel UserRoleModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    UserRoleModel m;
    m.description = r.text("description");
    m.name = r.text("name");
    m.permissions = r.textList("permissions").value_or(QList<QString>{});
    m.inventoryAccessLocations = r.textList("inventoryAccessLocations").value_or(QList<QString>{});
    m.id = r.text("_id");
    m.voucherSeries = r.textList("voucherSeries").value_or(QList<QString>{});
    return m;
}

boost::json::object UserRoleModel::toJson() const
{
    codec::Writer w;
    w.add("_id", id)
        .add("description", description)
        .add("name", name)
        .add("permissions", std::optional(permissions))
        .add("inventoryAccessLocations", std::optional(inventoryAccessLocations))
        .add("voucherSeries", std::optional(voucherSeries));
    return w.take();
}

QList<UserRoleModel> userRoleModelFromJson(std::string_view text)
{
    return codec::listFromJson<UserRoleModel>(text);
}

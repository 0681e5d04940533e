#include "app/data/models/user_model.h"

#include "app/data/json/codec.h"

// "password" is deliberately not read: a reply never carries one the client should hold.
// "dpImage" may arrive as the bare id of the file, which gives no picture.
UserModel UserModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    UserModel m;
    m.balance = r.whole("balance");
    m.id = r.text("_id");
    m.userName = r.text("userName");
    m.userHashKey = r.text("userHashKey");
    m.locations = r.list<LocationModel>("locations");
    m.level = r.whole("level");
    m.admin = r.flag("admin");
    m.name = r.text("name");
    m.isBlocked = r.flag("isBlocked");
    m.isServiceStaff = r.flag("isServiceStaff");
    m.isServiceAdvisor = r.flag("isServiceAdvisor");
    m.isLoginAllowed = r.flag("isLoginAllowed");
    m.phone = r.whole("phone");
    m.mailId = r.text("mailId");
    m.salary = r.decimal("salary");
    m.shift = r.asIs("shift");
    m.createdAt = r.date("createdAt");
    m.updatedAt = r.date("updatedAt");
    m.business = r.text("business");
    m.role = r.record<UserRoleModel>("role");
    m.dpImage = r.recordOrId<MediaModel>("dpImage");
    m.isProfileCompleted = r.flag("isProfileCompleted");
    m.permissions = r.textList("permissions").value_or(QList<QString>{});
    return m;
}

boost::json::object UserModel::toJson() const
{
    codec::Writer w;
    w.add("balance", balance)
        .add("password", password)
        .add("_id", id)
        .add("isProfileCompleted", isProfileCompleted)
        .add("userName", userName)
        .add("userHashKey", userHashKey)
        .add("locations", locations)
        .add("level", level)
        .add("admin", admin)
        .add("name", name)
        .add("role", role)
        .add("isBlocked", isBlocked)
        .add("isServiceStaff", isServiceStaff)
        .add("isLoginAllowed", isLoginAllowed)
        .add("phone", phone)
        .add("mailId", mailId)
        .add("salary", salary)
        .add("shift", shift)
        .add("createdAt", createdAt)
        .add("updatedAt", updatedAt)
        .add("business", business)
        .add("isServiceAdvisor", isServiceAdvisor)
        .add("dpImage", dpImage)
        .add("permissions", std::optional(permissions));
    return w.take();
}

QList<UserModel> userModelsFromJson(std::string_view text)
{
    return codec::listFromJson<UserModel>(text);
}

std::string userModelToJson(const UserModel &user)
{
    return codec::encode(user.toJson());
}

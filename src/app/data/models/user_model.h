#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/location_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/user_role_model.h"

// A user of the business.
struct UserModel
{
    std::optional<qint64> balance; // carried only
    std::optional<QString> id;
    std::optional<QString> userName; // login name
    std::optional<QString> userHashKey;
    std::optional<QList<LocationModel>> locations; // where the user works
    std::optional<qint64> level;                   // carried only
    // Administrators pass every permission test.
    std::optional<bool> admin;
    std::optional<QString> name; // display name
    std::optional<bool> isBlocked;
    // The point-of-sale screen makes such a signed-in user the staff of a new order.
    std::optional<bool> isServiceStaff;
    std::optional<bool> isServiceAdvisor;
    std::optional<bool> isLoginAllowed;
    std::optional<qint64> phone;
    std::optional<QString> mailId;
    std::optional<double> salary;            // carried only
    std::optional<boost::json::value> shift; // carried only, held as received
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;
    std::optional<QString> business;
    // Sent only when a new business is registered; never taken from a reply, which never
    // carries one the client should hold.
    std::optional<QString> password;
    std::optional<UserRoleModel> role;
    // Profile picture; the bare id of the file gives no picture.
    std::optional<MediaModel> dpImage;
    // Without it, and without a business, sign-in leads to business registration.
    std::optional<bool> isProfileCompleted;
    // Carried with the user; permission tests use the role's list instead.
    QList<QString> permissions;

    template<typename M = UserModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("balance", &M::balance), field("password", &M::password, codec::writeOnly),
            field("_id", &M::id), field("isProfileCompleted", &M::isProfileCompleted),
            field("userName", &M::userName), field("userHashKey", &M::userHashKey),
            field("locations", &M::locations), field("level", &M::level), field("admin", &M::admin),
            field("name", &M::name), field("role", &M::role), field("isBlocked", &M::isBlocked),
            field("isServiceStaff", &M::isServiceStaff),
            field("isLoginAllowed", &M::isLoginAllowed), field("phone", &M::phone),
            field("mailId", &M::mailId), field("salary", &M::salary), field("shift", &M::shift),
            field("createdAt", &M::createdAt), field("updatedAt", &M::updatedAt),
            field("business", &M::business), field("isServiceAdvisor", &M::isServiceAdvisor),
            field("dpImage", &M::dpImage, codec::recordOrId),
            field("permissions", &M::permissions, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(UserModel);
};

QList<UserModel> userModelsFromJson(std::string_view text);

std::string userModelToJson(const UserModel &user);

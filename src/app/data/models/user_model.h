#pragma once

#include "app/data/json/date_time_value.h"
#include "app/data/models/location_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/user_role_model.h"

#include <QList>
#include <QString>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>
#include <string>
#include <string_view>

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
    // Sent only when a new business is registered; never taken from a reply.
    std::optional<QString> password;
    std::optional<UserRoleModel> role;
    std::optional<MediaModel> dpImage; // profile picture
    // Without it, and without a business, sign-in leads to business registration.
    std::optional<bool> isProfileCompleted;
    // Carried with the user; permission tests use the role's list instead.
    QList<QString> permissions;

    static UserModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;

    bool operator==(const UserModel &) const = default;
};

QList<UserModel> userModelsFromJson(std::string_view text);
std::string userModelToJson(const UserModel &user);

#pragma once

#include <QList>
#include <QString>

#include <boost/json/object.hpp>

#include <optional>
#include <string>
#include <string_view>

// One saved login on this computer. The list of them is kept as JSON text in the secure
// store, so that a user can come back to any of them without a new one-time password.
struct SessionModel
{
    QString userId; // the user's "_id"; empty when the server sent none
    // "orvane_user" or "orvane_hrm_user"; anything else counts as an expired login.
    std::optional<QString> userType;
    QString name; // the label under the session name
    std::optional<QString> sessionName;
    QString locationName; // left empty by every writer of the list
    QString businessName; // left empty by every writer of the list
    // The business to open at sign-in; follows the business switch.
    std::optional<QString> businessId;
    // The login's token; empty and "0" both mean the login must be made again.
    QString authKey;
    // The session the sign-in check uses; at most one after any sign-in step.
    bool isDefault = false;

    static SessionModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;

    bool operator==(const SessionModel &) const = default;
};

QList<SessionModel> sessionModelsFromJson(std::string_view text);
std::string sessionModelsToJson(const QList<SessionModel> &sessions);

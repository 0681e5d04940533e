#pragma once

#include "app/data/json/codec.h"

// One saved login on this computer. The list of them is kept as JSON text in the secure
// store, so that a user can come back to any of them without a new one-time password. Every
// key this system always writes is required, so a damaged entry fails the whole list rather
// than yielding a login with holes in it.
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

    template<typename M = SessionModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("userId", &M::userId), field("userType", &M::userType), field("name", &M::name),
            field("sessionName", &M::sessionName), field("locationName", &M::locationName),
            field("businessName", &M::businessName), field("authKey", &M::authKey),
            field("isDefault", &M::isDefault), field("businessId", &M::businessId));
    }
    CODEC_RECORD(SessionModel);
};

QList<SessionModel> sessionModelsFromJson(std::string_view text);

std::string sessionModelsToJson(const QList<SessionModel> &sessions);

#include "app/data/models/session_model.h"

#include "app/data/json/codec.h"

// Every key this system always writes is required, so a damaged entry fails the whole list
// rather than yielding a login with holes in it.
SessionModel SessionModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    SessionModel m;
    m.userId = r.requiredText("userId");
    m.userType = r.text("userType");
    m.name = r.requiredText("name");
    m.sessionName = r.text("sessionName");
    m.locationName = r.requiredText("locationName");
    m.businessName = r.requiredText("businessName");
    m.businessId = r.text("businessId");
    m.authKey = r.requiredText("authKey");
    m.isDefault = r.requiredFlag("isDefault");
    return m;
}

boost::json::object SessionModel::toJson() const
{
    codec::Writer w;
    w.add("userId", userId)
        .add("userType", userType)
        .add("name", name)
        .add("sessionName", sessionName)
        .add("locationName", locationName)
        .add("businessName", businessName)
        .add("authKey", authKey)
        .add("isDefault", std::optional(isDefault))
        .add("businessId", businessId);
    return w.take();
}

QList<SessionModel> sessionModelsFromJson(std::string_view text)
{
    return codec::listFromJson<SessionModel>(text);
}

std::string sessionModelsToJson(const QList<SessionModel> &sessions)
{
    return codec::listToJson(sessions);
}

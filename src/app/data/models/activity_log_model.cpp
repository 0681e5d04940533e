#include "app/data/models/activity_log_model.h"

#include "app/data/json/codec.h"

// The log is read by people in the business's own time zone, so its instants are held as local
// time whatever zone the server wrote them in.
ActivityLogModel ActivityLogModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    ActivityLogModel m;
    m.id = r.text("_id");
    m.business = r.text("business");
    m.date = r.localDate("date");
    m.description = r.text("description");
    m.refType = r.text("refType");
    m.refId = r.text("refId");
    m.oldAmount = r.decimal("oldAmount");
    m.newAmount = r.decimal("newAmount");
    m.addedBy = r.record<UserModel>("addedBy");
    m.createdAt = r.localDate("createdAt");
    m.updatedAt = r.localDate("updatedAt");
    return m;
}

boost::json::object ActivityLogModel::toJson() const
{
    codec::Writer w;
    w.add("_id", id)
        .add("business", business)
        .add("date", date)
        .add("description", description)
        .add("refType", refType)
        .add("refId", refId)
        .add("oldAmount", oldAmount)
        .add("newAmount", newAmount)
        .add("addedBy", addedBy)
        .add("createdAt", createdAt)
        .add("updatedAt", updatedAt);
    return w.take();
}

QList<ActivityLogModel> activityLogModelsFromJson(std::string_view text)
{
    return codec::listFromJson<ActivityLogModel>(text);
}

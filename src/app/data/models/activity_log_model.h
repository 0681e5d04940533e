#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/user_model.h"

// One entry of the business's activity log: what was done to which record, the amounts before
// and after, who did it and when. The log is read by people in the business's own time zone,
// so its instants are held as local time whatever zone the server wrote them in.
struct ActivityLogModel
{
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<DateTimeValue> date;
    std::optional<QString> description;
    std::optional<QString> refType; // kind of the changed record
    std::optional<QString> refId;   // the changed record
    std::optional<double> oldAmount;
    std::optional<double> newAmount;
    std::optional<UserModel> addedBy;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;

    template<typename M = ActivityLogModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("business", &M::business),
                             field("date", &M::date, codec::localDate),
                             field("description", &M::description), field("refType", &M::refType),
                             field("refId", &M::refId), field("oldAmount", &M::oldAmount),
                             field("newAmount", &M::newAmount), field("addedBy", &M::addedBy),
                             field("createdAt", &M::createdAt, codec::localDate),
                             field("updatedAt", &M::updatedAt, codec::localDate));
    }
    CODEC_RECORD(ActivityLogModel);
};

QList<ActivityLogModel> activityLogModelsFromJson(std::string_view text);

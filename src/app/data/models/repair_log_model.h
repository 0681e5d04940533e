#pragma once

// One history entry of a job sheet, a CRM lead or a CRM contact. It belongs with the job sheet
// but has a file of its own, since the lead and the contact nest it without the job sheet.

#include "app/data/json/codec.h"
#include "app/data/models/media_model.h"
#include "app/data/models/user_model.h"

namespace repair_log_model {

// One field change inside an entry; the client only carries the server's changes.
struct Change
{
    std::optional<QString> fieldName;
    std::optional<QString> oldValue;
    std::optional<QString> newValue;
    std::optional<QString> type;
    std::optional<bool> isObjectId; // the field holds a record id: see oldRefId / newRefId
    std::optional<QString> oldRefId;
    std::optional<QString> newRefId;

    template<typename M = Change>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("fieldName", &M::fieldName), field("oldValue", &M::oldValue),
                             field("newValue", &M::newValue), field("type", &M::type),
                             field("isObjectId", &M::isObjectId), field("oldRefId", &M::oldRefId),
                             field("newRefId", &M::newRefId));
    }
    CODEC_RECORD(Change);
};

} // namespace repair_log_model

// Who did what and when. `_id` is written back last: a whole-record PATCH of the job sheet or
// lead that holds the entry would otherwise strip the server's ids from its whole history.
struct RepairLogModel
{
    std::optional<DateTimeValue> date;
    std::optional<UserModel> user; // an id text instead of the user fails the read
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QString> status; // the status a job sheet entered, for "StatusChangeLog"
    std::optional<QString> type;
    std::optional<QString> subTitle;
    QList<repair_log_model::Change> changes;
    QList<MediaModel> attachments;
    std::optional<QString> id;

    template<typename M = RepairLogModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("date", &M::date, codec::localDate), field("user", &M::user),
            field("title", &M::title), field("description", &M::description),
            field("status", &M::status), field("type", &M::type), field("subTitle", &M::subTitle),
            field("changes", &M::changes, codec::emptyWhenAbsent),
            field("attachments", &M::attachments, codec::emptyWhenAbsent), field("_id", &M::id));
    }
    CODEC_RECORD(RepairLogModel);
};

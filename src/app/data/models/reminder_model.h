#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/user_model.h"

namespace reminder_model {

// How a reminder repeats.
struct Recurrence
{
    std::optional<QString> frequency;
    std::optional<qint64> interval;
    std::optional<DateTimeValue> endDate;

    template<typename M = Recurrence>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("frequency", &M::frequency), field("interval", &M::interval),
                             field("endDate", &M::endDate, codec::localDate));
    }
    CODEC_RECORD(Recurrence);
};

} // namespace reminder_model

// A reminder for one or more users about a lead, contact, task, project or meeting
// (`refType`, `refId`); the users are notified `notifyBefore` minutes ahead of `date`.
struct ReminderModel
{
    std::optional<QString> id;
    QList<UserModel> toUsers;
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QString> refId;
    std::optional<QString> refType; // "Lead", "Contact", "Task", "Project", "Meeting"
    std::optional<DateTimeValue> date;
    std::optional<double> notifyBefore;
    std::optional<bool> isRecurring;
    std::optional<reminder_model::Recurrence> recurrence;
    std::optional<QString> status;
    std::optional<UserModel> addedBy;

    template<typename M = ReminderModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("toUsers", &M::toUsers, codec::emptyWhenAbsent),
            field("title", &M::title), field("description", &M::description),
            field("refId", &M::refId), field("refType", &M::refType),
            field("date", &M::date, codec::localDate), field("notifyBefore", &M::notifyBefore),
            field("isRecurring", &M::isRecurring), field("recurrence", &M::recurrence),
            field("status", &M::status), field("addedBy", &M::addedBy));
    }
    CODEC_RECORD(ReminderModel);
};

QList<ReminderModel> reminderModelsFromJson(std::string_view text);

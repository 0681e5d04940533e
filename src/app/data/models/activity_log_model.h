#pragma once

#include "app/data/json/date_time_value.h"
#include "app/data/models/user_model.h"

#include <QList>
#include <QString>

#include <boost/json/object.hpp>

#include <optional>
#include <string_view>

// One entry of the business's activity log: what was done to which record, the amounts before
// and after, who did it and when.
struct ActivityLogModel
{
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<DateTimeValue> date; // local time
    std::optional<QString> description;
    std::optional<QString> refType; // kind of the changed record
    std::optional<QString> refId;   // the changed record
    std::optional<double> oldAmount;
    std::optional<double> newAmount;
    std::optional<UserModel> addedBy;
    std::optional<DateTimeValue> createdAt; // local time
    std::optional<DateTimeValue> updatedAt; // local time

    static ActivityLogModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;

    bool operator==(const ActivityLogModel &) const = default;
};

QList<ActivityLogModel> activityLogModelsFromJson(std::string_view text);

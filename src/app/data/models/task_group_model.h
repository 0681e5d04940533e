#pragma once

#include "app/data/json/codec.h"

// A task group, met nested in a task. Its dates keep the zone they were written in, unlike a
// task's.
struct TaskGroupModel
{
    std::optional<QString> business;
    std::optional<QString> name;
    std::optional<double> percentage;
    std::optional<QString> id;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;

    template<typename M = TaskGroupModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("business", &M::business), field("name", &M::name),
                             field("percentage", &M::percentage), field("_id", &M::id),
                             field("createdAt", &M::createdAt), field("updatedAt", &M::updatedAt));
    }
    CODEC_RECORD(TaskGroupModel);
};

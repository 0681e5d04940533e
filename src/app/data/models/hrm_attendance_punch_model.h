#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/hrm_user_model.h"

// One punch of a staff member. `date` is required: a punch without it fails its read, and the
// attendance day and the whole page that hold it. `user` is the staff member's id; the staff
// record travels under `userData`.
struct HrmAttendancePunchModel
{
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<QString> user;
    std::optional<QString> type; // "In" or "Out"
    DateTimeValue date;
    std::optional<QString> image;
    std::optional<HrmUserModel> userData;
    std::optional<QString> mode;

    template<typename M = HrmAttendancePunchModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("business", &M::business),
                             field("mode", &M::mode), field("location", &M::location),
                             field("user", &M::user), field("type", &M::type),
                             field("date", &M::date, codec::localDate),
                             field("userData", &M::userData), field("image", &M::image));
    }
    CODEC_RECORD(HrmAttendancePunchModel);
};

// Reads a list, although the name is singular.
QList<HrmAttendancePunchModel> hrmAttendancePunchModelFromJson(std::string_view text);

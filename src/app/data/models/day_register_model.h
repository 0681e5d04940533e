#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/user_model.h"

// The till's day register of one location, from its opening to its closing. The dates are
// shown and sent back in local time.
struct DayRegisterModel
{
    std::optional<QString> business;
    std::optional<QString> id;
    std::optional<QString> location; // the location's id
    std::optional<DateTimeValue> startDate;
    std::optional<DateTimeValue> endDate;
    std::optional<double> openingBalance;
    std::optional<double> closingBalance;
    std::optional<UserModel> addedBy;

    template<typename M = DayRegisterModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("business", &M::business), field("location", &M::location),
            field("startDate", &M::startDate, codec::localDate),
            field("endDate", &M::endDate, codec::localDate),
            field("openingBalance", &M::openingBalance),
            field("closingBalance", &M::closingBalance), field("addedBy", &M::addedBy));
    }
    CODEC_RECORD(DayRegisterModel);
};

QList<DayRegisterModel> dayRegisterModelsFromJson(std::string_view text);

std::string dayRegisterModelToJson(const DayRegisterModel &dayRegister);

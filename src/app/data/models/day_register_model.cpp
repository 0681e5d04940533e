#include "app/data/models/day_register_model.h"

#include "app/data/json/record_text.h"

CODEC_RECORD_DEFINE(DayRegisterModel);

QList<DayRegisterModel> dayRegisterModelsFromJson(std::string_view text)
{
    return codec::listFromJson<DayRegisterModel>(text);
}

std::string dayRegisterModelToJson(const DayRegisterModel &dayRegister)
{
    return codec::encodeRecord(dayRegister);
}

#include "app/data/models/booking_model.h"

CODEC_RECORD_DEFINE(booking_model::ItemLine);
CODEC_RECORD_DEFINE(BookingModel);

QList<BookingModel> bookingModelsFromJson(std::string_view text)
{
    return codec::listFromJson<BookingModel>(text);
}

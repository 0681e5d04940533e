#include "app/data/models/session_model.h"

CODEC_RECORD_DEFINE(SessionModel);

QList<SessionModel> sessionModelsFromJson(std::string_view text)
{
    return codec::listFromJson<SessionModel>(text);
}

std::string sessionModelsToJson(const QList<SessionModel> &sessions)
{
    return codec::listToJson(sessions);
}

#include "app/data/models/user_model.h"

#include "app/data/json/record_text.h"

CODEC_RECORD_DEFINE(UserModel);

QList<UserModel> userModelsFromJson(std::string_view text)
{
    return codec::listFromJson<UserModel>(text);
}

std::string userModelToJson(const UserModel &user)
{
    return codec::encodeRecord(user);
}

#include "app/data/models/user_role_model.h"

CODEC_RECORD_DEFINE(UserRoleModel);

QList<UserRoleModel> userRoleModelFromJson(std::string_view text)
{
    return codec::listFromJson<UserRoleModel>(text);
}

#include "app/data/models/account_group_model.h"

CODEC_RECORD_DEFINE(AccountGroupModel);

QList<AccountGroupModel> accountGroupModelFromJson(std::string_view text)
{
    return codec::listFromJson<AccountGroupModel>(text);
}

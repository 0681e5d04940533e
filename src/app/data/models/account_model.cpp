#include "app/data/models/account_model.h"

#include "app/data/json/record_text.h"

CODEC_RECORD_DEFINE(account_model::Address);
CODEC_RECORD_DEFINE(AccountModel);

QList<AccountModel> accountModelsFromJson(std::string_view text)
{
    return codec::listFromJson<AccountModel>(text);
}

std::string accountModelToJson(const AccountModel &account)
{
    return codec::encodeRecord(account);
}

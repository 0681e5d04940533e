#include "app/data/models/transaction_model.h"

CODEC_RECORD_DEFINE(transaction_model::CostCentreLine);
CODEC_RECORD_DEFINE(transaction_model::ProjectLine);
CODEC_RECORD_DEFINE(transaction_model::BbbmLine);
CODEC_RECORD_DEFINE(TransactionModel);

QList<TransactionModel> transactionModelsFromJson(std::string_view text)
{
    return codec::listFromJson<TransactionModel>(text);
}

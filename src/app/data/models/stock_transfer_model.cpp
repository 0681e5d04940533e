#include "app/data/models/stock_transfer_model.h"

#include "app/data/json/record_text.h"

CODEC_RECORD_DEFINE(stock_transfer_model::ItemLine);
CODEC_RECORD_DEFINE(stock_transfer_model::SundryLine);
CODEC_RECORD_DEFINE(StockTransferModel);

QList<StockTransferModel> stockTransferModelFromJson(std::string_view text)
{
    return codec::listFromJson<StockTransferModel>(text);
}

std::string stockTransferModelToJson(const StockTransferModel &transfer)
{
    return codec::encodeRecord(transfer);
}

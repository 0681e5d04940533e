#include "app/data/models/stock_movement_ledger_item_model.h"

CODEC_RECORD_DEFINE(StockMovementLedgerItemVariation);
CODEC_RECORD_DEFINE(StockMovementLedgerItemModel);

QList<StockMovementLedgerItemModel> stockMovementLedgerItemModelsFromJson(std::string_view text)
{
    return codec::listFromJson<StockMovementLedgerItemModel>(text);
}

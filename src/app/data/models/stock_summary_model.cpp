#include "app/data/models/stock_summary_model.h"

CODEC_RECORD_DEFINE(StockSummaryModel);

QList<StockSummaryModel> stockSummaryModelFromJson(std::string_view text)
{
    return codec::listFromJson<StockSummaryModel>(text);
}

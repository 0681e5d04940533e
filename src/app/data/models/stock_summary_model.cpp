#include "app/data/models/stock_summary_model.h"

CODEC_RECORD_DEFINE(StockSummaryModel);

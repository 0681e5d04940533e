#include "app/data/models/sales_profit_model.h"

CODEC_RECORD_DEFINE(sales_profit_model::ItemWise);
CODEC_RECORD_DEFINE(sales_profit_model::BillWise);
CODEC_RECORD_DEFINE(SalesProfitModel);

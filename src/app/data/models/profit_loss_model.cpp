#include "app/data/models/profit_loss_model.h"

CODEC_RECORD_DEFINE(profit_loss_model::IncomeDatum);
CODEC_RECORD_DEFINE(profit_loss_model::PaymentsDatum);
CODEC_RECORD_DEFINE(profit_loss_model::ExpensePurchasesDatum);
CODEC_RECORD_DEFINE(profit_loss_model::Sales);
CODEC_RECORD_DEFINE(profit_loss_model::Purchases);
CODEC_RECORD_DEFINE(profit_loss_model::ExpensePurchases);
CODEC_RECORD_DEFINE(profit_loss_model::Income);
CODEC_RECORD_DEFINE(profit_loss_model::Payments);
CODEC_RECORD_DEFINE(profit_loss_model::Expenses);
CODEC_RECORD_DEFINE(ProfitLossModel);

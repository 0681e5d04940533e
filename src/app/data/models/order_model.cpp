#include "app/data/models/order_model.h"

CODEC_RECORD_DEFINE(OrderModel);

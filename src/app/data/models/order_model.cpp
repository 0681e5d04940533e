#include "app/data/models/order_model.h"

#include "app/data/json/record_text.h"

CODEC_RECORD_DEFINE(OrderModel);

QList<OrderModel> orderModelsFromJson(std::string_view text)
{
    return codec::listFromJson<OrderModel>(text);
}

std::string orderModelToJson(const OrderModel &order)
{
    return codec::encodeRecord(order);
}

QList<TableModel> tableModelFromJson(std::string_view text)
{
    return codec::listFromJson<TableModel>(text);
}

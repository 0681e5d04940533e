#include "app/modules/stock_transfer_order/models/stock_transfer_order_model.h"

#include <numeric>

CODEC_RECORD_DEFINE(stock_transfer_order::TransportDetails);
CODEC_RECORD_DEFINE(stock_transfer_order::Branch);
CODEC_RECORD_DEFINE(stock_transfer_order::VariationLine);
CODEC_RECORD_DEFINE(stock_transfer_order::ItemLine);
CODEC_RECORD_DEFINE(StockTransferOrder);

double StockTransferOrder::totalQuantity() const
{
    return std::accumulate(itemLines.cbegin(), itemLines.cend(), 0.0,
                           [](double sum, const stock_transfer_order::ItemLine &line) {
                               return sum + line.qty.value_or(0);
                           });
}

QString StockTransferOrder::locationName(const std::optional<stock_transfer_order::Branch> &branch)
{
    return branch && branch->locationId ? branch->locationId->name.value_or(QString()) : QString();
}

QString StockTransferOrder::locationId(const std::optional<stock_transfer_order::Branch> &branch)
{
    return branch && branch->locationId ? branch->locationId->id.value_or(QString()) : QString();
}

QList<StockTransferOrder> stockTransferOrdersFromJson(std::string_view text)
{
    return codec::listFromJson<StockTransferOrder>(text);
}

#include "app/data/models/sale_model.h"

#include "app/data/json/record_text.h"

CODEC_RECORD_DEFINE(sale_model::ItemProfitData);
CODEC_RECORD_DEFINE(sale_model::ItemLine);
CODEC_RECORD_DEFINE(sale_model::TaxLine);
CODEC_RECORD_DEFINE(sale_model::TaxIdSummary);
CODEC_RECORD_DEFINE(sale_model::TaxData);
CODEC_RECORD_DEFINE(sale_model::ShippingAddress);
CODEC_RECORD_DEFINE(sale_model::PurchaseOrder);
CODEC_RECORD_DEFINE(sale_model::SaleReturnLines);
CODEC_RECORD_DEFINE(sale_model::ProfitData);
CODEC_RECORD_DEFINE(SaleModel);

QList<SaleModel> saleModelsFromJson(std::string_view text)
{
    return codec::listFromJson<SaleModel>(text);
}

std::string saleModelToJson(const SaleModel &sale)
{
    return codec::encodeRecord(sale);
}

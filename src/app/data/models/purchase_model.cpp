#include "app/data/models/purchase_model.h"

#include "app/data/json/record_text.h"

CODEC_RECORD_DEFINE(purchase_model::VariationLinePurchase);
CODEC_RECORD_DEFINE(purchase_model::ItemLine);
CODEC_RECORD_DEFINE(PurchaseModel);

QList<PurchaseModel> purchaseModelsFromJson(std::string_view text)
{
    return codec::listFromJson<PurchaseModel>(text);
}

PurchaseModel purchaseModelFromJson(std::string_view text)
{
    return codec::read<PurchaseModel>(codec::parseObject(text));
}

std::string purchaseModelToJson(const PurchaseModel &purchase)
{
    return codec::encodeRecord(purchase);
}

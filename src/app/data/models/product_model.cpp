#include "app/data/models/product_model.h"

#include "app/data/json/record_text.h"

CODEC_RECORD_DEFINE(product_model::Location);
CODEC_RECORD_DEFINE(ProductModel);
CODEC_RECORD_DEFINE(product_model::ComboLine);

QList<ProductModel> productModelsFromJson(std::string_view text)
{
    return codec::listFromJson<ProductModel>(text);
}

ProductModel productModelFromJson(std::string_view text)
{
    return codec::read<ProductModel>(codec::parseObject(text));
}

std::string productModelToJson(const ProductModel &product)
{
    return codec::encodeRecord(product);
}

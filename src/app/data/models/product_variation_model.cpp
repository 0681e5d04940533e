#include "app/data/models/product_variation_model.h"

QList<ProductVariationModel> productVariationModelsFromJson(std::string_view text)
{
    const codec::ReadingTree tree(text);
    if (!tree.value().is_array())
        throw codec::ReadError(QString(), QStringLiteral("expected a JSON list"));
    const boost::json::array &items = tree.value().get_array();
    QList<ProductVariationModel> out;
    out.reserve(qsizetype(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].is_string())
            continue;
        const QString at = u'[' + QString::number(i) + u']';
        if (!items[i].is_object())
            throw codec::ReadError(at, QStringLiteral("expected an object"));
        try {
            out.append(codec::read<ProductVariationModel>(items[i].get_object()));
        } catch (const codec::ReadError &e) {
            throw e.nestedIn(at);
        }
    }
    return out;
}

CODEC_RECORD_DEFINE(VariationModel);
CODEC_RECORD_DEFINE(product_variation_model::Variation);
CODEC_RECORD_DEFINE(product_variation_model::PriceGroupLines);
CODEC_RECORD_DEFINE(ProductVariationModel);

QList<VariationModel> variationModelFromJson(std::string_view text)
{
    return codec::listFromJson<VariationModel>(text);
}

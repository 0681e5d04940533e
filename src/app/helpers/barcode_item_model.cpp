#include "app/helpers/barcode_item_model.h"

using namespace Qt::StringLiterals;

namespace {

// A product without variation lines still prints, with its prices at 0.
ProductVariationModel firstVariation(const ProductModel &product)
{
    if (product.variationLines && !product.variationLines->isEmpty())
        return product.variationLines->first();
    return {};
}

std::optional<QString> typeName(const std::optional<product_variation_model::Variation> &v)
{
    if (!v || !v->id)
        return std::nullopt;
    return v->id->name;
}

std::optional<QString> valueOf(const std::optional<product_variation_model::Variation> &v)
{
    return v ? v->value : std::nullopt;
}

void takeVariationTexts(BarcodeItemModel &item, const ProductVariationModel &variation)
{
    item.variation1Key = typeName(variation.variation1);
    item.variation1Value = valueOf(variation.variation1);
    item.variation2Key = typeName(variation.variation2);
    item.variation2Value = valueOf(variation.variation2);
    item.variation3Key = typeName(variation.variation3);
    item.variation3Value = valueOf(variation.variation3);
}

// The variation's own sub-SKU, else the product's SKU, else "".
QString subSkuOrSku(const ProductModel &product, const ProductVariationModel &variation)
{
    return variation.subSku.value_or(product.sku.value_or(u""_s));
}

} // namespace

BarcodeItemModel BarcodeItemModel::fromProduct(const ProductModel &product,
                                               const ProductVariationModel &variation)
{
    BarcodeItemModel item;
    item.itemName = product.name.value_or(u""_s);
    item.itemSecondName = product.name2.value_or(u""_s);
    item.sku = product.sku.value_or(u""_s);
    item.purchasePrice = variation.purchasePriceExc.value_or(0);
    item.salePrice = variation.salePriceInc.value_or(0);
    item.mrpPrice = variation.mrpInc.value_or(0);
    return item;
}

BarcodeItemModel BarcodeItemModel::fromPurchasedVariation(const ProductModel &product,
                                                          const ProductVariationModel &variation)
{
    BarcodeItemModel item = fromProduct(product, variation);
    item.labelCount = qint64(variation.purchaseQty.value_or(0));
    item.isVariable = product.isVariable;
    item.subSku = variation.subSku.value_or(u""_s);
    takeVariationTexts(item, variation);
    return item;
}

BarcodeItemModel BarcodeItemModel::fromEnteredVariation(const ProductModel &product,
                                                        const ProductVariationModel &variation,
                                                        qint64 count)
{
    BarcodeItemModel item = fromProduct(product, variation);
    item.labelCount = count == 0 ? 1 : count;
    item.subSku = subSkuOrSku(product, variation);
    takeVariationTexts(item, variation);
    for (std::optional<QString> *key :
         {&item.variation1Key, &item.variation2Key, &item.variation3Key}) {
        if (!*key)
            *key = u""_s;
    }
    item.itemExpiresOn =
        variation.expiresOn ? variation.expiresOn->dateTime().toString(u"dd-MM-yyyy"_s) : u""_s;
    return item;
}

BarcodeItemModel BarcodeItemModel::fromChosenProduct(const ProductModel &product)
{
    const ProductVariationModel variation = firstVariation(product);
    BarcodeItemModel item = fromProduct(product, variation);
    item.labelCount = 1;
    item.isVariable = product.isVariable;
    item.subSku = subSkuOrSku(product, variation);
    return item;
}

BarcodeItemModel BarcodeItemModel::gallerySample(const ProductModel &product)
{
    const ProductVariationModel variation = firstVariation(product);
    BarcodeItemModel item = fromProduct(product, variation);
    item.labelCount = 5;
    item.subSku = variation.subSku.value_or(u""_s);
    return item;
}

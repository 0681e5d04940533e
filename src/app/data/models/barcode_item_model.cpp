#include "app/data/models/barcode_item_model.h"

BarcodeItemModel BarcodeItemModel::fromProduct(const ProductModel &product,
                                               const ProductVariationModel &variation)
{
    BarcodeItemModel item;
    item.itemName = product.name.value_or(QString());
    item.itemSecondName = product.name2.value_or(QString());
    item.sku = product.sku.value_or(QString());
    item.purchasePrice = variation.purchasePriceExc.value_or(0);
    item.salePrice = variation.salePriceInc.value_or(0);
    item.mrpPrice = variation.mrpInc.value_or(0);
    return item;
}

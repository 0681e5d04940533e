#pragma once

#include "app/data/models/product_model.h"

// One line of the barcode-label print list, built in memory from a product and one of its
// variations; it never travels as JSON. The prices and the count are never empty, so a label
// template always has a number to print.
struct BarcodeItemModel
{
    bool isVariable = false;
    QString itemName;
    QString itemSecondName;
    double purchasePrice = 0;
    double salePrice = 0;
    double mrpPrice = 0;
    qint64 labelCount = 0; // how many labels of this line are printed
    QString sku;
    std::optional<QString> subSku;
    std::optional<QString> variation1Key;
    std::optional<QString> variation1Value;
    std::optional<QString> variation2Key;
    std::optional<QString> variation2Value;
    std::optional<QString> variation3Key;
    std::optional<QString> variation3Value;
    std::optional<QString> itemExpiresOn; // "dd-MM-yyyy"

    // The texts and prices a label takes from the product and the variation; the builders of
    // the label screens then set the count, the sub-SKU and the variation texts.
    static BarcodeItemModel fromProduct(const ProductModel &product,
                                        const ProductVariationModel &variation);
};

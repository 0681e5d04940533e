#pragma once

#include "app/data/models/product_model.h"

// One line of the barcode-label print list, built in memory from a product and one of its
// variations; it never travels as JSON. The prices and the count are never empty, so a label
// template always has a number to print. The label screens change `mrpPrice` and `labelCount`
// in place; printing repeats the line `labelCount` times.
struct BarcodeItemModel
{
    bool isVariable = false;
    QString itemName;       // "$itemName"
    QString itemSecondName; // "$itemSecondName"
    double purchasePrice = 0;
    double salePrice = 0;
    double mrpPrice = 0;
    qint64 labelCount = 0;
    QString sku; // "$sku"
    std::optional<QString> subSku;
    std::optional<QString> variation1Key; // the variation type's name
    std::optional<QString> variation1Value;
    std::optional<QString> variation2Key;
    std::optional<QString> variation2Value;
    std::optional<QString> variation3Key;
    std::optional<QString> variation3Value;
    std::optional<QString> itemExpiresOn; // "dd-MM-yyyy"

    // The texts and prices every builder takes from the product and the variation, and nothing
    // else.
    static BarcodeItemModel fromProduct(const ProductModel &product,
                                        const ProductVariationModel &variation);

    // Both label screens, one line per variation of a purchase line: as many labels as were
    // bought (the fraction cut off), the variation texts as they are.
    static BarcodeItemModel fromPurchasedVariation(const ProductModel &product,
                                                   const ProductVariationModel &variation);
    // A variation added by hand on the older label screen; a count of 0 prints one label.
    static BarcodeItemModel fromEnteredVariation(const ProductModel &product,
                                                 const ProductVariationModel &variation,
                                                 qint64 count);
    // A product chosen on the newer label screen: its first variation, one label.
    static BarcodeItemModel fromChosenProduct(const ProductModel &product);
    // The template gallery's sample: the product's first variation, five labels.
    static BarcodeItemModel gallerySample(const ProductModel &product);
};

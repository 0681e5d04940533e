#pragma once

#include "app/data/models/product_model.h"

#include <QString>

#include <optional>

// A raw material or by-product of the bill being entered. The entry row is a line of the same
// kind not yet added: its product as chosen and its quantity as typed. A line added holds its
// quantity as the number it was read as; a loaded line keeps the rate it came with.
struct BomLine
{
    std::optional<ProductModel> product;
    QString productName;
    QString typedQuantity;
    std::optional<double> quantity;
    std::optional<double> rate;

    QString sku() const { return product ? product->sku.value_or(QString()) : QString(); }
    QString unitName() const
    {
        return product && product->unit ? product->unit->name.value_or(QString()) : QString();
    }
    bool operator==(const BomLine &) const = default;
};

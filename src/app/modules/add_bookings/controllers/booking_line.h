#pragma once

#include "app/data/models/product_model.h"

#include <QString>

#include <optional>

// One line of a booking as the entry holds it: the product and how many are booked. The entry
// row at the foot of the table is a line of the same kind being made: the SKU and the quantity
// as typed, the product as chosen in its picker.
struct BookingLine
{
    std::optional<ProductModel> item;
    std::optional<double> quantity;
    QString sku;
    QString productName;
    QString quantityText;

    bool operator==(const BookingLine &) const = default;
};

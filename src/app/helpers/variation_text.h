#pragma once

#include "app/data/models/product_variation_model.h"

#include <QString>

// A batch's (or variation's) sub-row text on a document's page: " Size: L\n Colour: Red, Fit:
// Slim Expires On: 05-03-2025", its three attributes that name their type, then its expiry.
QString variationRowText(const ProductVariationModel &variation);

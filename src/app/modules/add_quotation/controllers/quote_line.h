#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/tax_scheme_model.h"

#include <QString>

#include <optional>

// One line of a quotation as the user made it: what it sells (a product, or only a typed name),
// its tax scheme, and the texts its row shows. The texts are what the footer adds up and what
// the save works out again, so a line and its figures are added and removed as one.
struct QuoteLine
{
    std::optional<ProductModel> product; // none for a line typed by name only
    std::optional<ProductVariationModel> variation;
    std::optional<TaxSchemeModel> taxScheme;
    double unitPurchasePrice = 0;
    QString productName;
    QString sellLineNote;
    QString quantity = QStringLiteral("1");
    QString unitMrp = QStringLiteral("0");
    QString unitPrice = QStringLiteral("0");          // per unit before the discount, as typed
    QString lineDiscountAmount = QStringLiteral("0"); // per unit
    QString lineDiscountType = QStringLiteral("fixed");
    QString itemTax = QStringLiteral("0"); // the whole line's
    QString subTotal = QStringLiteral("0");

    bool operator==(const QuoteLine &) const = default;
};

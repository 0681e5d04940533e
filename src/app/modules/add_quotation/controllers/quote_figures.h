#pragma once

#include "app/data/models/tax_scheme_model.h"
#include "app/helpers/tax_helper.h"

#include <QString>

#include <optional>

namespace quote_figures {

// One line's figures under a price type and tax treatment: the net unit price n (the typed price
// less the discount per unit, and with the tax added under "Exclusive"), the unit tax e, the
// line's tax T, its taxable amount G and its total.
struct Figures
{
    double quantity = 1;
    double net = 0;
    double unitTax = 0;
    double tax = 0;
    double taxable = 0;
    double total = 0;
};

inline Figures of(double price, double discount, double typedQuantity,
                  const std::optional<TaxSchemeModel> &scheme, const QString &treatment,
                  bool exclusive)
{
    Figures f;
    f.quantity = typedQuantity > 0 ? typedQuantity : 1;
    const double net = price - discount;
    if (exclusive) {
        f.unitTax = TaxHelpers::getProductTaxAmountFromExcTax(scheme, treatment, net);
        f.taxable = net * f.quantity;
        f.net = net + f.unitTax;
    } else {
        f.unitTax = TaxHelpers::getProductTaxAmountFromIncTax(scheme, treatment, net);
        f.taxable = (net - f.unitTax) * f.quantity;
        f.net = net;
    }
    f.tax = f.unitTax * f.quantity;
    f.total = f.net * f.quantity;
    return f;
}

} // namespace quote_figures

#pragma once

#include "app/data/models/tax_scheme_model.h"

#include <QString>

#include <optional>

// The tax of an item line, for the business's tax regime and the document's tax type. Only
// GST documents of type "LGST" or "IGST" and VAT documents of type "Domestic" are taxed, each
// under its own regime. No rounding: the caller rounds the line's total.
class TaxHelpers
{
public:
    struct Regime
    {
        bool gst = false;
        bool vat = false;
    };

    // The session's regime (both off before sign-in).
    static Regime currentRegime();

    // The tax contained in a price that includes it.
    static double getProductTaxAmountFromIncTax(const std::optional<TaxSchemeModel> &scheme,
                                                const QString &taxType, double price);
    // The tax due on a price that excludes it.
    static double getProductTaxAmountFromExcTax(const std::optional<TaxSchemeModel> &scheme,
                                                const QString &taxType, double price);

    static double fromIncTax(Regime regime, const std::optional<TaxSchemeModel> &scheme,
                             const QString &taxType, double price);
    static double fromExcTax(Regime regime, const std::optional<TaxSchemeModel> &scheme,
                             const QString &taxType, double price);
};

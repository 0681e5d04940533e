#pragma once

#include "app/data/models/sale_model.h"
#include "app/data/models/tax_scheme_model.h"

#include <QList>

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

    // One line of a taxed sale as the sale sends it, at `rate` percent on a net unit price
    // (after the line's discount) that includes the tax, or excludes it (`exclusive`).
    struct SaleLineTax
    {
        double unitTax = 0;
        double unitPrice = 0; // with the tax
        double taxable = 0;   // of the whole line
    };
    static SaleLineTax saleLineTax(double net, double quantity, double rate, bool exclusive);
    // The printed tax lines of a sale's summary: "SGST" and "CGST" halves of each rate under
    // "LGST", one "IGST" line a rate under "IGST", none under any other type; the rates in the
    // order they first stand in the summary.
    static QList<sale_model::TaxLine> taxLines(const QList<sale_model::TaxIdSummary> &summary,
                                               const QString &taxType);
};

#include "app/helpers/tax_helper.h"

#include "app/helpers/settings_getters.h"

using namespace Qt::StringLiterals;

namespace {

// The rate in percent when the line is taxed at all; 0 otherwise.
double taxedRate(TaxHelpers::Regime regime, const std::optional<TaxSchemeModel> &scheme,
                 const QString &taxType)
{
    // A business with both regimes bills each document under the one its type names: the
    // cart's tax has to be the tax the saved bill carries.
    const bool taxed = (regime.gst && (taxType == u"LGST" || taxType == u"IGST")) ||
                       (regime.vat && taxType == u"Domestic");
    if (!taxed || !scheme || !scheme->value)
        return 0;
    return *scheme->value;
}

} // namespace

TaxHelpers::Regime TaxHelpers::currentRegime()
{
    return {isGSTEnabled(), isVATEnabled()};
}

double TaxHelpers::fromIncTax(Regime regime, const std::optional<TaxSchemeModel> &scheme,
                              const QString &taxType, double price)
{
    const double rate = taxedRate(regime, scheme, taxType);
    if (rate == 0)
        return 0;
    return price - price * 100 / (rate + 100);
}

double TaxHelpers::fromExcTax(Regime regime, const std::optional<TaxSchemeModel> &scheme,
                              const QString &taxType, double price)
{
    const double rate = taxedRate(regime, scheme, taxType);
    if (rate == 0)
        return 0;
    return price * rate / 100;
}

double TaxHelpers::getProductTaxAmountFromIncTax(const std::optional<TaxSchemeModel> &scheme,
                                                 const QString &taxType, double price)
{
    return fromIncTax(currentRegime(), scheme, taxType, price);
}

double TaxHelpers::getProductTaxAmountFromExcTax(const std::optional<TaxSchemeModel> &scheme,
                                                 const QString &taxType, double price)
{
    return fromExcTax(currentRegime(), scheme, taxType, price);
}

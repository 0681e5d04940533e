#include "app/helpers/tax_helper.h"

#include "app/helpers/settings_getters.h"

#include <algorithm>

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

TaxHelpers::SaleLineTax TaxHelpers::saleLineTax(double net, double quantity, double rate,
                                                bool exclusive)
{
    SaleLineTax tax;
    if (exclusive) {
        tax.unitTax = net * rate / 100;
        tax.unitPrice = net + tax.unitTax;
        tax.taxable = net * quantity;
    } else {
        tax.unitTax = net - net * 100 / (100 + rate);
        tax.unitPrice = net;
        tax.taxable = (net - tax.unitTax) * quantity;
    }
    return tax;
}

QList<sale_model::TaxLine> TaxHelpers::taxLines(const QList<sale_model::TaxIdSummary> &summary,
                                                const QString &taxType)
{
    QList<std::pair<double, double>> groups; // rate, tax
    for (const sale_model::TaxIdSummary &entry : summary) {
        const double rate = entry.taxPercentage.value_or(0);
        auto at = std::find_if(groups.begin(), groups.end(),
                               [rate](const auto &group) { return group.first == rate; });
        if (at == groups.end())
            groups.append({rate, entry.taxAmount.value_or(0)});
        else
            at->second += entry.taxAmount.value_or(0);
    }
    QList<sale_model::TaxLine> lines;
    for (const auto &[rate, tax] : groups) {
        if (taxType == u"LGST") {
            lines.append({u"SGST"_s, tax / 2, rate / 2});
            lines.append({u"CGST"_s, tax / 2, rate / 2});
        } else if (taxType == u"IGST") {
            lines.append({u"IGST"_s, tax, rate});
        }
    }
    return lines;
}

#include "app/helpers/template_values/table_value_helper.h"

#include "app/helpers/template_values/value_rules.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <array>

using namespace Qt::StringLiterals;
using namespace template_values;

namespace sale_cells {

struct CellArgs
{
    const SaleModel &sale;
    const sale_model::ItemLine &line;
    qsizetype serial;

    double rate() const
    {
        if (line.product && line.product->taxScheme && line.product->taxScheme->value)
            return *line.product->taxScheme->value;
        return 0;
    }
    // A tax inside one state (or VAT at home) shows as two halves.
    bool halves() const { return sale.gstType == u"LGST"_s || sale.gstType == u"Domestic"_s; }
    bool hasGstType() const { return sale.gstType && !sale.gstType->isEmpty(); }
    QString product(std::optional<QString> ProductModel::*field) const
    {
        return line.product ? text((*line.product).*field) : QString();
    }
    QString times(double a, double b) const
    {
        return amount(decimal_sum::sumOfProducts(std::array{std::pair{a, b}}));
    }
};

using C = CellArgs;

// "45.0(9.0%)": both numbers in their shortest form.
QString taxAndRate(double tax, double rate)
{
    return formatting::plainNumber(tax) + u'(' + formatting::plainNumber(rate) + u"%)"_s;
}

// Longer keys before the keys they begin with ("$unitPrice_exc" before "$unitPrice").
const ValueRule<C> rules[] = {
    {u"$sNo", [](const C &a) { return QString::number(a.serial); }},
    {u"$sGst",
     [](const C &a) { return a.halves() ? taxAndRate(a.line.itemTax / 2, a.rate() / 2) : u"-"_s; }},
    {u"$cGst",
     [](const C &a) {
         if (a.halves())
             return taxAndRate(a.line.itemTax / 2, a.rate() / 2);
         return a.sale.gstType == u"IGST"_s ? taxAndRate(a.line.itemTax, a.rate()) : u"-"_s;
     }},
    {u"$taxAmount", [](const C &a) { return a.hasGstType() ? amount(a.line.itemTax) : u"-"_s; }},
    {u"$itemName", [](const C &a) { return a.product(&ProductModel::name); }},
    {u"$taxPercentage",
     [](const C &a) {
         return a.hasGstType() ? QString(formatting::plainNumber(a.rate()) + u'%') : u"-"_s;
     }},
    {u"$hsnSac", [](const C &a) { return a.product(&ProductModel::taxId); }},
    {u"$itemSku", [](const C &a) { return a.product(&ProductModel::sku); }},
    {u"$itemSubSku",
     [](const C &a) { return a.line.variationId ? text(a.line.variationId->subSku) : QString(); }},
    {u"$itemExpiryDate",
     [](const C &a) {
         return a.line.variationId ? localDate(a.line.variationId->expiresOn, DatePattern)
                                   : QString();
     }},
    {u"$quantity", [](const C &a) { return formatting::plainNumber(a.line.quantity); }},
    {u"$unitPrice_inc_wo_footer", [](const C &a) { return amount(a.line.unitPrice); }},
    {u"$unitPriceBeforeDiscountWOFooter",
     [](const C &a) { return amount(a.line.unitPriceBeforeDiscount); }},
    {u"$unitPrice_exc", [](const C &a) { return amount(a.line.unitPriceExcTax); }},
    {u"$unitPriceBeforeDiscount",
     [](const C &a) { return amount(a.line.unitPriceBeforeDiscount); }},
    {u"$unitPrice", [](const C &a) { return amount(a.line.unitPrice); }},
    {u"$unitShortName",
     [](const C &a) {
         return a.line.product && a.line.product->unit ? text(a.line.product->unit->shortName)
                                                       : QString();
     }},
    {u"$discountAmountPerUnit", [](const C &a) { return amount(a.line.lineDiscountAmount); }},
    {u"$discountAmount",
     [](const C &a) { return a.times(a.line.lineDiscountAmount, a.line.quantity); }},
    {u"$unitMrp", [](const C &a) { return amount(a.line.unitMrp); }},
    {u"$total_discount_amount",
     [](const C &a) { return a.times(a.line.quantity, a.line.lineDiscountAmount); }},
    {u"$totalAmount_before_discount",
     [](const C &a) { return a.times(a.line.quantity, a.line.unitPriceBeforeDiscount); }},
    {u"$totalAmount_exc",
     [](const C &a) { return a.times(a.line.quantity, a.line.unitPriceExcTax); }},
    {u"$totalAmount", [](const C &a) { return a.times(a.line.quantity, a.line.unitPrice); }},
};

} // namespace sale_cells

QString TableValueHelper::getTableValue(const QString &value, const SaleModel &sale,
                                        qsizetype index, const QList<sale_model::ItemLine> &lines,
                                        int pageNo, int perPageCount)
{
    if (!value.contains(u'$'))
        return value;
    const qsizetype serial = qsizetype(pageNo) * perPageCount + index + 1;
    return applyRules<sale_cells::C>(value, sale_cells::rules,
                                     sale_cells::CellArgs{sale, lines.at(index), serial});
}

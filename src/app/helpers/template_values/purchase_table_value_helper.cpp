#include "app/helpers/template_values/purchase_table_value_helper.h"

#include "app/helpers/template_values/value_rules.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace template_values;

namespace purchase_cell_rules {

using L = purchase_model::ItemLine;

// GST split into central and state halves. VAT at home ("Domestic") is one tax and is not
// printed as SGST/CGST halves, as on sales.
bool halves(const PurchaseModel &purchase)
{
    return purchase.gstType == u"LGST"_s;
}

bool hasGstType(const PurchaseModel &purchase)
{
    return purchase.gstType && !purchase.gstType->isEmpty();
}

struct CellArgs
{
    const PurchaseModel &purchase;
    const L &line;
    qsizetype serial;

    double rate() const
    {
        if (line.product && line.product->taxScheme && line.product->taxScheme->value)
            return *line.product->taxScheme->value;
        return 0;
    }
    double qty() const { return line.qty.value_or(0); }
    double tax() const { return line.itemTax.value_or(0); }
    QString product(std::optional<QString> ProductModel::*field) const
    {
        return line.product ? text((*line.product).*field) : QString();
    }
    QString times(std::optional<double> L::*field) const
    {
        return amount(
            decimal_sum::sumOfProducts(std::array{std::pair{qty(), (line.*field).value_or(0)}}));
    }
};

using C = CellArgs;

QString taxAndRate(double tax, double rate)
{
    return formatting::plainNumber(tax) + u'(' + formatting::plainNumber(rate) + u"%)"_s;
}

QString none(const C &)
{
    return {};
}

// Longer keys before the keys they begin with. The catalogue keys a purchase has no value for
// print empty rather than leave a known key's value inside a longer name.
const ValueRule<C> rules[] = {
    {u"$sNo", [](const C &a) { return QString::number(a.serial); }},
    {u"$sGst",
     [](const C &a) {
         return halves(a.purchase) ? taxAndRate(a.tax() / 2, a.rate() / 2) : u"-"_s;
     }},
    {u"$cGst",
     [](const C &a) {
         if (halves(a.purchase))
             return taxAndRate(a.tax() / 2, a.rate() / 2);
         return a.purchase.gstType == u"IGST"_s ? taxAndRate(a.tax(), a.rate()) : u"-"_s;
     }},
    {u"$taxAmount",
     [](const C &a) { return hasGstType(a.purchase) ? a.times(&L::itemTax) : u"-"_s; }},
    {u"$itemName", [](const C &a) { return a.product(&ProductModel::name); }},
    {u"$taxPercentage",
     [](const C &a) {
         return hasGstType(a.purchase) ? formatting::plainNumber(a.rate()) + u'%' : u"-"_s;
     }},
    {u"$hsnSac", [](const C &a) { return a.product(&ProductModel::taxId); }},
    {u"$itemSubSku",
     [](const C &a) {
         QStringList codes;
         for (const ProductVariationModel &variation :
              a.line.variations.value_or(QList<ProductVariationModel>()))
             codes.append(text(variation.subSku));
         return codes.join(u',');
     }},
    {u"$itemSku", [](const C &a) { return a.product(&ProductModel::sku); }},
    {u"$itemExpiryDate", none},
    {u"$quantity", [](const C &a) { return formatting::plainNumber(a.qty()); }},
    {u"$unitPrice_inc_wo_footer", none},
    {u"$unitPriceBeforeDiscountWOFooter", none},
    {u"$unitPriceBeforeDiscount", none},
    {u"$unitPrice_exc", [](const C &a) { return amount(a.line.unitPriceExcTax.value_or(0)); }},
    {u"$unitPrice", [](const C &a) { return amount(a.line.unitPrice.value_or(0)); }},
    {u"$unitShortName",
     [](const C &a) {
         return a.line.product && a.line.product->unit ? text(a.line.product->unit->shortName)
                                                       : QString();
     }},
    {u"$unitMrp", [](const C &a) { return amount(a.line.unitMrp.value_or(0)); }},
    {u"$discountAmountPerUnit", none},
    {u"$discountAmount", none},
    {u"$total_discount_amount", none},
    {u"$totalAmount_before_discount", none},
    {u"$totalAmount_exc", [](const C &a) { return a.times(&L::unitPriceExcTax); }},
    {u"$totalAmount", [](const C &a) { return a.times(&L::unitPrice); }},
};

} // namespace purchase_cell_rules

namespace purchase_total_rules {

using L = purchase_model::ItemLine;

struct TotalArgs
{
    const PurchaseModel &purchase;
    std::span<const L> lines;
    int pageNo;

    QString sum(std::optional<double> L::*field) const
    {
        std::vector<double> terms;
        for (const L &line : lines)
            terms.push_back((line.*field).value_or(0));
        return amount(decimal_sum::sum(terms));
    }
    double sumTimesQtyOf(std::optional<double> L::*field) const
    {
        std::vector<std::pair<double, double>> terms;
        for (const L &line : lines)
            terms.emplace_back(line.qty.value_or(0), (line.*field).value_or(0));
        return decimal_sum::sumOfProducts(terms);
    }
    QString sumTimesQty(std::optional<double> L::*field) const
    {
        return amount(sumTimesQtyOf(field));
    }
    double totalTax() const
    {
        return purchase.taxData ? purchase.taxData->totalTaxAmount.value_or(0) : 0;
    }
};

using T = TotalArgs;

QString empty(const T &)
{
    return {};
}

// The tax of a totals cell split the way the purchase's tax splits: halves inside one state,
// otherwise all of it integrated.
QString splitTax(const PurchaseModel &purchase, double tax, bool state)
{
    if (purchase_cell_rules::halves(purchase))
        return amount(tax / 2);
    return amount(state ? 0 : tax);
}

const ValueRule<T> documentRules[] = {
    {u"$sNo", empty},
    {u"$itemName", [](const T &) { return u"Total"_s; }},
    {u"$hsnSac", empty},
    {u"$itemSubSku", empty},
    {u"$itemSku", empty},
    {u"$itemExpiryDate", empty},
    {u"$quantity", [](const T &a) { return a.sum(&L::qty); }},
    {u"$unitPrice_inc_wo_footer", empty},
    {u"$unitPriceBeforeDiscountWOFooter", empty},
    {u"$unitPriceBeforeDiscount", empty},
    {u"$unitPrice_exc", [](const T &a) { return a.sumTimesQty(&L::unitPriceExcTax); }},
    {u"$unitPrice", [](const T &a) { return a.sumTimesQty(&L::unitPriceIncTax); }},
    {u"$unitShortName", empty},
    {u"$unitMrp", [](const T &a) { return a.sum(&L::unitMrp); }},
    {u"$discountAmountPerUnit", empty},
    {u"$discountAmount", empty},
    {u"$total_discount_amount", empty},
    {u"$totalAmount_before_discount", empty},
    {u"$totalAmount_exc", [](const T &a) { return amount(a.purchase.finalTotal.value_or(0)); }},
    {u"$totalAmount", [](const T &a) { return amount(a.purchase.finalTotal.value_or(0)); }},
    {u"$taxableValue", [](const T &a) { return amount(a.purchase.taxableValue.value_or(0)); }},
    {u"$taxAmount", [](const T &a) { return amount(a.totalTax()); }},
    {u"$taxPercentage", empty},
    {u"$sGst", [](const T &a) { return splitTax(a.purchase, a.totalTax(), true); }},
    {u"$cGst", [](const T &a) { return splitTax(a.purchase, a.totalTax(), false); }},
};

// A page's untaxed total sums the untaxed amounts of its lines, as the document's taxable value
// does for the whole purchase.
const ValueRule<T> pageRules[] = {
    {u"$sNo", empty},
    {u"$itemName", [](const T &a) { return u"Page %1 Total"_s.arg(a.pageNo + 1); }},
    {u"$hsnSac", empty},
    {u"$itemSubSku", empty},
    {u"$itemSku", empty},
    {u"$itemExpiryDate", empty},
    {u"$quantity", [](const T &a) { return a.sum(&L::qty); }},
    {u"$unitPrice_inc_wo_footer", empty},
    {u"$unitPriceBeforeDiscountWOFooter", empty},
    {u"$unitPriceBeforeDiscount", empty},
    {u"$unitPrice_exc", [](const T &a) { return a.sumTimesQty(&L::unitPriceExcTax); }},
    {u"$unitPrice", [](const T &a) { return a.sumTimesQty(&L::unitPriceIncTax); }},
    {u"$unitShortName", empty},
    {u"$unitMrp", [](const T &a) { return a.sum(&L::unitMrp); }},
    {u"$discountAmountPerUnit", empty},
    {u"$discountAmount", empty},
    {u"$total_discount_amount", empty},
    {u"$totalAmount_before_discount", empty},
    {u"$taxableValue", [](const T &a) { return a.sumTimesQty(&L::unitPriceExcTax); }},
    {u"$totalAmount_exc", [](const T &a) { return a.sumTimesQty(&L::unitPriceExcTax); }},
    {u"$totalAmount", [](const T &a) { return a.sumTimesQty(&L::unitPriceIncTax); }},
    {u"$taxAmount", [](const T &a) { return a.sumTimesQty(&L::itemTax); }},
    {u"$taxPercentage", empty},
    {u"$sGst", [](const T &a) { return splitTax(a.purchase, a.sumTimesQtyOf(&L::itemTax), true); }},
    {u"$cGst",
     [](const T &a) { return splitTax(a.purchase, a.sumTimesQtyOf(&L::itemTax), false); }},
};

} // namespace purchase_total_rules

QString TableValueHelper::getPurchaseTableValue(const QString &value, const PurchaseModel &purchase,
                                                qsizetype index,
                                                const QList<purchase_model::ItemLine> &lines,
                                                int pageNo, int perPageCount)
{
    if (!value.contains(u'$'))
        return value;
    const qsizetype serial = qsizetype(pageNo) * perPageCount + index + 1;
    return applyRules<purchase_cell_rules::C>(
        value, purchase_cell_rules::rules,
        purchase_cell_rules::CellArgs{purchase, lines.at(index), serial});
}

QString TableValueHelper::getTotalValuePurchase(const QString &value, const PurchaseModel &purchase,
                                                bool isLastPage, int pageNo, int perPageCount)
{
    if (!value.contains(u'$'))
        return value;
    const std::span<const purchase_model::ItemLine> all =
        purchase.itemLines
            ? std::span<const purchase_model::ItemLine>(purchase.itemLines->constData(),
                                                        size_t(purchase.itemLines->size()))
            : std::span<const purchase_model::ItemLine>();
    if (isLastPage)
        return applyRules<purchase_total_rules::T>(
            value, purchase_total_rules::documentRules,
            purchase_total_rules::TotalArgs{purchase, all, pageNo});
    const qsizetype from = std::clamp<qsizetype>(qsizetype(pageNo) * perPageCount, 0, all.size());
    const qsizetype to =
        std::clamp<qsizetype>(qsizetype(pageNo + 1) * perPageCount, from, all.size());
    return applyRules<purchase_total_rules::T>(
        value, purchase_total_rules::pageRules,
        purchase_total_rules::TotalArgs{purchase, all.subspan(size_t(from), size_t(to - from)),
                                        pageNo});
}

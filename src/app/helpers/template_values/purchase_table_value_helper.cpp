#include "app/helpers/template_values/purchase_table_value_helper.h"

#include "app/helpers/template_values/item_cell_rules.h"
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
    // Only GST inside one state splits into halves; VAT at home ("Domestic") is one tax.
    if (purchase.gstType == u"LGST"_s)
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
    const qsizetype serial = qsizetype(pageNo) * perPageCount + index + 1;
    return item_cells::purchaseCell(
        item_cells::Version::two, item_cells::preparePurchaseCell(item_cells::Version::two, value),
        purchase, lines.at(index), serial);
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

#include "app/helpers/template_values/table_value_helper.h"

#include "app/helpers/template_values/item_cell_rules.h"
#include "app/helpers/template_values/value_rules.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

using namespace Qt::StringLiterals;
using namespace template_values;

namespace sale_totals {

// The lines a totals cell sums over: every line of the sale, or one page's slice of them,
// hidden lines included either way.
struct TotalArgs
{
    const SaleModel &sale;
    std::span<const sale_model::ItemLine> lines;
    int pageNo;
    bool showTax;

    QString sum(double sale_model::ItemLine::*field) const
    {
        std::vector<double> terms;
        terms.reserve(lines.size());
        for (const sale_model::ItemLine &line : lines)
            terms.push_back(line.*field);
        return amount(decimal_sum::sum(terms));
    }
    QString sumTimesQuantity(double sale_model::ItemLine::*field, double plus = 0) const
    {
        std::vector<std::pair<double, double>> terms;
        terms.reserve(lines.size() + 1);
        for (const sale_model::ItemLine &line : lines)
            terms.emplace_back(line.quantity, line.*field);
        terms.emplace_back(plus, 1.0);
        return amount(decimal_sum::sumOfProducts(terms));
    }
    QString sumPlusDiscount(double sale_model::ItemLine::*field) const
    {
        std::vector<double> terms;
        terms.reserve(lines.size() + 1);
        for (const sale_model::ItemLine &line : lines)
            terms.push_back(line.*field);
        terms.push_back(sale.discount);
        return amount(decimal_sum::sum(terms));
    }
    double totalTax() const { return sale.taxData ? sale.taxData->totalTaxAmount.value_or(0) : 0; }
    bool lgst() const { return sale.taxData && sale.taxData->taxTreatment == u"LGST"_s; }
};

using T = TotalArgs;
using L = sale_model::ItemLine;

QString empty(const T &)
{
    return {};
}

const ValueRule<T> documentRules[] = {
    {u"$sNo", empty},
    {u"$itemName", [](const T &) { return u"Total"_s; }},
    {u"$hsnSac", empty},
    {u"$itemSubSku", empty},
    {u"$itemExpiryDate", empty},
    {u"$itemSku", empty},
    {u"$quantity", [](const T &a) { return a.sum(&L::quantity); }},
    {u"$unitPrice_inc_wo_footer", empty},
    {u"$unitPriceBeforeDiscountWOFooter", empty},
    {u"$unitPrice_exc", [](const T &a) { return a.sum(&L::unitPriceExcTax); }},
    {u"$unitPriceBeforeDiscount", [](const T &a) { return a.sum(&L::unitPriceBeforeDiscount); }},
    {u"$unitPrice", [](const T &a) { return a.sum(&L::unitPriceIncTax); }},
    {u"$unitShortName", empty},
    {u"$unitMrp", [](const T &a) { return a.sum(&L::unitMrp); }},
    {u"$discountAmountPerUnit",
     [](const T &a) { return a.sumPlusDiscount(&L::lineDiscountAmount); }},
    {u"$discountAmount",
     [](const T &a) { return a.sumTimesQuantity(&L::lineDiscountAmount, a.sale.discount); }},
    {u"$total_discount_amount",
     [](const T &a) { return a.sumTimesQuantity(&L::lineDiscountAmount, a.sale.discount); }},
    // The price before discount is before the bill discount too: adding that discount again
    // would count it twice.
    {u"$totalAmount_before_discount",
     [](const T &a) { return a.sumTimesQuantity(&L::unitPriceBeforeDiscount); }},
    {u"$totalAmount_exc",
     [](const T &a) {
         if (a.showTax)
             return amount(a.sale.finalTotal);
         return amount(a.sale.taxData ? a.sale.taxData->totalTaxableAmount.value_or(0)
                                      : a.sale.taxableValue);
     }},
    {u"$taxableValue", [](const T &a) { return amount(a.sale.taxableValue); }},
    {u"$totalAmount", [](const T &a) { return amount(a.sale.finalTotal); }},
    {u"$taxAmount", [](const T &a) { return amount(a.totalTax()); }},
    {u"$sGst", [](const T &a) { return amount(a.lgst() ? a.totalTax() / 2 : 0); }},
    {u"$cGst", [](const T &a) { return amount(a.lgst() ? a.totalTax() / 2 : a.totalTax()); }},
    {u"$taxPercentage", empty},
};

// A page has no tax block of its own: its tax cells sum the tax of its lines, split the way the
// sale's tax block splits the whole.
QString pageTax(const T &a, bool sgst)
{
    std::vector<double> terms;
    for (const L &line : a.lines)
        terms.push_back(line.itemTax);
    const double tax = decimal_sum::sum(terms);
    if (a.lgst())
        return amount(tax / 2);
    return amount(sgst ? 0 : tax);
}

const ValueRule<T> pageRules[] = {
    {u"$sNo", empty},
    {u"$itemName", [](const T &a) { return u"Page %1 Total"_s.arg(a.pageNo + 1); }},
    {u"$hsnSac", empty},
    {u"$itemSubSku", empty},
    {u"$itemExpiryDate", empty},
    {u"$itemSku", empty},
    {u"$quantity", [](const T &a) { return a.sum(&L::quantity); }},
    {u"$unitPrice_inc_wo_footer", empty},
    {u"$unitPriceBeforeDiscountWOFooter", empty},
    {u"$unitPrice_exc", [](const T &a) { return a.sum(&L::unitPriceExcTax); }},
    {u"$unitPriceBeforeDiscount", [](const T &a) { return a.sum(&L::unitPriceBeforeDiscount); }},
    {u"$unitPrice", [](const T &a) { return a.sum(&L::unitPriceIncTax); }},
    {u"$unitShortName", empty},
    {u"$discountAmountPerUnit", [](const T &a) { return a.sum(&L::lineDiscountAmount); }},
    {u"$discountAmount", [](const T &a) { return a.sumTimesQuantity(&L::lineDiscountAmount); }},
    {u"$totalAmount_exc", [](const T &a) { return a.sumTimesQuantity(&L::unitPriceExcTax); }},
    {u"$total_discount_amount",
     [](const T &a) { return a.sumTimesQuantity(&L::lineDiscountAmount); }},
    {u"$totalAmount_before_discount",
     [](const T &a) { return a.sumTimesQuantity(&L::unitPriceBeforeDiscount); }},
    {u"$taxableValue", [](const T &a) { return a.sumTimesQuantity(&L::unitPriceExcTax); }},
    {u"$totalAmount", [](const T &a) { return a.sumTimesQuantity(&L::unitPriceIncTax); }},
    {u"$taxPercentage", empty},
    {u"$unitMrp", [](const T &a) { return a.sum(&L::unitMrp); }},
    {u"$taxAmount", [](const T &a) { return a.sum(&L::itemTax); }},
    {u"$sGst", [](const T &a) { return pageTax(a, true); }},
    {u"$cGst", [](const T &a) { return pageTax(a, false); }},
};

} // namespace sale_totals

QString TableValueHelper::getTotalValue(const QString &value, const SaleModel &sale,
                                        bool isLastPage, int pageNo, int perPageCount, bool showTax)
{
    if (!value.contains(u'$'))
        return value;
    const std::span<const sale_model::ItemLine> all =
        sale.itemLines ? std::span<const sale_model::ItemLine>(sale.itemLines->constData(),
                                                               size_t(sale.itemLines->size()))
                       : std::span<const sale_model::ItemLine>();
    if (isLastPage)
        return applyRules<sale_totals::T>(value, sale_totals::documentRules,
                                          sale_totals::TotalArgs{sale, all, pageNo, showTax});
    const qsizetype from = std::clamp<qsizetype>(qsizetype(pageNo) * perPageCount, 0, all.size());
    const qsizetype to =
        std::clamp<qsizetype>(qsizetype(pageNo + 1) * perPageCount, from, all.size());
    return applyRules<sale_totals::T>(
        value, sale_totals::pageRules,
        sale_totals::TotalArgs{sale, all.subspan(size_t(from), size_t(to - from)), pageNo,
                               showTax});
}

const QList<TemplateValueModel> &TableValueHelper::tableValueList()
{
    static const QList<TemplateValueModel> list = [] {
        const std::pair<const char16_t *, const char16_t *> entries[] = {
            {u"$sNo", u"S.NO"},
            {u"$itemName", u"Product Name"},
            {u"$hsnSac", u"HSN/SAC"},
            {u"$itemSku", u"Product SKU"},
            {u"$itemSubSku", u"Product Sub SKU"},
            {u"$quantity", u"Quantity"},
            {u"$unitPrice", u"Unit Price"},
            {u"$unitShortName", u"Unit Name"},
            {u"$discountAmount", u"Discount Amount"},
            {u"$discountAmountPerUnit", u"Discount Amount Per Unit"},
            {u"$totalAmount", u"Total Amount"},
            {u"$unitMrp", u"Unit Mrp"},
            {u"$sGst", u"SGST Amount With Percentage"},
            {u"$cGst", u"CGST Amount With Percentage"},
            {u"$taxAmount", u"Tax Amount"},
            {u"$taxPercentage", u"Tax Percentage"},
            {u"$totalAmount_exc", u"Total Amount Exc"},
            {u"$total_discount_amount", u"Total Discount Amount"},
            {u"$totalAmount_before_discount", u"Total Amount Before Discount"},
            {u"$unitPrice_exc", u"Unit Price Exc "},
            {u"$unitPrice_inc_wo_footer", u"Unit Price Without Footer "},
            {u"$unitPriceBeforeDiscount", u"Unit Price Before Discount "},
            {u"$unitPriceBeforeDiscountWOFooter", u"Unit Price Before Discount Without Footer"},
            {u"$itemExpiryDate", u"Item Expiry Date (Sales Only)"},
        };
        QList<TemplateValueModel> out;
        for (const auto &[key, label] : entries)
            out.append({QString::fromUtf16(key), QString::fromUtf16(label), u"..."_s});
        return out;
    }();
    return list;
}

PreparedText TableValueHelper::prepareTableValue(const QString &value)
{
    return item_cells::prepareSaleCell(item_cells::Version::two, value);
}

QString TableValueHelper::getTableValue(const PreparedText &cell, const SaleModel &sale,
                                        qsizetype index, const QList<sale_model::ItemLine> &lines,
                                        int pageNo, int perPageCount)
{
    const qsizetype serial = qsizetype(pageNo) * perPageCount + index + 1;
    return item_cells::saleCell(item_cells::Version::two, cell, sale, lines.at(index), serial);
}

QString TableValueHelper::getTableValue(const QString &value, const SaleModel &sale,
                                        qsizetype index, const QList<sale_model::ItemLine> &lines,
                                        int pageNo, int perPageCount)
{
    return getTableValue(prepareTableValue(value), sale, index, lines, pageNo, perPageCount);
}

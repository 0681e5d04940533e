#include "app/helpers/template_values/table_value_helper.h"

#include "app/helpers/template_values/value_rules.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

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
    // Only a tax inside one state is two halves; VAT at home is one tax with no SGST/CGST.
    bool halves() const { return sale.gstType == u"LGST"_s; }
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

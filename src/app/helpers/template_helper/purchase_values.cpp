#include "app/helpers/template_helper/value_helper/get_values_purchase_vouher.h"
#include "app/helpers/template_helper/value_support.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;
using namespace template_values;

namespace purchase_cells {

using Line = purchase_model::ItemLine;

struct CellArgs
{
    const PurchaseModel &purchase;
    const Line &line;
    qsizetype index;

    bool hasGstType() const { return purchase.gstType && !purchase.gstType->isEmpty(); }
    bool lgst() const { return purchase.gstType == u"LGST"_s; }
    std::optional<double> rate() const
    {
        if (line.product && line.product->taxScheme)
            return line.product->taxScheme->value;
        return std::nullopt;
    }
    QString times(std::optional<double> a, std::optional<double> b) const
    {
        return formatting::twoDecimals(
            decimal_sum::sumOfProducts(std::array{std::pair{a.value_or(0), b.value_or(0)}}));
    }
};

// "22.5(9.0%)": a tax and its rate.
QString taxWithRate(double tax, double rate)
{
    return formatting::plainNumber(tax) + u'(' + formatting::plainNumber(rate) + u"%)"_s;
}

using C = CellArgs;

QString half(const C &a)
{
    return taxWithRate(a.line.itemTax.value_or(0) / 2, a.rate().value_or(0) / 2);
}

QString two(std::optional<double> value)
{
    return formatting::twoDecimals(value.value_or(0));
}

// "$unitPrice_exc" and "$totalAmount_exc" before the placeholders they begin with.
const ValueRule<C> cellRules[] = {
    {u"$sNo", [](const C &a) { return QString::number(a.index + 1); }},
    {u"$sGst", [](const C &a) { return a.lgst() ? half(a) : u"-"_s; }},
    {u"$cGst",
     [](const C &a) {
         if (a.lgst())
             return half(a);
         if (a.purchase.gstType != u"IGST"_s)
             return u"-"_s;
         if (!a.line.itemTax)
             return QString();
         return taxWithRate(*a.line.itemTax, a.rate().value_or(0));
     }},
    {u"$taxAmount",
     [](const C &a) {
         if (!a.hasGstType())
             return u"-"_s;
         return a.line.itemTax ? formatting::twoDecimals(*a.line.itemTax) : QString();
     }},
    {u"$itemName",
     [](const C &a) { return a.line.product ? text(a.line.product->name) : QString(); }},
    {u"$taxPercentage",
     [](const C &a) {
         if (!a.hasGstType())
             return u"-"_s;
         return a.rate() ? QString(formatting::plainNumber(*a.rate()) + u'%') : QString();
     }},
    {u"$hsnSac",
     [](const C &a) { return a.line.product ? text(a.line.product->taxId) : QString(); }},
    {u"$quantity", [](const C &a) { return formatting::plainNumber(a.line.qty); }},
    {u"$unitPrice_exc", [](const C &a) { return two(a.line.unitPriceExcTax); }},
    {u"$unitPrice", [](const C &a) { return two(a.line.unitPrice); }},
    {u"$unitShortName",
     [](const C &a) {
         return a.line.product && a.line.product->unit ? text(a.line.product->unit->shortName)
                                                       : QString();
     }},
    {u"$unitMrp", [](const C &a) { return two(a.line.unitMrp); }},
    {u"$totalAmount_exc", [](const C &a) { return a.times(a.line.qty, a.line.unitPriceExcTax); }},
    {u"$totalAmount", [](const C &a) { return a.times(a.line.qty, a.line.unitPrice); }},
};

struct FooterArgs
{
    const PurchaseModel &purchase;
    QList<Line> lines; // every line on the last page, the page's lines otherwise
    int pageIndex;

    QString sum(std::optional<double> Line::*field) const
    {
        return formatting::twoDecimals(
            sumOf(lines, [field](const Line &l) { return (l.*field).value_or(0); }));
    }
    QString qtyTimes(std::optional<double> Line::*field) const
    {
        return formatting::twoDecimals(sumOfProducts(
            lines, [](const Line &l) { return l.qty.value_or(0); },
            [field](const Line &l) { return (l.*field).value_or(0); }));
    }
};

using F = FooterArgs;

const ValueRule<F> totalRules[] = {
    {u"$sNo", [](const F &) { return QString(); }},
    {u"$itemName", [](const F &) { return u"Total"_s; }},
    {u"$hsnSac", [](const F &) { return QString(); }},
    {u"$quantity", [](const F &a) { return a.sum(&Line::qty); }},
    {u"$unitPrice_exc", [](const F &a) { return a.qtyTimes(&Line::unitPriceExcTax); }},
    {u"$unitPrice", [](const F &a) { return a.qtyTimes(&Line::unitPriceIncTax); }},
    {u"$unitShortName", [](const F &) { return QString(); }},
    {u"$unitMrp", [](const F &a) { return a.sum(&Line::unitMrp); }},
    {u"$totalAmount_exc", [](const F &a) { return two(a.purchase.finalTotal); }},
    {u"$totalAmount", [](const F &a) { return two(a.purchase.finalTotal); }},
};

const ValueRule<F> pageRules[] = {
    {u"$sNo", [](const F &) { return QString(); }},
    {u"$itemName", [](const F &a) { return u"Page %1 Total"_s.arg(a.pageIndex + 1); }},
    {u"$hsnSac", [](const F &) { return QString(); }},
    {u"$quantity", [](const F &a) { return a.sum(&Line::qty); }},
    {u"$unitPrice_exc", [](const F &a) { return a.qtyTimes(&Line::unitPriceExcTax); }},
    {u"$unitPrice", [](const F &a) { return a.qtyTimes(&Line::unitPriceIncTax); }},
    {u"$unitShortName", [](const F &) { return QString(); }},
    {u"$totalAmount_exc", [](const F &a) { return a.qtyTimes(&Line::unitPriceIncTax); }},
    {u"$totalAmount", [](const F &a) { return a.qtyTimes(&Line::unitPriceIncTax); }},
};

} // namespace purchase_cells

QString PurchaseTemplateHelper::getPurchaseTableValue(const QString &text,
                                                      const PurchaseModel &purchase,
                                                      qsizetype index,
                                                      const QList<purchase_model::ItemLine> &lines)
{
    if (!text.contains(u'$'))
        return text;
    return applyRules<purchase_cells::C>(
        text, purchase_cells::cellRules,
        purchase_cells::CellArgs{purchase, lines.at(index), index});
}

QString PurchaseTemplateHelper::getTotalValue(const QString &text, const PurchaseModel &purchase,
                                              bool isLastPage, int pageIndex, int linesPerPage)
{
    if (!text.contains(u'$'))
        return text;
    using namespace purchase_cells;
    const QList<Line> all = purchase.itemLines.value_or(QList<Line>());
    const FooterArgs args{
        purchase,
        isLastPage ? all : all.mid(qsizetype(pageIndex) * linesPerPage, std::max(linesPerPage, 0)),
        pageIndex};
    return applyRules<F>(text,
                         isLastPage ? std::span<const ValueRule<F>>(totalRules)
                                    : std::span<const ValueRule<F>>(pageRules),
                         args);
}

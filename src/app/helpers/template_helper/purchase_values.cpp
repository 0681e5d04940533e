#include "app/helpers/template_helper/value_helper/get_values_purchase_vouher.h"
#include "app/helpers/template_helper/value_support.h"
#include "app/helpers/template_values/item_cell_rules.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;
using namespace template_values;

namespace purchase_cells {

using Line = purchase_model::ItemLine;

QString two(std::optional<double> value)
{
    return formatting::twoDecimals(value.value_or(0));
}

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
    // Serial numbers start at 1 on every page.
    return item_cells::purchaseCell(item_cells::Version::one,
                                    item_cells::preparePurchaseCell(item_cells::Version::one, text),
                                    purchase, lines.at(index), index + 1);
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

#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_helper/value_support.h"
#include "app/helpers/template_values/item_cell_rules.h"
#include "app/utils/formatting.h"

#include <array>

using namespace Qt::StringLiterals;
using namespace template_values;

namespace legacy_tables {

using Line = sale_model::ItemLine;

struct FooterArgs
{
    const SaleModel &sale;
    QList<Line> lines; // all lines on the final page, the page's lines otherwise
    int pageIndex;
    bool showTax;

    QString sum(double Line::*field) const
    {
        return money(sumOf(lines, [field](const Line &l) { return l.*field; }));
    }
    QString sumTimes(double Line::*a, double Line::*b) const
    {
        return money(sumOfProducts(
            lines, [a](const Line &l) { return l.*a; }, [b](const Line &l) { return l.*b; }));
    }
    // The tax block's split decides, not the sale's GST type.
    bool lgst() const { return sale.taxData && sale.taxData->taxTreatment == u"LGST"_s; }
    double totalTax() const { return sale.taxData ? sale.taxData->totalTaxAmount.value_or(0) : 0; }
    double pageTax() const
    {
        return sumOf(lines, [](const Line &l) { return l.itemTax; });
    }
};

using F = FooterArgs;

double lineDiscounts(const F &a)
{
    return sumOf(a.lines, [](const Line &l) { return l.lineDiscountAmount; });
}

double lineDiscountTotals(const F &a)
{
    return sumOfProducts(
        a.lines, [](const Line &l) { return l.quantity; },
        [](const Line &l) { return l.lineDiscountAmount; });
}

QString withBillDiscount(const F &a, double lines)
{
    return money(decimal_sum::sum(std::array{lines, a.sale.discount}));
}

const ValueRule<F> totalRules[] = {
    {u"$sNo", [](const F &) { return QString(); }},
    {u"$itemName", [](const F &) { return u"Total"_s; }},
    {u"$hsnSac", [](const F &) { return QString(); }},
    {u"$itemSubSku", [](const F &) { return QString(); }},
    {u"$itemSku", [](const F &) { return QString(); }},
    {u"$quantity", [](const F &a) { return a.sum(&Line::quantity); }},
    {u"$unitPrice_exc", [](const F &a) { return a.sum(&Line::unitPriceExcTax); }},
    {u"$unitPrice_inc_wo_footer", [](const F &) { return QString(); }},
    {u"$unitPriceBeforeDiscount", [](const F &a) { return a.sum(&Line::unitPriceBeforeDiscount); }},
    {u"$unitPrice", [](const F &a) { return a.sum(&Line::unitPriceIncTax); }},
    {u"$unitShortName", [](const F &) { return QString(); }},
    {u"$unitMrp", [](const F &a) { return a.sum(&Line::unitMrp); }},
    {u"$discountAmountPerUnit", [](const F &a) { return withBillDiscount(a, lineDiscounts(a)); }},
    {u"$discountAmount", [](const F &a) { return withBillDiscount(a, lineDiscountTotals(a)); }},
    {u"$totalAmount_exc",
     [](const F &a) {
         if (a.showTax)
             return money(a.sale.finalTotal);
         return money(a.sale.taxData ? a.sale.taxData->totalTaxableAmount.value_or(0)
                                     : a.sale.taxableValue);
     }},
    {u"$taxableValue", [](const F &a) { return money(a.sale.taxableValue); }},
    {u"$totalAmount", [](const F &a) { return money(a.sale.finalTotal); }},
    {u"$taxAmount", [](const F &a) { return money(a.totalTax()); }},
    {u"$sGst", [](const F &a) { return money(a.lgst() ? a.totalTax() / 2 : 0); }},
    {u"$cGst", [](const F &a) { return money(a.lgst() ? a.totalTax() / 2 : a.totalTax()); }},
    {u"$taxPercentage", [](const F &) { return QString(); }},
};

// A page's footer sums that page's lines; its tax columns total the page's line taxes.
const ValueRule<F> pageRules[] = {
    {u"$sNo", [](const F &) { return QString(); }},
    {u"$itemName", [](const F &a) { return u"Page %1 Total"_s.arg(a.pageIndex + 1); }},
    {u"$hsnSac", [](const F &) { return QString(); }},
    {u"$itemSubSku", [](const F &) { return QString(); }},
    {u"$itemSku", [](const F &) { return QString(); }},
    {u"$quantity", [](const F &a) { return a.sum(&Line::quantity); }},
    {u"$unitPrice_exc", [](const F &a) { return a.sum(&Line::unitPriceExcTax); }},
    {u"$unitPrice_inc_wo_footer", [](const F &) { return QString(); }},
    {u"$unitPriceBeforeDiscount", [](const F &a) { return a.sum(&Line::unitPriceBeforeDiscount); }},
    {u"$unitPrice", [](const F &a) { return a.sum(&Line::unitPriceIncTax); }},
    {u"$unitShortName", [](const F &) { return QString(); }},
    {u"$unitMrp", [](const F &a) { return a.sum(&Line::unitMrp); }},
    {u"$discountAmountPerUnit", [](const F &a) { return money(lineDiscounts(a)); }},
    {u"$discountAmount", [](const F &a) { return money(lineDiscountTotals(a)); }},
    {u"$totalAmount_exc",
     [](const F &a) { return a.sumTimes(&Line::quantity, &Line::unitPriceExcTax); }},
    {u"$taxableValue",
     [](const F &a) { return a.sumTimes(&Line::quantity, &Line::unitPriceExcTax); }},
    {u"$totalAmount",
     [](const F &a) { return a.sumTimes(&Line::quantity, &Line::unitPriceIncTax); }},
    {u"$taxAmount", [](const F &a) { return money(a.pageTax()); }},
    {u"$sGst", [](const F &a) { return money(a.lgst() ? a.pageTax() / 2 : 0); }},
    {u"$cGst", [](const F &a) { return money(a.lgst() ? a.pageTax() / 2 : a.pageTax()); }},
    {u"$taxPercentage", [](const F &) { return QString(); }},
};

struct TicketArgs
{
    const kot_model::OrderItem &item;
    qsizetype index;
};

using T = TicketArgs;

const ValueRule<T> ticketRules[] = {
    {u"$sNo", [](const T &a) { return QString::number(a.index + 1); }},
    {u"$itemName", [](const T &a) { return text(a.item.name); }},
    {u"$qty", [](const T &a) { return formatting::plainNumber(a.item.quantity); }},
};

} // namespace legacy_tables

PreparedText TemplateHelper::prepareTableValue(const QString &text)
{
    return item_cells::prepareSaleCell(item_cells::Version::one, text);
}

QString TemplateHelper::getTableValue(const PreparedText &cell, const SaleModel &sale,
                                      qsizetype index, const QList<sale_model::ItemLine> &lines,
                                      const TableValueOptions &options)
{
    const qsizetype serial = qsizetype(options.pageNo) * options.perPageCount + index + 1;
    return item_cells::saleCell(item_cells::Version::one, cell, sale, lines.at(index), serial,
                                options.isArabicValue);
}

QString TemplateHelper::getTableValue(const QString &text, const SaleModel &sale, qsizetype index,
                                      const QList<sale_model::ItemLine> &lines,
                                      const TableValueOptions &options)
{
    return getTableValue(prepareTableValue(text), sale, index, lines, options);
}

QString TemplateHelper::getTotalValue(const QString &text, const SaleModel &sale, bool isFinalPage,
                                      int pageIndex, int linesPerPage, bool showTax)
{
    if (!text.contains(u'$'))
        return text;
    const QList<sale_model::ItemLine> all = sale.itemLines.value_or(QList<sale_model::ItemLine>());
    legacy_tables::FooterArgs args{
        sale,
        isFinalPage ? all : all.mid(qsizetype(pageIndex) * linesPerPage, std::max(linesPerPage, 0)),
        pageIndex, showTax};
    return applyRules<legacy_tables::F>(
        text,
        isFinalPage ? std::span<const ValueRule<legacy_tables::F>>(legacy_tables::totalRules)
                    : std::span<const ValueRule<legacy_tables::F>>(legacy_tables::pageRules),
        args);
}

QString TemplateHelper::getKotTableValue(const QString &text, qsizetype index,
                                         const QList<kot_model::OrderItem> &items)
{
    if (!text.contains(u'$'))
        return text;
    return applyRules<legacy_tables::T>(text, legacy_tables::ticketRules,
                                        legacy_tables::TicketArgs{items.at(index), index});
}

#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_helper/value_support.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;
using namespace template_values;

namespace {

// The tax rate of a line: its product's tax scheme, 0 without one.
double rateOf(const sale_model::ItemLine &line)
{
    if (line.product && line.product->taxScheme && line.product->taxScheme->value)
        return *line.product->taxScheme->value;
    return 0;
}

QString productText(const sale_model::ItemLine &line, std::optional<QString> ProductModel::*field)
{
    return line.product ? text((*line.product).*field) : QString();
}

// "45.00(9.0%)": an amount and its rate.
QString taxWithRate(const Decimal &tax, const Decimal &rate)
{
    return money(tax) + u'(' + formatting::plainNumber(rate.toDouble()) + u"%)"_s;
}

} // namespace

QString TemplateHelper::getTableValue(const QString &input, const SaleModel &sale, qsizetype index,
                                      const QList<sale_model::ItemLine> &lines,
                                      const TableValueOptions &options)
{
    QString out = input;
    if (!out.contains(u'$'))
        return out;
    const sale_model::ItemLine &line = lines.at(index);
    const Decimal rate = exact(rateOf(line));
    const Decimal tax = exact(line.itemTax);
    const bool lgst = sale.gstType == u"LGST"_s;
    const bool igst = sale.gstType == u"IGST"_s;
    const bool hasGstType = sale.gstType.has_value();
    Replacer replace(out);
    replace(u"$sNo", [&] {
        return QString::number(qint64(options.pageNo) * options.perPageCount + index + 1);
    });
    replace(u"$sGst", [&] { return lgst ? taxWithRate(tax.half(), rate.half()) : u"-"_s; });
    replace(u"$cGst", [&] {
        return lgst ? taxWithRate(tax.half(), rate.half()) : igst ? taxWithRate(tax, rate) : u"-"_s;
    });
    replace(u"$taxAmount", [&] { return hasGstType ? money(tax) : u"-"_s; });
    replace(u"$itemName", [&] {
        return productText(line, options.isArabicValue ? &ProductModel::name2 : &ProductModel::name);
    });
    replace(u"$itemSku", [&] { return productText(line, &ProductModel::sku); });
    replace(u"$itemSubSku",
            [&] { return line.variationId ? text(line.variationId->subSku) : QString(); });
    replace(u"$taxPercentage", [&] {
        return hasGstType ? formatting::plainNumber(rate.toDouble()) + u'%' : u"-"_s;
    });
    replace(u"$hsnSac", [&] { return productText(line, &ProductModel::taxId); });
    replace(u"$quantity", [&] { return money(exact(line.quantity)); });
    replace(u"$unitPrice_exc", [&] { return money(exact(line.unitPriceExcTax)); });
    replace(u"$unitPriceBeforeDiscount", [&] { return money(exact(line.unitPriceBeforeDiscount)); });
    replace(u"$unitPrice_inc_wo_footer", [&] { return money(exact(line.unitPrice)); });
    replace(u"$unitPrice", [&] { return money(exact(line.unitPrice)); });
    replace(u"$unitShortName", [&] {
        return line.product && line.product->unit ? text(line.product->unit->shortName) : QString();
    });
    replace(u"$discountAmountPerUnit", [&] { return money(exact(line.lineDiscountAmount)); });
    replace(u"$discountAmount",
            [&] { return money(exact(line.lineDiscountAmount) * exact(line.quantity)); });
    replace(u"$unitMrp", [&] { return money(exact(line.unitMrp)); });
    replace(u"$totalAmount_exc",
            [&] { return money(exact(line.quantity) * exact(line.unitPriceExcTax)); });
    replace(u"$totalAmount", [&] { return money(exact(line.quantity) * exact(line.unitPrice)); });
    return out;
}

QString TemplateHelper::getTotalValue(const QString &input, const SaleModel &sale, bool isFinalPage,
                                      int pageIndex, int linesPerPage, bool showTax)
{
    QString out = input;
    if (!out.contains(u'$'))
        return out;
    const QList<sale_model::ItemLine> all = sale.itemLines.value_or(QList<sale_model::ItemLine>());
    const QList<sale_model::ItemLine> lines =
        isFinalPage ? all
                    : all.mid(qsizetype(pageIndex) * linesPerPage, std::max(linesPerPage, 0));
    const auto sum = [&lines](auto term) {
        Decimal total;
        for (const sale_model::ItemLine &line : lines)
            total += term(line);
        return money(total);
    };
    using Line = sale_model::ItemLine;
    Replacer replace(out);
    replace(u"$sNo", [] { return QString(); });
    replace(u"$itemName", [&] {
        return isFinalPage ? u"Total"_s : u"Page %1 Total"_s.arg(pageIndex + 1);
    });
    replace(u"$hsnSac", [] { return QString(); });
    replace(u"$itemSubSku", [] { return QString(); });
    replace(u"$itemSku", [] { return QString(); });
    replace(u"$quantity", [&] { return sum([](const Line &l) { return exact(l.quantity); }); });
    replace(u"$unitPrice_exc",
            [&] { return sum([](const Line &l) { return exact(l.unitPriceExcTax); }); });
    replace(u"$unitPrice_inc_wo_footer", [] { return QString(); });
    replace(u"$unitPriceBeforeDiscount",
            [&] { return sum([](const Line &l) { return exact(l.unitPriceBeforeDiscount); }); });
    replace(u"$unitPrice",
            [&] { return sum([](const Line &l) { return exact(l.unitPriceIncTax); }); });
    replace(u"$unitShortName", [] { return QString(); });
    const Decimal billDiscount = isFinalPage ? exact(sale.discount) : Decimal();
    replace(u"$unitMrp", [&] { return sum([](const Line &l) { return exact(l.unitMrp); }); });
    replace(u"$discountAmountPerUnit", [&] {
        Decimal total = billDiscount;
        for (const Line &l : lines)
            total += exact(l.lineDiscountAmount);
        return money(total);
    });
    replace(u"$discountAmount", [&] {
        Decimal total = billDiscount;
        for (const Line &l : lines)
            total += exact(l.quantity) * exact(l.lineDiscountAmount);
        return money(total);
    });
    // The tax split follows the tax block's treatment, not the sale's GST type.
    const std::optional<sale_model::TaxData> &taxData = sale.taxData;
    const bool lgst = taxData && taxData->taxTreatment == u"LGST"_s;
    Decimal tax;
    if (isFinalPage) {
        tax = taxData ? exact(taxData->totalTaxAmount) : Decimal();
        replace(u"$totalAmount_exc", [&] {
            if (showTax)
                return money(exact(sale.finalTotal));
            return money(taxData ? exact(taxData->totalTaxableAmount) : exact(sale.taxableValue));
        });
        replace(u"$taxableValue", [&] { return money(exact(sale.taxableValue)); });
        replace(u"$totalAmount", [&] { return money(exact(sale.finalTotal)); });
    } else {
        for (const Line &l : lines)
            tax += exact(l.itemTax);
        const auto excTotal = [&] {
            return sum([](const Line &l) { return exact(l.quantity) * exact(l.unitPriceExcTax); });
        };
        replace(u"$totalAmount_exc", excTotal);
        replace(u"$taxableValue", excTotal);
        replace(u"$totalAmount", [&] {
            return sum([](const Line &l) { return exact(l.quantity) * exact(l.unitPriceIncTax); });
        });
    }
    // A page's tax columns total that page's lines.
    replace(u"$taxAmount", [&] { return money(tax); });
    replace(u"$sGst", [&] { return money(lgst ? tax.half() : Decimal()); });
    replace(u"$cGst", [&] { return money(lgst ? tax.half() : tax); });
    replace(u"$taxPercentage", [] { return QString(); });
    return out;
}

QString TemplateHelper::getKotTableValue(const QString &input, qsizetype index,
                                         const QList<kot_model::OrderItem> &items)
{
    QString out = input;
    if (!out.contains(u'$'))
        return out;
    const kot_model::OrderItem &item = items.at(index);
    Replacer replace(out);
    replace(u"$sNo", [&] { return QString::number(index + 1); });
    replace(u"$itemName", [&] { return text(item.name); });
    replace(u"$qty", [&] { return formatting::plainNumber(item.quantity); });
    return out;
}

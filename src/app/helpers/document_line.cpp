#include "app/helpers/document_line.h"

#include "app/helpers/tax_helper.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <vector>

using namespace Qt::StringLiterals;

QStringList DocumentLine::variationTexts() const
{
    QStringList texts;
    if (!variation)
        return texts;
    const std::optional<product_variation_model::Variation> *attributes[] = {
        &variation->variation1, &variation->variation2, &variation->variation3};
    for (int i = 0; i < 3; ++i) {
        const std::optional<product_variation_model::Variation> &attribute = *attributes[i];
        const QString name =
            attribute && attribute->id ? attribute->id->name.value_or(QString()) : QString();
        // The first attribute says whether the batch has any to show.
        if (name.isEmpty()) {
            if (i == 0)
                return texts;
            continue;
        }
        texts.append(name + u" : "_s + attribute->value.value_or(QString()));
    }
    return texts;
}

namespace document_line {

std::optional<QStringView> unreadFigure(const DocumentLine &line, const Captions &captions)
{
    const std::pair<QStringView, const EntryFigure *> figures[] = {
        {captions.quantity, &line.quantity},
        {captions.mrp, &line.unitMrp},
        {captions.price, &line.unitPrice},
        {captions.discount, &line.lineDiscountAmount}};
    for (const auto &[caption, figure] : figures) {
        if (!figure->isNumber())
            return caption;
    }
    return std::nullopt;
}

LineFigures figuresOf(const DocumentLine &line, const TaxRules &rules)
{
    LineFigures f;
    f.quantity = line.quantity;
    f.net = line.unitPrice - line.lineDiscountAmount;
    f.unitWithTax = f.net;
    if (rules.taxed()) {
        f.rate = line.taxScheme ? line.taxScheme->value.value_or(0) : 0;
        const TaxHelpers::SaleLineTax tax =
            TaxHelpers::saleLineTax(f.net, f.quantity, f.rate, rules.exclusive);
        f.unitTax = tax.unitTax;
        f.unitWithTax = tax.unitPrice;
        f.taxable = tax.taxable;
        f.tax = f.unitTax * f.quantity;
    }
    f.total = f.unitWithTax * f.quantity;
    if (!rules.taxed())
        f.taxable = f.total;
    return f;
}

Totals totalsOf(const QList<DocumentLine> &lines, const TaxRules &rules)
{
    Totals totals;
    totals.items = lines.size();
    std::vector<double> quantities;
    std::vector<double> amounts;
    std::vector<double> taxes;
    quantities.reserve(std::size_t(lines.size()));
    amounts.reserve(std::size_t(lines.size()));
    taxes.reserve(std::size_t(lines.size()));
    const bool summed = entry_screen::isGst(rules.type);
    for (const DocumentLine &line : lines) {
        const LineFigures f = figuresOf(line, rules);
        quantities.push_back(f.quantity);
        amounts.push_back(f.total);
        taxes.push_back(f.tax);
        if (summed)
            totals.summary.add(line.product ? line.product->taxId : std::nullopt, f.rate, f.taxable,
                               f.tax);
    }
    totals.quantity = decimal_sum::sum(quantities);
    totals.total = decimal_sum::sum(amounts);
    totals.tax = decimal_sum::sum(taxes);
    totals.taxable = totals.total - totals.tax;
    return totals;
}

DocumentLine fromBatch(const ProductModel &product, const ProductVariationModel &batch,
                       const PriceRules &rules)
{
    const double price = batch.salePriceInc.value_or(0);
    const bool exclusiveProduct = product.salePriceTaxType == u"Exclusive";
    const double tax =
        exclusiveProduct
            ? TaxHelpers::getProductTaxAmountFromExcTax(product.taxScheme, rules.type, price)
            : TaxHelpers::getProductTaxAmountFromIncTax(product.taxScheme, rules.type, price);
    DocumentLine line;
    line.product = product;
    line.variation = batch;
    line.productName = product.name.value_or(QString());
    line.taxScheme = product.taxScheme;
    line.quantity = EntryFigure(1, u"1"_s);
    const auto amount = [&rules](double value) {
        return EntryFigure::shown(formatting::amount(value, rules.decimals));
    };
    line.unitMrp = amount(batch.mrpInc.value_or(0));
    line.unitPrice = amount(exclusiveProduct ? (rules.exclusiveMode ? price : price + tax)
                                             : (rules.exclusiveMode ? price - tax : price));
    line.unitPurchasePrice = batch.purchasePriceExc.value_or(0);
    return line;
}

DocumentLine fromStored(const sale_model::ItemLine &stored)
{
    DocumentLine line;
    line.product = stored.product;
    line.variation = stored.variationId.toOptional();
    line.productName = stored.product ? stored.product->name.value_or(QString()) : QString();
    line.taxScheme = stored.product ? stored.product->taxScheme : std::nullopt;
    const auto plain = [](double value) {
        return EntryFigure(value, formatting::plainNumber(value));
    };
    line.quantity = plain(stored.quantity);
    line.lineDiscountAmount = plain(stored.lineDiscountAmount);
    line.unitMrp = plain(stored.unitMrp);
    line.unitPrice = plain(stored.unitPriceBeforeDiscount);
    line.sellLineNote = stored.sellLineNote;
    line.isHidden = stored.isHidden;
    line.unitPurchasePrice = stored.unitPurchasePrice.value_or(0);
    return line;
}

void step(DocumentLine &line, int units)
{
    const double next = line.quantity.value + units;
    line.quantity = EntryFigure(next, formatting::plainNumber(next));
}

} // namespace document_line

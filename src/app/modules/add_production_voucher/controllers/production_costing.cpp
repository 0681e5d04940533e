#include "app/modules/add_production_voucher/controllers/production_costing.h"

#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <cmath>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace production_costing {

namespace {

bool finite(double value)
{
    return std::isfinite(value);
}

} // namespace

std::optional<double> factor(double quantity, const std::optional<double> &outQty)
{
    const double out = outQty.value_or(0);
    if (!finite(out) || out <= 0 || !finite(quantity))
        return std::nullopt;
    return quantity / out;
}

QString refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::requiredFields: return u"Please fill all the required fields (*)"_s;
    case Refusal::noUnit: return u"Atleast One Unit Should be Generated"_s;
    case Refusal::billMakesNothing:
        return u"The bill of materials makes nothing: its quantity is 0"_s;
    case Refusal::none: break;
    }
    return {};
}

std::optional<Generated> generate(const BillOfMaterialModel &bom, double scale, double quantity,
                                  int decimals)
{
    if (bom.rawMaterials.isEmpty())
        return std::nullopt;
    Generated made;
    made.consumed.reserve(bom.rawMaterials.size());
    made.usedTexts.reserve(bom.rawMaterials.size());
    made.wastageTexts.reserve(bom.rawMaterials.size());
    for (qsizetype i = 0; i < bom.rawMaterials.size(); ++i) {
        const BomProductLine &raw = bom.rawMaterials.at(i);
        if (!raw.item) {
            made.skipped.append(int(i + 1));
            continue;
        }
        EdLine line;
        line.item = raw.item;
        line.quantity = scale * raw.quantity.value_or(0);
        line.rate = 0.0;
        line.variationsPending = true;
        made.usedTexts.append(formatting::amount(*line.quantity, decimals));
        made.wastageTexts.append(u"0"_s);
        made.consumed.append(std::move(line));
    }
    EdLine output;
    output.item = bom.outProduct;
    output.quantity = quantity;
    output.rate = 0.0;
    made.produced.append(std::move(output));
    made.producedTexts.append(formatting::amount(quantity, decimals));
    for (const BomProductLine &by : bom.byproducts) {
        EdLine line;
        line.item = by.item;
        line.quantity = scale * by.quantity.value_or(0);
        double rate = 0;
        if (by.item && by.item->variationLines && !by.item->variationLines->isEmpty())
            rate = by.item->variationLines->last().salePriceInc.value_or(0);
        line.rate = rate;
        made.producedTexts.append(formatting::amount(*line.quantity, decimals));
        made.produced.append(std::move(line));
    }
    made.expensesPerUnit = bom.expensesPerUnit.value_or(0);
    return made;
}

double amountOf(const QList<EdLine> &lines)
{
    std::vector<std::pair<double, double>> terms;
    terms.reserve(size_t(lines.size()));
    for (const EdLine &line : lines)
        terms.emplace_back(line.quantity.value_or(0), line.rate.value_or(0));
    return decimal_sum::sumOfProducts(terms);
}

double quantityOf(const QList<EdLine> &lines)
{
    std::vector<double> terms;
    terms.reserve(size_t(lines.size()));
    for (const EdLine &line : lines)
        terms.push_back(line.quantity.value_or(0));
    return decimal_sum::sum(terms);
}

double rateSumOf(const QList<EdLine> &lines)
{
    std::vector<double> terms;
    terms.reserve(size_t(lines.size()));
    for (const EdLine &line : lines)
        terms.push_back(line.rate.value_or(0));
    return decimal_sum::sum(terms);
}

Costs costs(const QList<EdLine> &consumed, double expensesPerUnit, double quantity,
            double addExpenses)
{
    Costs c;
    c.rawMaterials = amountOf(consumed);
    c.expenses = expensesPerUnit * quantity;
    c.addExpenses = addExpenses;
    c.total = c.rawMaterials + c.addExpenses + c.expenses;
    if (quantity != 0 && finite(quantity) && finite(c.total))
        c.perUnit = c.total / quantity;
    return c;
}

void withOutputRate(QList<EdLine> &produced, const Costs &costs)
{
    if (!produced.isEmpty())
        produced.first().rate = costs.perUnit.value_or(0);
}

bool batchesMismatch(const EdLine &line, int decimals)
{
    std::vector<double> terms;
    terms.reserve(size_t(line.variations.size()));
    for (const Variation &v : line.variations)
        terms.push_back(v.quantity.value_or(0));
    return decimal_sum::rounded(decimal_sum::sum(terms), decimals) !=
           decimal_sum::rounded(line.quantity.value_or(0), decimals);
}

BatchResult applyBatches(const QList<Variation> &chosen, double expected, int decimals)
{
    BatchResult result;
    std::vector<double> quantities;
    std::vector<std::pair<double, double>> values;
    for (const Variation &v : chosen) {
        if (!v.quantity || !(*v.quantity > 0) || !v.variation ||
            v.variation->id.value_or(QString()).isEmpty())
            continue;
        result.kept.append(v);
        quantities.push_back(*v.quantity);
        values.emplace_back(*v.quantity, v.variation->purchasePriceExc.value_or(0));
    }
    const double total = decimal_sum::sum(quantities);
    if (decimal_sum::rounded(total, decimals) != decimal_sum::rounded(expected, decimals)) {
        result.kept.clear();
        result.message = u"Quantity Mismatch, Total Variations Quantity Should be "_s +
                         formatting::plainNumber(expected);
        return result;
    }
    result.accepted = true;
    if (!result.kept.isEmpty())
        result.rate = std::ceil(decimal_sum::sumOfProducts(values) / total);
    return result;
}

} // namespace production_costing

#include "app/modules/stock_report/controllers/stock_report_rows.h"

#include <QSet>

#include <charconv>
#include <cmath>
#include <system_error>

using namespace Qt::StringLiterals;

namespace stock_report {

namespace {

double number(const std::optional<double> &value)
{
    return value.value_or(0);
}

// The sum as the report writes it: two decimals, read back as the number shown. Written and read
// without a string of Qt's: five of these a line made most of a tab's 20,000 rows.
double twoPlaces(double sum)
{
    if (sum == 0)
        return 0; // a negative zero is shown as 0
    // An exact half (a sum ending in .125, .375, .625 or .875, the only doubles that are) rounds
    // away from zero in the shown text, where std::to_chars would round it to even.
    const double eighths = sum * 8;
    const bool half = eighths == std::floor(eighths) && std::fmod(eighths, 2.0) != 0;
    char text[400];
    const auto written =
        half || !std::isfinite(sum)
            ? std::to_chars_result{text, std::errc::value_too_large}
            : std::to_chars(text, text + sizeof text, sum, std::chars_format::fixed, 2);
    double shown = 0;
    if (written.ec != std::errc() || std::from_chars(text, written.ptr, shown).ec != std::errc())
        return QString::number(sum, 'f', 2).toDouble();
    return shown;
}

QString variationPart(const std::optional<product_variation_model::Variation> &variation)
{
    if (!variation || !variation->id || !variation->id->name)
        return {};
    return *variation->id->name + u": "_s + variation->value.value_or(QString());
}

const QList<ProductVariationModel> &linesOf(const ProductModel &product)
{
    static const QList<ProductVariationModel> none;
    return product.variationLines ? *product.variationLines : none;
}

bool keptByTab(double stock, int tab)
{
    switch (tab) {
    case inStockTab: return stock > 0;
    case outStockTab: return stock <= 0;
    default: return true;
    }
}

} // namespace

QList<ProductModel> narrow(const QList<ProductModel> &all, const Narrowing &narrowing)
{
    const QSet<QString> locations(narrowing.locations.cbegin(), narrowing.locations.cend());
    const QSet<QString> categories(narrowing.categoryIds.cbegin(), narrowing.categoryIds.cend());
    QList<ProductModel> kept;
    kept.reserve(all.size());
    for (const ProductModel &product : all) {
        if (!categories.isEmpty() && !(product.category && product.category->id &&
                                       categories.contains(*product.category->id)))
            continue;
        if (!narrowing.brandId.isEmpty() &&
            !(product.brand && product.brand->id == narrowing.brandId))
            continue;
        ProductModel copy = product;
        QList<ProductVariationModel> lines;
        for (const ProductVariationModel &line : linesOf(product)) {
            if (line.location && locations.contains(*line.location))
                lines.append(line);
        }
        double stock = 0;
        for (const ProductVariationModel &line : lines)
            stock += number(line.inStock);
        copy.variationLines = std::move(lines);
        copy.inStock = stock;
        kept.append(std::move(copy));
    }
    return kept;
}

double stockOf(const ProductModel &product)
{
    return number(product.inStock);
}

QString lineText(const ProductVariationModel &line)
{
    const auto below = [](const QString &part) { return part.isEmpty() ? part : u"\n"_s + part; };
    QString expiry;
    if (line.expiresOn && line.expiresOn->isValid())
        expiry = u"Expires On: "_s +
                 line.expiresOn->toLocal().dateTime().date().toString(u"dd-MM-yyyy"_s);
    return u" "_s + variationPart(line.variation1) + u" "_s +
           below(variationPart(line.variation2)) + u" "_s + below(variationPart(line.variation3)) +
           u" "_s + expiry;
}

QList<StockRow> rows(const QList<ProductModel> &narrowed, const RowsOf &of)
{
    QList<StockRow> out;
    int n = 0;
    for (const ProductModel &product : narrowed) {
        const double stock = stockOf(product);
        if (!keptByTab(stock, of.tab))
            continue;
        ++n;
        const QList<ProductVariationModel> &lines = linesOf(product);
        StockRow row;
        row.id = product.id.value_or(QString());
        row.sn = QString::number(n);
        row.sku = product.sku.value_or(QString());
        row.item = product.name.value_or(QString());
        row.category = product.category ? product.category->name.value_or(QString()) : QString();
        if (!lines.isEmpty()) {
            row.costPerItem = number(lines.last().purchasePriceExc);
            row.landedCost = number(lines.last().landedCost);
        }
        double p = 0, landed = 0, s = 0, opening = 0, openingValue = 0;
        for (const ProductVariationModel &line : lines) {
            const double q = number(line.inStock);
            p += q * number(line.purchasePriceExc);
            landed += q * number(line.landedCost);
            s += q * number(line.salePriceInc);
            opening += number(line.openingStock);
            openingValue += number(line.openingStock) * number(line.purchasePriceExc);
        }
        row.qty = stock;
        row.intValueP = twoPlaces(p);
        row.landedCostValue = twoPlaces(landed);
        row.intValueS = twoPlaces(s);
        row.openingStock = twoPlaces(opening);
        row.openingStockValue = twoPlaces(openingValue);
        out.append(row);
        if (!of.variations)
            continue;
        for (qsizetype j = 0; j < lines.size(); ++j) {
            const ProductVariationModel &line = lines[j];
            const double q = number(line.inStock);
            if (!keptByTab(q, of.tab))
                continue;
            StockRow sub;
            sub.subRow = true;
            sub.id = row.id;
            sub.sn = row.sn + u"."_s + QString::number(j);
            sub.sku = line.subSku.value_or(QString());
            sub.item = lineText(line);
            sub.location = of.locationNames.value(line.location.value_or(QString()), u"N/A"_s);
            sub.costPerItem = number(line.purchasePriceExc);
            sub.landedCost = number(line.landedCost);
            sub.qty = q;
            sub.intValueP = number(line.purchasePriceExc) * q;
            sub.landedCostValue = number(line.landedCost) * q;
            sub.intValueS = number(line.salePriceInc) * q;
            sub.openingStock = number(line.openingStock);
            sub.openingStockValue = number(line.openingStock) * number(line.purchasePriceExc);
            out.append(std::move(sub));
        }
    }
    return out;
}

} // namespace stock_report

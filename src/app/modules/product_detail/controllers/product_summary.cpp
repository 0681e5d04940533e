#include "app/modules/product_detail/controllers/product_summary.h"

#include "app/session/session_state.h"
#include "app/utils/formatting.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace product_summary {

namespace {

QList<ProductVariationModel> linesOf(const ProductModel &product)
{
    return product.variationLines.value_or(QList<ProductVariationModel>());
}

// Halves away from zero, as the shop's figures are read.
qint64 rounded(double value)
{
    return qint64(std::round(value));
}

double discountOf(const ProductVariationModel &line)
{
    const double mrp = line.mrpInc.value_or(0);
    return mrp > 0 ? (mrp - line.salePriceInc.value_or(0)) / mrp * 100 : 0;
}

} // namespace

QString getMaxMinValues(const QList<double> &values)
{
    if (values.isEmpty())
        return formatting::plainNumber(0.0) + u" - "_s + formatting::plainNumber(0.0);
    const auto [low, high] = std::minmax_element(values.cbegin(), values.cend());
    return formatting::plainNumber(*low) + u" - "_s + formatting::plainNumber(*high);
}

std::optional<ProductInfo> priceTexts(const ProductModel &product, bool absentStaysAbsent)
{
    const QList<ProductVariationModel> lines = linesOf(product);
    if (product.isVariable) {
        QList<double> sale, purchase, mrp;
        for (const ProductVariationModel &line : lines) {
            sale.append(line.salePriceInc.value_or(0));
            purchase.append(line.purchasePriceExc.value_or(0));
            mrp.append(line.mrpInc.value_or(0));
        }
        return ProductInfo{getMaxMinValues(sale), getMaxMinValues(purchase), getMaxMinValues(mrp)};
    }
    if (lines.isEmpty())
        return std::nullopt;
    const ProductVariationModel &first = lines.first();
    const auto text = [absentStaysAbsent](const std::optional<double> &value) {
        if (!value && absentStaysAbsent)
            return std::optional<QString>();
        return std::optional(formatting::twoDecimals(value.value_or(0)));
    };
    return ProductInfo{text(first.salePriceInc), text(first.purchasePriceExc), text(first.mrpInc)};
}

QString discountRange(const ProductModel &product)
{
    const QString none = u"0% off"_s;
    double lowest = std::numeric_limits<double>::infinity();
    double highest = 0;
    bool counted = false;
    for (const ProductVariationModel &line : linesOf(product)) {
        if (!line.salePriceInc || !line.mrpInc)
            continue;
        counted = true;
        const double discount = discountOf(line);
        lowest = std::min(lowest, discount);
        highest = std::max(highest, discount);
    }
    if (!counted || highest == 0)
        return none;
    if (lowest == highest)
        return QString::number(rounded(highest)) + u"% off"_s;
    return QString::number(rounded(lowest)) + u'-' + QString::number(rounded(highest)) + u"% off"_s;
}

QString maxDiscountPercentage(const ProductModel &product)
{
    double highest = 0;
    for (const ProductVariationModel &line : linesOf(product))
        highest = std::max(highest, discountOf(line));
    return QString::number(rounded(highest));
}

QString maxMrp(const ProductModel &product)
{
    double highest = 0;
    for (const ProductVariationModel &line : linesOf(product))
        highest = std::max(highest, line.mrpInc.value_or(0));
    return formatting::twoDecimals(highest);
}

QString variationPart(const std::optional<product_variation_model::Variation> &slot)
{
    if (!slot || !slot->id)
        return {};
    return slot->id->name.value_or(QString()) + u": "_s + slot->value.value_or(QString());
}

QString variationText(const ProductVariationModel &line)
{
    const auto part = [](const std::optional<product_variation_model::Variation> &slot) {
        if (!slot || !slot->id)
            return QString();
        return QString(slot->id->name.value_or(QString()) + u':' + slot->value.value_or(QString()));
    };
    const QString a =
        line.variation1 && line.variation1->id ? u' ' + part(line.variation1) : QString();
    const QString b =
        line.variation2 && line.variation2->id ? u'\n' + part(line.variation2) : QString();
    const QString c =
        line.variation3 && line.variation3->id ? u", "_s + part(line.variation3) : QString();
    return a + u' ' + b + u' ' + c;
}

bool canViewPurchaseCost()
{
    return SessionState::granted({u"View Product Purchase Cost"_s});
}

QList<MultiSelectItem> ownLocationChoices()
{
    QList<MultiSelectItem> mine;
    const SessionState *session = SessionState::instance();
    if (!session)
        return mine;
    for (const LocationModel &location :
         session->user().locations.value_or(QList<LocationModel>())) {
        MultiSelectItem item;
        item.key = location.name.value_or(QString());
        item.value = boost::json::value(codec::toJsonString(location.id.value_or(QString())));
        mine.append(item);
    }
    return mine;
}

QStringList chosenIds(const QList<MultiSelectItem> &chosen)
{
    QStringList ids;
    for (const MultiSelectItem &item : chosen)
        if (item.value.is_string())
            ids.append(codec::toQString(item.value.as_string()));
    return ids;
}

} // namespace product_summary

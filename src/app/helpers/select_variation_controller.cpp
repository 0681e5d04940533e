#include "app/helpers/select_variation_controller.h"

#include "app/helpers/pos_helpers.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"

#include <QPointer>

using namespace Qt::StringLiterals;

SelectVariationController::SelectVariationController(QObject *parent)
    : QObject(parent)
    , variationSearchController(u"Search"_s)
{}

void SelectVariationController::setDataOnInit(QList<ProductVariationModel> variations)
{
    canViewPurchaseCost = SessionState::granted({u"View Product Purchase Cost"_s});
    filteredVariations.assign(variations);
    allVariations.assign(std::move(variations));
}

QList<std::pair<QString, QString>>
SelectVariationController::attributes(const ProductVariationModel &variation)
{
    QList<std::pair<QString, QString>> present;
    for (const auto *part : {&variation.variation1, &variation.variation2, &variation.variation3}) {
        if (*part && (*part)->id)
            present.append(
                {(*part)->id->name.value_or(QString()), (*part)->value.value_or(QString())});
    }
    return present;
}

QStringList SelectVariationController::variationLines(const ProductVariationModel &variation)
{
    QStringList lines;
    for (const auto &[name, value] : attributes(variation))
        lines.append(name + u": "_s + value);
    if (variation.expiresOn && variation.expiresOn->isValid())
        lines.append(u"Expires on: "_s +
                     formatting::date(variation.expiresOn->dateTime(), u"dd-MM-yyyy"));
    return lines;
}

grid::RecordColumns<ProductVariationModel> SelectVariationController::columns() const
{
    using namespace grid::look;
    using M = ProductVariationModel;
    const bool canViewCost = canViewPurchaseCost;
    const auto amount = [](const std::optional<double> &value) { return value.value_or(0.0); };
    // The widths are proportions: the columns shrink together to the dialog (three quarters of
    // the window, or all of it), so that every column shows without scrolling sideways.
    grid::RecordColumns<M> c;
    c.id(10);
    c.add({.title = u"S/n"_s,
           .field = u"sn"_s,
           .type = grid::ColumnType::number,
           .pattern = u"#,###"_s,
           .width = 10,
           .alignment = Qt::AlignCenter});
    c.add(u"SKU"_s, u"sku"_s, 25, &M::subSku, centre);
    // Shown one value a line; the filter reads what is shown.
    c.add(
        u"Variation"_s, u"variation"_s, 30,
        [](const M &v) { return variationLines(v).join(u'\n'); }, centre);
    c.add(
        u"Batch"_s, u"batch"_s, 15, [](const M &) { return u"N/A"_s; }, centre);
    c.add(
        u"MRP"_s, u"mrp"_s, 15, [amount](const M &v) { return amount(v.mrpInc); }, money | centre);
    c.add(
        u"Sale Price"_s, u"salePrice"_s, 20,
        [amount](const M &v) { return amount(v.salePriceInc); }, money | centre);
    c.add(
        u"Stock"_s, u"stock"_s, 20, [amount](const M &v) { return amount(v.inStock); },
        money | centre);
    c.add(
        u"Purchase Price"_s, u"purchasePrice"_s, 20,
        [amount, canViewCost](const M &v) {
            return canViewCost ? amount(v.purchasePriceExc) + amount(v.purchasePriceTax) : 0.0;
        },
        money | centre);
    c.shrinkable();
    return c;
}

void SelectVariationController::onChange(const QString &text)
{
    QList<ProductVariationModel> kept;
    for (const ProductVariationModel &variation : allVariations.get()) {
        bool holds = text.isEmpty() ||
                     variation.subSku.value_or(QString()).contains(text, Qt::CaseInsensitive);
        for (const auto *part :
             {&variation.variation1, &variation.variation2, &variation.variation3}) {
            if (!holds && *part && (*part)->id && (*part)->id->id)
                holds = (*part)->value.value_or(QString()).contains(text, Qt::CaseInsensitive);
        }
        if (holds)
            kept.append(variation);
    }
    filteredVariations.assign(std::move(kept));
}

QCoro::Task<> SelectVariationController::scanBarcodeSku(QWidget *context)
{
    QPointer self(this);
    QCoro::Task<QString> scanning = scanBarcodeHelper(context);
    const QString code = co_await std::move(scanning);
    if (!self || code.isEmpty() || code == u"-1")
        co_return;
    variationSearchController.setValue(code);
    onChange(code);
}

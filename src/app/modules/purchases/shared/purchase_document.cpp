#include "app/modules/purchases/shared/purchase_document.h"

#include "app/helpers/tax_helper.h"
#include "app/modules/purchases/shared/purchase_messages.h"
#include "app/utils/decimal_sum.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace purchase_document {

double unitTax(const std::optional<ProductModel> &product, const QString &type, double cost,
               bool inclusive)
{
    const std::optional<TaxSchemeModel> scheme = product ? product->taxScheme : std::nullopt;
    return inclusive ? TaxHelpers::getProductTaxAmountFromIncTax(scheme, type, cost)
                     : TaxHelpers::getProductTaxAmountFromExcTax(scheme, type, cost);
}

purchase_model::ItemLine itemLine(const ProductModel &product, QList<ProductVariationModel> sent,
                                  double price, double mrp, double cost, double unitTax)
{
    purchase_model::ItemLine item;
    item.product = product;
    item.variations = std::move(sent);
    item.unitPrice = price;
    item.unitMrp = mrp;
    item.unitPriceIncTax = cost + unitTax;
    item.unitPriceExcTax = cost;
    item.itemTax = unitTax;
    return item;
}

std::optional<QList<ProductVariationModel>> sentBatches(QList<ProductVariationModel> batches,
                                                        const QString &locationId, double cost,
                                                        double unitTax, double q)
{
    std::vector<double> counted;
    for (ProductVariationModel &batch : batches) {
        batch.location = locationId;
        batch.inStock = batch.purchaseQty;
        batch.purchasePriceExc = cost;
        batch.purchasePriceTax = unitTax;
        counted.push_back(batch.purchaseQty.value_or(0));
    }
    // Summed as decimals and compared with a margin: binary arithmetic on the way may leave
    // equal quantities a hair apart.
    if (std::abs(decimal_sum::sum(counted) - q) > 1e-9 * std::max(1.0, std::abs(q)))
        return std::nullopt;
    return batches;
}

ProductVariationModel lineBatch(const ProductModel &product,
                                const QList<ProductVariationModel> &stored,
                                const QString &locationId, const LineFigures &figures)
{
    ProductVariationModel batch;
    if (!stored.isEmpty())
        batch.id = stored.first().id;
    batch.inStock = figures.qty;
    batch.purchasePriceExc = figures.cost;
    batch.mrpInc = figures.mrp;
    batch.salePriceInc = figures.price;
    batch.product = product.id;
    batch.location = locationId;
    return batch;
}

void Lines::add(const ProductModel &product, QList<ProductVariationModel> sent,
                const LineFigures &figures, double unitTax)
{
    const double lineTax = unitTax * figures.qty;
    const double lineTaxable = figures.cost * figures.qty;
    if (entry_screen::isGst(m_type)) {
        const double rate = product.taxScheme ? product.taxScheme->value.value_or(0) : 0;
        m_summary.add(product.taxId, rate, lineTaxable, lineTax);
    }
    m_items.append(
        itemLine(product, std::move(sent), figures.price, figures.mrp, figures.cost, unitTax));
    m_taxes.push_back(lineTax);
    m_taxables.push_back(lineTaxable);
}

double Lines::tax() const
{
    return decimal_sum::sum(m_taxes);
}

double Lines::taxable() const
{
    return decimal_sum::sum(m_taxables);
}

sale_model::TaxData Lines::taxData(double untaxedTotal) const
{
    sale_model::TaxData data;
    m_summary.fill(data, m_type, taxable(), tax(), untaxedTotal);
    return data;
}

QString quantityMismatch(const QString &sku)
{
    return u"Product purchase quantity in not equal to their variation quanity for SKU: "_s + sku +
           u":"_s;
}

QString productMismatch(const QString &sku)
{
    return u"Product and their variations are not same for SKU: "_s + sku + u":"_s;
}

bool allOf(const ProductModel &product, const QList<ProductVariationModel> &sent)
{
    for (const ProductVariationModel &variation : sent) {
        if (variation.product != product.id)
            return false;
    }
    return true;
}

} // namespace purchase_document

bool purchase_messages::above(double value, double limit)
{
    return value - limit > 1e-9 * std::max(1.0, std::abs(limit));
}

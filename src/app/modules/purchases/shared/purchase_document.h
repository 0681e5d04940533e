#pragma once

// What a purchase and a purchase return write alike once their lines are read: the tax of a
// unit under the document's tax type, the item line the server stores, the tax block, and the
// refusals that name a line's product.

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/helpers/entry_screen.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace purchase_document {

// The tax of one unit: inside `cost` (`inclusive`) or on top of it; none without a product.
double unitTax(const std::optional<ProductModel> &product, const QString &type, double cost,
               bool inclusive = false);

// The stored line: its batches as sent and its unit figures (`unitTax` of one unit).
purchase_model::ItemLine itemLine(const ProductModel &product, QList<ProductVariationModel> sent,
                                  double price, double mrp, double cost, double unitTax);

// A line's batches as sent from `locationId` at the line's unit cost and tax; none when they do
// not add up to its quantity `q`.
std::optional<QList<ProductVariationModel>> sentBatches(QList<ProductVariationModel> batches,
                                                        const QString &locationId, double cost,
                                                        double unitTax, double q);

// The one batch a line of a product without variations sends at the line's own figures: the
// stored batch it came from (the first of `stored`, when any), `figures.qty` in stock at the cost
// before tax, MRP and selling price typed, from `locationId`.
struct LineFigures
{
    double qty = 0;
    double cost = 0;
    double mrp = 0;
    double price = 0;
};
ProductVariationModel lineBatch(const ProductModel &product,
                                const QList<ProductVariationModel> &stored,
                                const QString &locationId, const LineFigures &figures);

// A document's lines as they are read, with the sums its tax block and totals are made of: each
// line's tax in the summary per code and rate (under GST), its tax and taxable amount summed as
// decimals once all are in.
class Lines
{
public:
    explicit Lines(QString type)
        : m_type(std::move(type))
    {}
    // `sent` are the line's batches as they go to the server; `unitTax` is one unit's tax.
    void add(const ProductModel &product, QList<ProductVariationModel> sent,
             const LineFigures &figures, double unitTax);
    const QList<purchase_model::ItemLine> &items() const { return m_items; }
    double tax() const;
    double taxable() const;
    // The tax block of the document: the summary per code and rate under GST, the totals under
    // VAT, and under no tax the whole bill (`untaxedTotal`) as its taxable amount.
    sale_model::TaxData taxData(double untaxedTotal) const;

private:
    QString m_type;
    QList<purchase_model::ItemLine> m_items;
    entry_screen::TaxSummary m_summary;
    std::vector<double> m_taxes;
    std::vector<double> m_taxables;
};

// The refusals of a line whose batches do not add up to its quantity, or belong to another
// product.
QString quantityMismatch(const QString &sku);
QString productMismatch(const QString &sku);
// False when a batch to send belongs to another product than the line's.
bool allOf(const ProductModel &product, const QList<ProductVariationModel> &sent);

} // namespace purchase_document

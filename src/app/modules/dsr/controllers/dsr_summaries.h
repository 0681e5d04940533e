#pragma once

#include "app/data/models/sale_model.h"

#include <QList>
#include <QString>

#include <utility>

// The figures of a daily sales report, worked out from the documents the server returned.
// Pure functions of their input, so they run on a worker and are tested without a screen.
namespace dsr_summaries {

// Money received per payment account, in the order each account first appears.
using AccountWise = QList<std::pair<QString, double>>;

// One product's sold and returned quantities and amounts (quantity times the line's unit
// price), keyed by its SKU.
struct ItemWise
{
    QString sku;
    QString name; // "N/A" when the product has none
    double qty = 0;
    double amount = 0;
    double returnQty = 0;
    double returnAmount = 0;

    bool operator==(const ItemWise &) const = default;
};

struct ItemWiseResult
{
    // Sold products first, in the order their SKU first appears, then those only returned.
    QList<ItemWise> items;
    // Item lines that name no product: left out, the rest of their document still counted.
    int linesWithoutProduct = 0;
};

// The sums of the sales (returns excluded) and of the returns; not rounded.
struct Totals
{
    double grandTotal = 0;
    double taxable = 0;
    double tax = 0;
    double discount = 0;
    double due = 0;
    double quantity = 0;
    double returnGrandTotal = 0;
    double returnTaxable = 0;
    double returnTax = 0;
    double returnDiscount = 0;

    bool operator==(const Totals &) const = default;
};

// A payment line without a destination account is skipped alone: the document's later lines
// still count.
AccountWise getAccountWiseReports(const QList<SaleModel> &sales);
ItemWiseResult getItemWiseReports(const QList<SaleModel> &sales, const QList<SaleModel> &returns);
Totals totals(const QList<SaleModel> &sales, const QList<SaleModel> &returns);
// The sum of a document's item line quantities (0 without lines).
double quantityOf(const SaleModel &sale);

// Everything a load gives the report: the documents split into sales and returns, both
// summaries and the totals.
struct Report
{
    QList<SaleModel> sales;
    QList<SaleModel> returns;
    AccountWise accountWise;
    ItemWiseResult itemWise;
    Totals totals;
};

// The whole report of the documents as the server sent them (sales and returns mixed); the
// documents move into it, so a long period is held once.
Report build(QList<SaleModel> documents);

} // namespace dsr_summaries

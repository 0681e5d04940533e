#pragma once

#include "app/data/models/product_model.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What the stock report makes of the product list, without the screen: the narrowed copy of the
// list and the grid's rows. Pure, so that it runs on a worker over thousands of products.
namespace stock_report {

// "All", "In Stock", "Out Stock".
enum Tab { allTab = 0, inStockTab = 1, outStockTab = 2 };

struct Narrowing
{
    // Location ids whose lines count; none: no line counts.
    QStringList locations;
    // Empty: every brand.
    QString brandId;
    // Empty: every category.
    QStringList categoryIds;
};

// A copy of `all` whose products keep only their lines at the chosen locations (their stock the
// sum of those lines), narrowed to the brand and the categories. `all` itself is never changed:
// every narrowing starts from the list the server gave.
QList<ProductModel> narrow(const QList<ProductModel> &all, const Narrowing &narrowing);

// The stock of a narrowed product: the sum of its lines.
double stockOf(const ProductModel &product);

// One row of the grid: a product, or (`subRow`) one of its lines under it.
struct StockRow
{
    QString id; // the product's, on its lines' rows too
    QString sn; // "3" for the third product, "3.1" for its second line
    QString sku;
    QString item;
    QString category;
    QString location;
    double costPerItem = 0;
    double landedCost = 0;
    double qty = 0;
    double intValueP = 0;
    double landedCostValue = 0;
    double intValueS = 0;
    double openingStock = 0;
    double openingStockValue = 0;
    bool subRow = false;
};

struct RowsOf
{
    int tab = allTab;
    bool variations = false;
    // Location id to name; an id it lacks reads "N/A".
    QHash<QString, QString> locationNames;
};

// The products of the tab, each followed by its lines' rows when `variations` is set (the lines
// the tab keeps; a line is numbered among all of its product's lines).
QList<StockRow> rows(const QList<ProductModel> &narrowed, const RowsOf &of);

// The Item text of a line: its variations, a line each, and "Expires On: dd-MM-yyyy".
QString lineText(const ProductVariationModel &line);

} // namespace stock_report

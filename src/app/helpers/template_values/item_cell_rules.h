#pragma once

#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/helpers/template_values/value_rules.h"

#include <QString>

// The cells of the item rows of sale and purchase tables, for both template versions and for the
// receipts. Every placeholder's rule is written once here; each version lists the placeholders it
// knows in the order it replaces them and prints its numbers in its own forms: version 1 groups
// sale amounts by thousands ("1,234.50", quantities too) and leaves a purchase's missing number
// blank, version 2 writes plain two decimals and quantities in their shortest form.
namespace item_cells {

enum class Version { one, two };

// The cell text `text` of a column, prepared once for all the lines of a table.
template_values::PreparedText prepareSaleCell(Version version, const QString &text);
template_values::PreparedText preparePurchaseCell(Version version, const QString &text);

// The cell of one line; `serial` is the number "$sNo" prints, `secondName` takes the product's
// second (right-to-left) name for "$itemName" (version 1).
QString saleCell(Version version, const template_values::PreparedText &cell, const SaleModel &sale,
                 const sale_model::ItemLine &line, qsizetype serial, bool secondName = false);
QString purchaseCell(Version version, const template_values::PreparedText &cell,
                     const PurchaseModel &purchase, const purchase_model::ItemLine &line,
                     qsizetype serial);

} // namespace item_cells

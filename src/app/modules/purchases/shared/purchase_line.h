#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/widgets/entry_figure.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// One line of a purchase, or of a purchase return, as the user edits it: the product, the
// batches (variations) bought or sent back on it and its figures. Each figure holds its number,
// read once when it is typed or worked out, beside the text its cell shows (EntryFigure): the
// totals add up the numbers and the save sends them, so nothing is parsed back from a text at
// save and a line's figures never drift from what its row shows. The entry row under the lines
// is a line of the same kind, not yet in the purchase.
struct PurchaseLine
{
    std::optional<ProductModel> product;
    // The entry row only: the stored variation whose figures filled it.
    std::optional<ProductVariationModel> variation;
    // What the line buys (or returns): one batch of a plain product, the variations of a
    // variable one, the stored batches of a return.
    QList<ProductVariationModel> variations;
    QString sku;
    QString productName;
    EntryFigure quantity = EntryFigure(1);
    EntryFigure unitCostBeforeTax;
    EntryFigure unitCostIncTax;
    EntryFigure itemTax; // the whole line's
    EntryFigure lineTotal;
    EntryFigure unitMrp;
    EntryFigure unitPrice; // the selling price the stock is to carry, with tax
    EntryFigure unitPriceIncTax;

    bool operator==(const PurchaseLine &) const = default;
};

// A figure of the line, as the cells and the sheets name it.
using PurchaseFigure = EntryFigure PurchaseLine::*;

namespace purchase_line {

// The line table's captions, which also name a field whose text is no number.
inline constexpr QStringView qtyCaption = u"Qty";
inline constexpr QStringView costCaption = u"Unit Cost (Before Tax)";
inline constexpr QStringView costIncCaption = u"Unit Cost (Inc Tax)";
inline constexpr QStringView lineTotalCaption = u"Line Total";
inline constexpr QStringView mrpCaption = u"MRP";
inline constexpr QStringView priceCaption = u"Unit Selling Price (inc.tax)";

// The figure's number; nothing while its text is no number.
inline std::optional<double> number(const EntryFigure &figure)
{
    return figure.unread ? std::nullopt : std::optional<double>(figure.value);
}
// The same, and nothing for a blank either: a return's figures are fixed-form, so a cleared cell
// is no figure.
inline std::optional<double> strictNumber(const EntryFigure &figure)
{
    return figure.text.trimmed().isEmpty() ? std::nullopt : number(figure);
}
// What the figure counts as in a sum: nothing while its text is no number.
inline double counted(const EntryFigure &figure)
{
    return figure.unread ? 0 : figure.value;
}

// How one entry of the family reads and writes its lines' figures: a value the entry gives its
// core once, so that the one body of line arithmetic serves every entry.
struct Rules
{
    // A blank cell is no figure (a return's figures are fixed-form), rather than 0.
    bool strict = false;
    // A worked-out figure is written as an amount ("100.00"), rather than in the clean form
    // ("100"); at `decimals` places, the business's when -1.
    bool asAmount = false;
    int decimals = -1;
    // A row's figures follow each keystroke in its quantity, costs and prices (the purchases),
    // rather than only when the row is worked out (the returns, on Enter).
    bool worksOutOnTyping = false;
    // A quantity of 0 or less counts as one unit, so that a line of no quantity yet shows the
    // figures of one unit and its tax per unit stays a number.
    bool noQuantityIsOne = false;
    // What the entry row's cells hold when it is cleared, and its quantity once a product is in.
    QString blank = {};
    QString entryQuantity = {};
};

} // namespace purchase_line

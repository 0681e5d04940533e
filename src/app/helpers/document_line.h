#pragma once

// One line of a document an entry builds, line by line (a sale return, a till's bill, a
// quotation; the purchases and vouchers next), with its operations and the totals of its lines.
// The line holds its figures as numbers (EntryFigure): what its row shows and what the save
// sends are both worked out by `figuresOf`, and the bill's by `totalsOf`, from the same line, so
// an edit re-totals at once and the screen and the body can never disagree.

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/tax_scheme_model.h"
#include "app/helpers/entry_screen.h"
#include "app/widgets/entry_figure.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

struct DocumentLine
{
    std::optional<ProductModel> product;
    std::optional<ProductVariationModel> variation; // the batch
    QString sku;                                    // typed in the entry row only
    QString productName;
    QString sellLineNote;
    EntryFigure quantity = 1;
    EntryFigure unitPrice;          // before the line's discount
    EntryFigure lineDiscountAmount; // per unit
    EntryFigure unitMrp;
    QString lineDiscountType = QStringLiteral("fixed");
    double unitPurchasePrice = 0;
    // The record's own flag, when the line came from a stored document (a line made here has
    // none, and writes none).
    std::optional<bool> isHidden;
    // The scheme the line is taxed by: its product's, or the catalogue's when the product came
    // without one.
    std::optional<TaxSchemeModel> taxScheme;

    bool operator==(const DocumentLine &) const = default;

    // "name : value" of each named variation attribute of the batch (the first one decides
    // whether there are any), for the box under the product's name.
    QStringList variationTexts() const;
};

namespace document_line {

// The captions of the four figures, which also name one that is no number.
struct Captions
{
    QStringView quantity = u"Qty";
    QStringView price = u"Price";
    QStringView discount = u"Discount";
    QStringView mrp = u"Mrp";
};

// The caption of the line's first figure that is no number; none when all are numbers.
std::optional<QStringView> unreadFigure(const DocumentLine &line, const Captions &captions = {});

// How the lines are taxed: the regime ("LGST", "IGST", "Domestic", or none) and whether prices
// are typed without the tax.
struct TaxRules
{
    QString type;
    bool exclusive = false;
    bool taxed() const { return entry_screen::isTaxed(type); }
};

// A line's figures, as its row shows them and as the save writes them.
struct LineFigures
{
    double quantity = 0;
    double net = 0;         // the unit price after the line's discount
    double rate = 0;        // the tax rate, 0 when untaxed
    double unitTax = 0;     // the tax of one unit
    double unitWithTax = 0; // one unit with its tax
    double taxable = 0;     // the line's value without tax
    double tax = 0;         // the line's tax
    double total = 0;       // the line's value with tax
};
LineFigures figuresOf(const DocumentLine &line, const TaxRules &rules);

// The bill's figures over its lines: summed as the lines' figures are written, so that five
// hundred lines of 0.10 make exactly 50.00.
struct Totals
{
    qsizetype items = 0;
    double quantity = 0;
    double taxable = 0;
    double tax = 0;
    double total = 0;
    // One entry per tax code and rate (GST regimes only).
    entry_screen::TaxSummary summary;
};
Totals totalsOf(const QList<DocumentLine> &lines, const TaxRules &rules);

// How a batch's prices become a line's: the sale price and whether the product's prices carry
// their tax, and whether the entry types its prices without tax.
struct PriceRules
{
    QString type;               // the tax regime, as TaxRules
    bool exclusiveMode = false; // prices typed without tax
    int decimals = 2;           // the business's, of the prices shown
};
// A line of `product` from `batch` at its sale price, one unit, its scheme the product's.
DocumentLine fromBatch(const ProductModel &product, const ProductVariationModel &batch,
                       const PriceRules &rules);

// A stored line, as an edit or a return of it starts with.
DocumentLine fromStored(const sale_model::ItemLine &stored);

// The figure in the line after one unit more or less.
void step(DocumentLine &line, int units);

} // namespace document_line

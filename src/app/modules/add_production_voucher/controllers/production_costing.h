#pragma once

// What a production voucher's entry works out, as plain functions of its figures: the scale of
// a bill to the quantity asked, the consumed and produced lines Generate makes, the batches a
// consumed line is taken from and the rate they give it, and the voucher's costs. Nothing here
// reads a widget or the session, so every rule is checked as a table of figures.

#include "app/data/models/bill_of_material_model.h"
#include "app/data/models/production_voucher_model.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace production_costing {

using production_voucher_model::EdLine;
using production_voucher_model::Variation;

// The quantity asked over the bill's output quantity; none when the bill makes nothing (an
// output quantity of 0, absent, or no number), which would make every line and cost infinite.
std::optional<double> factor(double quantity, const std::optional<double> &outQty);

// What Generate makes of a bill for `quantity` at `decimals` places.
struct Generated
{
    QList<EdLine> consumed;
    QList<EdLine> produced;
    // The inputs' first texts: per consumed line its Used and Wastage, per produced line its
    // quantity.
    QStringList usedTexts;
    QStringList wastageTexts;
    QStringList producedTexts;
    // The raw-material lines without a product, counted from 1: left out, each told.
    QList<int> skipped;
    // The bill's expenses per unit, which the voucher takes.
    double expensesPerUnit = 0;
};

enum class Refusal {
    none,
    // No bill, or no source or target location: "Please fill all the required fields (*)".
    requiredFields,
    // The quantity over the bill's output is 0 or less: "Atleast One Unit Should be Generated".
    noUnit,
    // The bill's output quantity is 0 or absent: no line could be scaled.
    billMakesNothing,
};
QString refusalText(Refusal refusal);

// The lines of `bom` for `quantity`; nothing when the bill has no raw material (the voucher's
// lines stay as they were). Consumed lines: the product, the raw quantity scaled, rate 0, no
// batches, waiting for them. Produced lines: the output product at `quantity`, then each
// by-product scaled at the sale price of its product's last line; the output's rate is set by
// `withOutputRate` once the costs are known.
std::optional<Generated> generate(const BillOfMaterialModel &bom, double factor, double quantity,
                                  int decimals);

// The voucher's costs. `expensesPerUnit` is the voucher's (the bill's, per unit), `quantity` the
// quantity produced.
struct Costs
{
    double rawMaterials = 0;
    double expenses = 0; // expensesPerUnit × quantity
    double addExpenses = 0;
    double total = 0;
    // total ÷ quantity; none for a quantity of 0.
    std::optional<double> perUnit;
};
Costs costs(const QList<EdLine> &consumed, double expensesPerUnit, double quantity,
            double addExpenses);
// The sum of quantity × rate over the lines, absent counting 0.
double amountOf(const QList<EdLine> &lines);
double quantityOf(const QList<EdLine> &lines);
double rateSumOf(const QList<EdLine> &lines);

// The produced lines with the output's (the first's) rate at the cost per unit, 0 while that has
// no value.
void withOutputRate(QList<EdLine> &produced, const Costs &costs);

// Whether a consumed line's batches fall short of (or exceed) its quantity, at `decimals`.
bool batchesMismatch(const EdLine &line, int decimals);

// What the batch dialog's result makes of a consumed line whose Used and Wastage come to
// `expected`. Entries with a quantity above 0 and a batch id are kept; their total must be
// `expected` at `decimals` places, else the line keeps its batches and `message` says what was
// wanted. Accepted with entries kept, the rate is their weighted purchase price before tax,
// rounded up to a whole amount (10.25 × 2 + 11 × 1 gives 11).
struct BatchResult
{
    bool accepted = false;
    QList<Variation> kept;
    std::optional<double> rate;
    QString message;
};
BatchResult applyBatches(const QList<Variation> &chosen, double expected, int decimals);

} // namespace production_costing

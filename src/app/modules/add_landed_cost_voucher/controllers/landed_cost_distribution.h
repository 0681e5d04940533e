#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// How a landed cost voucher's expenses are spread over its items, and the check that what the
// items carry adds up to the expenses.
namespace landed_cost {

inline constexpr QStringView byQuantity = u"Quantity";
inline constexpr QStringView byAmount = u"Amount";
inline constexpr QStringView manual = u"Manual";

struct Item
{
    double quantity = 0;
    double unitCost = 0; // before tax
    double charge = 0;   // the expenses' share per unit
    double landed = 0;   // unit cost and charge
};

struct Spread
{
    QList<Item> items;
    // Why nothing was spread (a total or a line that would divide by zero); empty when spread.
    QString refusal;
};

// "Quantity": every unit carries the same charge, expenses over the total quantity. "Amount":
// each line carries expenses in the share of its value (quantity × unit cost) in the whole.
// Any other method spreads nothing. A divisor of 0 (no quantity, no value, or a line of no
// quantity by amount) is refused, since its charges would be no numbers.
Spread distribute(QStringView method, double expenses, QList<Item> items);

// A charge typed for a line: the landed cost follows it.
Item withCharge(Item item, double charge);

// Σ quantity × charge.
double chargesTotal(const QList<Item> &items);

// x at 4 decimals, halves away from zero.
double roundedTo4(double value);

// Whether the items carry the expenses, both taken at 4 decimals.
bool carriesExpenses(double expenses, const QList<Item> &items);

} // namespace landed_cost

#include "app/modules/add_landed_cost_voucher/controllers/landed_cost_distribution.h"

#include "app/utils/decimal_sum.h"

using namespace Qt::StringLiterals;

namespace landed_cost {

Spread distribute(QStringView method, double expenses, QList<Item> items)
{
    if (method == byQuantity) {
        double quantity = 0;
        for (const Item &item : items)
            quantity += item.quantity;
        if (quantity == 0)
            return {{}, u"The items' total quantity is 0: nothing to spread the expenses over"_s};
        for (Item &item : items)
            item = withCharge(item, expenses / quantity);
        return {items, {}};
    }
    if (method == byAmount) {
        double value = 0;
        for (const Item &item : items)
            value += item.quantity * item.unitCost;
        if (value == 0)
            return {{}, u"The items' total value is 0: nothing to spread the expenses over"_s};
        for (qsizetype i = 0; i < items.size(); ++i) {
            Item &item = items[i];
            if (item.quantity == 0)
                return {{},
                        u"Line "_s + QString::number(i + 1) +
                            u" has no quantity to carry its share of the expenses"_s};
            const double lineValue = item.quantity * item.unitCost;
            item.landed = (lineValue + lineValue / value * expenses) / item.quantity;
            item.charge = item.landed - item.unitCost;
        }
        return {items, {}};
    }
    return {items, {}};
}

Item withCharge(Item item, double charge)
{
    item.charge = charge;
    item.landed = item.unitCost + charge;
    return item;
}

double chargesTotal(const QList<Item> &items)
{
    double total = 0;
    for (const Item &item : items)
        total += item.quantity * item.charge;
    return total;
}

double roundedTo4(double value)
{
    return decimal_sum::rounded(value, 4);
}

bool carriesExpenses(double expenses, const QList<Item> &items)
{
    return roundedTo4(expenses) == roundedTo4(chargesTotal(items));
}

} // namespace landed_cost

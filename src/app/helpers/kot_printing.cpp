#include "app/helpers/kot_printing.h"

#include "app/core/toast_center.h"

using namespace Qt::StringLiterals;

bool KotPrinting::print(const OrderModel &order)
{
    if (!printKotFromOrder) {
        snackbarV2(AlertType::warning, u"KOT Printing Is Not Available"_s);
        return false;
    }
    printKotFromOrder(order);
    return true;
}

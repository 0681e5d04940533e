#include "app/modules/bom_details/controllers/bom_details_controller.h"

#include "app/routes/arguments/manufacturing.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <vector>

BomDetailsController::BomDetailsController(QObject *parent)
    : QObject(parent)
{}

void BomDetailsController::onInit(const std::optional<route_args::BomDetails> &arguments)
{
    if (arguments && arguments->bom)
        bom = *arguments->bom;
}

QString BomDetailsController::quantityText(const std::optional<double> &quantity)
{
    return formatting::plainNumber(quantity);
}

QString BomDetailsController::totalText(const QList<BomProductLine> &lines)
{
    std::vector<double> terms;
    terms.reserve(size_t(lines.size()));
    for (const BomProductLine &line : lines)
        terms.push_back(line.quantity.value_or(0));
    return formatting::plainNumber(decimal_sum::sum(terms));
}

QString BomDetailsController::amountText(const std::optional<double> &amount)
{
    return amount ? formatting::amount(*amount, 2) : QString();
}

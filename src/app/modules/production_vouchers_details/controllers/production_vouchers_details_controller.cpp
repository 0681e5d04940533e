#include "app/modules/production_vouchers_details/controllers/production_vouchers_details_controller.h"

#include "app/modules/add_production_voucher/controllers/production_costing.h"
#include "app/routes/arguments/manufacturing.h"
#include "app/routes/page_stack.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;
using production_voucher_model::EdLine;

ProductionVouchersDetailsController::ProductionVouchersDetailsController(QObject *parent)
    : QObject(parent)
{}

void ProductionVouchersDetailsController::onInit(
    const std::optional<route_args::ProductionVouchersDetails> &arguments)
{
    if (arguments && arguments->voucher)
        productionVoucher = *arguments->voucher;
}

double ProductionVouchersDetailsController::totalRawMaterialsCost() const
{
    return production_costing::amountOf(productionVoucher().consumedLines);
}

void ProductionVouchersDetailsController::openBom() const
{
    PageStack::push(routes::bomDetails, {.bom = productionVoucher().bom});
}

QString ProductionVouchersDetailsController::plain(const std::optional<double> &value)
{
    return formatting::plainNumber(value);
}

QString ProductionVouchersDetailsController::twoPlaces(const std::optional<double> &value)
{
    return value ? formatting::amount(*value, 2) : QString();
}

QString ProductionVouchersDetailsController::itemText(const EdLine &line)
{
    const QString name = line.item ? line.item->name.value_or(QString()) : QString();
    const QString sku = line.item ? line.item->sku.value_or(QString()) : QString();
    return name + u" - "_s + sku;
}

QString ProductionVouchersDetailsController::unitText(const EdLine &line)
{
    const QString unit =
        line.item && line.item->unit ? line.item->unit->name.value_or(QString()) : QString();
    return unit.isEmpty() ? u"-"_s : unit;
}

double ProductionVouchersDetailsController::amountOf(const EdLine &line)
{
    return line.quantity.value_or(0) * line.rate.value_or(0);
}

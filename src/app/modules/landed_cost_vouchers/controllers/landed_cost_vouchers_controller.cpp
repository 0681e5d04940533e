#include "app/modules/landed_cost_vouchers/controllers/landed_cost_vouchers_controller.h"

#include "app/data/api/services/landed_cost_voucher_services.h"
#include "app/data/json/date_time_text.h"
#include "app/helpers/voucher_remove.h"
#include "app/routes/arguments/purchases.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/grid/added_by.h"

using namespace Qt::StringLiterals;

LandedCostVouchersController::LandedCostVouchersController(QObject *parent)
    : QObject(parent)
    , vouchers(&LandedCostVoucherServices::getVouchers, {.delayMs = reloadPause})
{
    vouchers.reload();
}

grid::RecordColumns<LandedCostVoucherModel> LandedCostVouchersController::columns()
{
    using namespace grid::look;
    using M = LandedCostVoucherModel;
    grid::RecordColumns<M> c;
    c.id(0).serial(5).numberEachPage();
    c.add(
        u"Date"_s, u"date"_s, 10, [](const M &v) { return formatting::localDateTime(v.date); },
        frozen | totalLabel);
    c.add(u"Voucher No"_s, &M::voucherNo, 10, frozen);
    c.add(u"Method"_s, &M::amountDistributionMethod, 10, frozen);
    c.add(u"Total Amount"_s, &M::finalTotal, 15, paisa | centre | total);
    c.add(u"Total Items"_s, &M::totalItems, 15, paisa | centre | total);
    c.add(u"Total Qty"_s, &M::totalQty, 15, paisa | centre | total);
    c.add(u"Narration"_s, &M::narration, 10, frozen);
    // A user is a record: the server cannot search it by the text of a cell.
    c.add(u"Added By"_s, u"addedBy"_s, 10, &grid::addedByName<M>, frozen | noMenu);
    c.actionsInPixels(150, {grid::RowAction::edit(), grid::RowAction::remove()});
    return c;
}

void LandedCostVouchersController::openEntry(std::optional<LandedCostVoucherModel> voucher)
{
    PageStack::push(routes::addLandedCostVoucher,
                    {.isEdit = voucher.has_value(),
                     .id = voucher ? voucher->id.value_or(QString()) : QString(),
                     .onClose = vouchers.reloader()});
}

void LandedCostVouchersController::openDetail(const LandedCostVoucherModel &voucher)
{
    PageStack::push(routes::landedCostVoucherDetail, {.id = voucher.id.value_or(QString())});
}

QCoro::Task<bool> LandedCostVouchersController::deleteHandler(LandedCostVoucherModel voucher)
{
    return voucher_list::removeById(
        this, vouchers, voucher.id, {.confirm = u"Are you sure want to delete?"_s},
        &LandedCostVoucherServices::deleteVoucher, u"Voucher Has Been Deleted Successfully"_s,
        api::FailureToast::followedBy(landed_cost_failures::deleted));
}

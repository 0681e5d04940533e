#include "app/modules/landed_cost_vouchers/controllers/landed_cost_vouchers_controller.h"

#include "app/data/api/services/landed_cost_voucher_services.h"
#include "app/helpers/voucher_remove.h"
#include "app/routes/arguments/purchases.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/formatting.h"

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
    // "05-03-2025 2:07 PM", in local time.
    const auto date = [](const M &v) {
        return v.date && v.date->isValid()
                   ? formatting::date(v.date->dateTime().toLocalTime(), u"dd-MM-yyyy h:mm a")
                   : QString();
    };
    c.add(u"Date"_s, u"date"_s, 10, date, frozen | totalLabel);
    c.add(u"Voucher No"_s, &M::voucherNo, 10, frozen);
    c.add(u"Method"_s, &M::amountDistributionMethod, 10, frozen);
    c.add(u"Total Amount"_s, &M::finalTotal, 15, paisa | centre | total);
    c.add(u"Total Items"_s, &M::totalItems, 15, paisa | centre | total);
    c.add(u"Total Qty"_s, &M::totalQty, 15, paisa | centre | total);
    c.add(u"Narration"_s, &M::narration, 10, frozen);
    // A user is a record: the server cannot search it by the text of a cell.
    c.add(
        u"Added By"_s, u"addedBy"_s, 10,
        [](const M &v) { return v.addedBy ? v.addedBy->name.value_or(QString()) : QString(); },
        frozen | noMenu);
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

#include "app/modules/stock_adjustments/controllers/stock_adjustments_controller.h"

#include "app/core/event_hub.h"
#include "app/data/api/services/inventory_services.h"
#include "app/data/api/session_location.h"
#include "app/modules/add_stock_adjustment/stock_adjustment_events.h"
#include "app/modules/stock_transfer/shared/voucher_pages.h"
#include "app/routes/arguments/stock.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

StockAdjustmentsController::StockAdjustmentsController(QObject *parent)
    : QObject(parent)
    , locationId(api::selectedLocationId())
    , vouchers(voucher_pages::at(locationId, &InventoryServices::getStockAdjustmentVouchers), {},
               this)
{
    EventHub::subscribe<PhysicalStockVoucherSavedEvent>(
        this, [this](const PhysicalStockVoucherSavedEvent &) { vouchers.reload(); });
}

QString StockAdjustmentsController::narrationOf(const PhysicalStockVoucher &voucher)
{
    return voucher_pages::narrationOrNone(voucher.narration);
}

grid::RecordColumns<PhysicalStockVoucher> StockAdjustmentsController::columns()
{
    using namespace grid::look;
    using M = PhysicalStockVoucher;
    grid::RecordColumns<M> c;
    c.id(15).serial(5).numberEachPage();
    c.add(u"Date"_s, &M::date, 10, centre | frozen | noMenu);
    c.add(u"Voucher No"_s, &M::voucherNo, 10, noMenu);
    c.add(u"Narration"_s, u"narration"_s, 15, &StockAdjustmentsController::narrationOf,
          centre | noMenu);
    c.add(u"Amount"_s, &M::finalTotal, 10, money | right | noMenu);
    c.actions(15, {grid::RowAction::edit(), grid::RowAction::remove()});
    return c;
}

void StockAdjustmentsController::refresh()
{
    vouchers.goTo(0, voucher_pages::firstPageSize);
}

void StockAdjustmentsController::newVoucher()
{
    PageStack::push(routes::addStockAdjustment, {});
}

void StockAdjustmentsController::editVoucher(const PhysicalStockVoucher &voucher)
{
    PageStack::push(routes::addStockAdjustment,
                    {.isEditMode = true, .id = voucher.id.value_or(QString())});
}

QCoro::Task<bool> StockAdjustmentsController::deleteHandler(PhysicalStockVoucher voucher)
{
    return voucher_pages::remove(this, vouchers, QString(), voucher.voucherNo.value_or(QString()),
                                 [id = voucher.id.value_or(QString())] {
                                     return InventoryServices::deleteStockAdjustmentVoucher(id);
                                 });
}

#include "app/modules/stock_adjustments/controllers/stock_adjustments_controller.h"

#include "app/core/event_hub.h"
#include "app/data/api/services/inventory_services.h"
#include "app/helpers/guarded_action.h"
#include "app/modules/add_stock_adjustment/stock_adjustment_events.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_arguments.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QString selectedLocationId()
{
    const SessionState *session = SessionState::instance();
    return session ? session->selectedLocation().id.value_or(QString()) : QString();
}

constexpr int firstPageSize = 25;

} // namespace

StockAdjustmentsController::StockAdjustmentsController(QObject *parent)
    : QObject(parent)
    , locationId(selectedLocationId())
    , vouchers(
          [location = locationId](api::Query query) {
              qint64 pageNo = 0;
              qint64 limit = firstPageSize;
              for (const auto &[key, value] : query) {
                  if (key == u"pageNo")
                      pageNo = value.toLongLong();
                  else if (key == u"limit")
                      limit = value.toLongLong();
              }
              return InventoryServices::getStockAdjustmentVouchers(limit, location, pageNo);
          },
          {}, this)
{
    // The service tells its own failures.
    vouchers.failure = api::FailureToast::off();
    EventHub::subscribe<PhysicalStockVoucherSavedEvent>(
        this, [this](const PhysicalStockVoucherSavedEvent &) { vouchers.reload(); });
}

QString StockAdjustmentsController::narrationOf(const PhysicalStockVoucher &voucher)
{
    const QString narration = voucher.narration.value_or(QString());
    return narration.isEmpty() ? u"N/A"_s : narration;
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
    vouchers.goTo(0, firstPageSize);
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
    const QString id = voucher.id.value_or(QString());
    const auto remove = [id] { return InventoryServices::deleteStockAdjustmentVoucher(id); };
    QPointer self(this);
    // The service tells the deletion itself.
    QCoro::Task<std::optional<bool>> removing = guardedAction(
        {.confirm = u"Are You Sure Want To Delete? #"_s + voucher.voucherNo.value_or(QString())},
        remove, QString(), api::FailureToast::off());
    const std::optional<bool> removed = co_await std::move(removing);
    if (!self || !removed)
        co_return false;
    vouchers.reload();
    co_return true;
}

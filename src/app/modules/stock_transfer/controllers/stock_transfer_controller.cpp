#include "app/modules/stock_transfer/controllers/stock_transfer_controller.h"

#include "app/core/event_hub.h"
#include "app/data/api/services/master_services.h"
#include "app/helpers/guarded_action.h"
#include "app/modules/stock_transfer/controllers/add_stock_transfer_controller.h"
#include "app/modules/stock_transfer/stock_transfer_events.h"
#include "app/routes/page_stack.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QString locationName(const std::optional<LocationModel> &location)
{
    return location ? location->name.value_or(QString()) : QString();
}

// The day as the server wrote it, whatever the computer's zone: a transfer stored as
// "2024-03-31T18:30:00.000Z" is shown, sorted and filtered as 31-03-2024.
grid::GridValue shownDay(const StockTransferModel &t)
{
    if (!t.date || !t.date->isValid())
        return {};
    const QDateTime written = t.date->dateTime();
    return QDateTime(written.date(), written.time());
}

} // namespace

StockTransferController::StockTransferController(QObject *parent)
    : QObject(parent)
    , transfers(&MasterServices::getStockTransfer, api::FailureToast::on(), this)
{
    EventHub::subscribe<StockTransferSavedEvent>(
        this, [this](const StockTransferSavedEvent &) { transfers.reload(); });
}

double StockTransferController::quantityOf(const StockTransferModel &transfer)
{
    double sum = 0;
    for (const stock_transfer_model::ItemLine &line : transfer.itemLines)
        sum += line.quantity.value_or(0);
    return sum;
}

grid::RecordColumns<StockTransferModel> StockTransferController::columns()
{
    using namespace grid::look;
    using M = StockTransferModel;
    grid::RecordColumns<M> c;
    c.id(15);
    grid::GridColumn serial = grid::serialColumn(10);
    serial.title = u"S.No"_s;
    c.add(serial);
    c.add(u"Date"_s, u"date"_s, 25, &shownDay, date | frozen);
    c.add(u"Voucher No"_s, &M::voucherNo, 20);
    c.add(u"From"_s, u"from"_s, 25, [](const M &t) { return locationName(t.location); });
    c.add(u"To"_s, u"to"_s, 20, [](const M &t) { return locationName(t.toLocation); });
    c.add(u"Qty"_s, u"qty"_s, 20, &StockTransferController::quantityOf, money | right | total);
    c.add(u"Amount"_s, &M::finalTotal, 20, money | right | total);
    c.actions(25, {grid::RowAction::edit(), grid::RowAction::remove()});
    return c;
}

void StockTransferController::getData()
{
    transfers.reload();
}

void StockTransferController::addTransfer()
{
    PageStack::push(stock_transfer::entryPage, {});
}

void StockTransferController::editTransfer(const StockTransferModel &transfer)
{
    PageStack::push(stock_transfer::entryPage, {.isEditMode = true, .transfer = transfer});
}

QCoro::Task<bool> StockTransferController::deleteHandler(StockTransferModel transfer)
{
    const QString id = transfer.id.value_or(QString());
    const auto remove = [id] { return MasterServices::deleteStockTransfer(id); };
    QPointer self(this);
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.mpin = true, .confirm = u"Are you sure you want to remove"_s}, remove,
                      u"Voucher Has Been Deleted"_s);
    const std::optional<bool> removed = co_await std::move(removing);
    if (!self || !removed)
        co_return false;
    transfers.reload();
    co_return true;
}

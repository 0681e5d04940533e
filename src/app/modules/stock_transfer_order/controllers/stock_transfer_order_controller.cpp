#include "app/modules/stock_transfer_order/controllers/stock_transfer_order_controller.h"

#include "app/data/api/session_location.h"
#include "app/data/json/date_time_text.h"
#include "app/modules/stock_transfer_order/services/sto_services.h"
#include "app/modules/stock_transfer_order/sto_query.h"
#include "app/routes/arguments/stock.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_helper.h"

using namespace Qt::StringLiterals;

namespace {

using M = StockTransferOrder;

QString dateText(const M &order)
{
    return formatting::localDateTime(order.date);
}

QString branchText(const std::optional<stock_transfer_order::Branch> &branch)
{
    const QString name = M::locationName(branch);
    return name.isEmpty() ? u"N/A"_s : name;
}

} // namespace

StockTransferOrderController::StockTransferOrderController(QObject *parent)
    : QObject(parent)
    , orders([](api::Query query) { return STOServices::getAllVouchers(sto_query::text(query)); },
             {.ownKeysFirst = true})
{
    orders.failure = api::FailureToast::followedBy(STOServices::fetchFailed.toString());
    // The location is read at every load, the tab's status with it.
    orders.setParamsOnMove([this] { return ownKeys(); });
    getStageItems();
}

const QStringList &StockTransferOrderController::statuses()
{
    static const QStringList all = QStringList{u"All"_s} + stock_transfer_order::statuses;
    return all;
}

grid::ConditionTitles StockTransferOrderController::conditionTitles()
{
    return {.contains = u"Search"_s};
}

QColor StockTransferOrderController::statusColour(const std::optional<QString> &status)
{
    const ThemeRoles &roles = ThemeHelper::roles();
    if (status == u"Completed"_s)
        return roles.success;
    if (status == u"Cancelled"_s)
        return roles.danger;
    return roles.warning;
}

grid::RecordColumns<M> StockTransferOrderController::columns()
{
    using grid::CellPiece;
    using grid::GridColumn;
    const auto text = [](QString title, QString field, double width,
                         Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
        return GridColumn{.title = std::move(title),
                          .field = std::move(field),
                          .width = width,
                          .minWidth = width,
                          .alignment = align};
    };
    // Amounts to the paisa: "3.50", not "3.5".
    const auto fixed = [](QString title, QString field, double width) {
        return GridColumn{.title = std::move(title),
                          .field = std::move(field),
                          .type = grid::ColumnType::number,
                          .pattern = u"#,##0.00"_s,
                          .width = width,
                          .minWidth = width,
                          .alignment = Qt::AlignRight | Qt::AlignVCenter};
    };
    grid::RecordColumns<M> c;
    c.numberEachPage();
    c.id(0).serial(6);
    GridColumn voucher = text(u"Voucher No"_s, u"voucherNo"_s, 12);
    c.drawn(voucher, &M::voucherNo, [](const M &, const QString &number) {
        return QList<CellPiece>{
            {.text = number, .colour = ThemeHelper::roles().primary, .key = u"open"_s}};
    });
    c.add(text(u"Date"_s, u"date"_s, 15), [](const M &o) { return grid::gridValue(dateText(o)); });
    c.add(text(u"Source Location"_s, u"sourceLocation"_s, 17),
          [](const M &o) { return grid::gridValue(branchText(o.sourceBranch)); });
    c.add(text(u"Destination Location"_s, u"destinationLocation"_s, 17),
          [](const M &o) { return grid::gridValue(branchText(o.destinationBranch)); });
    c.add(fixed(u"Total Amount"_s, u"finalTotal"_s, 12), &M::finalTotal);
    c.add(fixed(u"Qty"_s, u"qty"_s, 8),
          [](const M &o) { return grid::gridValue(o.totalQuantity()); });
    GridColumn status = text(u"Status"_s, u"status"_s, 14, Qt::AlignCenter);
    status.noMenu = true;
    c.drawn(
        status, [](const M &o) { return grid::gridValue(o.status.value_or(QString())); },
        [](const M &o, const QString &text) {
            const QColor colour = statusColour(o.status);
            QColor fill = colour;
            fill.setAlphaF(0.1);
            return QList<CellPiece>{CellPiece::chip(text, fill, colour, {130, 30})};
        });
    return c;
}

api::Query StockTransferOrderController::ownKeys() const
{
    api::Query keys{{u"location"_s, sto_query::value(api::selectedLocationId())}};
    const int index = selectedStatusIndex();
    if (index > 0 && index < statuses().size())
        keys.append({u"status"_s, sto_query::value(statuses().at(index))});
    return keys;
}

void StockTransferOrderController::getStageItems()
{
    orders.setParams(ownKeys(), true);
}

void StockTransferOrderController::getData(int page, int limit)
{
    orders.goTo(page, limit);
}

void StockTransferOrderController::statusChanged(int index)
{
    if (index < 0 || index >= statuses().size())
        return;
    selectedStatusIndex = index;
    getStageItems();
}

void StockTransferOrderController::openDetails(const StockTransferOrder &order)
{
    PageStack::push(routes::stockTransferOrderDetails, {.id = order.id.value_or(QString())});
}

void StockTransferOrderController::addNew()
{
    const QPointer guarded(this);
    PageStack::push(routes::addStockTransferOrder, {.callback = [guarded] {
                        if (guarded)
                            guarded->getStageItems();
                    }});
}

#include "app/modules/stock_transfer_order/controllers/stock_transfer_order_controller.h"

#include "app/data/api/session_location.h"
#include "app/modules/stock_transfer_order/services/sto_services.h"
#include "app/modules/stock_transfer_order/sto_query.h"
#include "app/routes/arguments/stock.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;

namespace {

using M = StockTransferOrder;

QString dateText(const M &order)
{
    if (!order.date || !order.date->isValid())
        return {};
    return formatting::date(order.date->dateTime(), u"dd-MM-yyyy h:mm a");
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
    // The service has told its failure already, with its own text after the client's.
    orders.failure = api::FailureToast::off();
    // The server says which page it answered.
    connect(&orders, &RxBase::changed, this, [this] {
        if (orders.error())
            return;
        m_pageNo = orders.pageNo();
        if (orders.limit() > 0)
            m_limit = orders.limit();
    });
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

api::Query StockTransferOrderController::sortKeys() const
{
    api::Query keys;
    if (const QString sort = sto_query::sort(m_sort); !sort.isEmpty())
        keys.append({u"sort"_s, sort});
    if (const QString filter = sto_query::filter(m_filters); !filter.isEmpty())
        keys.append({u"filter"_s, filter});
    return keys;
}

QString StockTransferOrderController::getPayLoad() const
{
    api::Query query{{u"pageNo"_s, QString::number(m_pageNo)},
                     {u"limit"_s, QString::number(m_limit)}};
    query.append(ownKeys());
    query.append(sortKeys());
    return sto_query::text(query);
}

void StockTransferOrderController::getStageItems()
{
    if (!m_filters.isEmpty())
        m_appliedFilters = m_filters;
    orders.ask(m_pageNo, m_limit, sortKeys(), ownKeys());
}

void StockTransferOrderController::getData(int page, int limit)
{
    m_pageNo = std::max(0, page);
    m_limit = limit > 0 ? limit : 25;
    getStageItems();
}

void StockTransferOrderController::statusChanged(int index)
{
    if (index < 0 || index >= statuses().size())
        return;
    selectedStatusIndex = index;
    getStageItems();
}

void StockTransferOrderController::gridAsked(const grid::GridPageRequest &request)
{
    const QList<grid::GridFilterRow> &current = request.filters;
    if (!current.isEmpty())
        m_hadFilter = true;
    if (request.sort != m_sort) {
        m_sort = request.sort;
        m_filters = current;
        getStageItems();
        return;
    }
    if (!current.isEmpty() && current != m_appliedFilters) {
        m_filters = current;
        m_pageNo = 0;
        getStageItems();
        return;
    }
    if (current.isEmpty() && m_hadFilter) {
        m_hadFilter = false;
        m_filters.clear();
        getStageItems();
        return;
    }
    getData(request.page - 1, request.pageSize);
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

#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/modules/stock_transfer_order/models/stock_transfer_order_model.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>

// One page of the selected location's stock transfer orders of the chosen status tab, with the
// grid's sort and column filters, all applied by the server. A new tab or sort keeps the page
// the user is on; new filters go back to the first page. Only the latest request's reply is
// shown, and only it ends the busy state (the list's own rule).
class StockTransferOrderController : public QObject
{
    Q_OBJECT
public:
    static inline constexpr QStringView viewPermission = u"View All Stock Transfer Orders";

    explicit StockTransferOrderController(QObject *parent = nullptr);

    // "All" (no status sent), then the statuses the server sets.
    static const QStringList &statuses();
    Rx<int> selectedStatusIndex{0};
    api::PagedList<StockTransferOrder> orders;

    static grid::RecordColumns<StockTransferOrder> columns();
    // "Search" is what the server calls a cell that contains the text.
    static grid::ConditionTitles conditionTitles();
    // The badge's colour of a status: green when completed, red when cancelled, orange for any
    // other status and for none.
    static QColor statusColour(const std::optional<QString> &status);

    // The page on screen again: pageNo, limit, location, status, then the grid's sort and filter
    // (sto_query::sorting).
    void getStageItems();
    // The pager: page `page` (from 0) of `limit` orders, 0 for every order.
    void getData(int page, int limit);
    void statusChanged(int index);

    // "/stock-transfer-order-details" of the order; "/add-stock-transfer-order" for a new
    // order, which reloads this list when it closes.
    static void openDetails(const StockTransferOrder &order);
    void addNew();

private:
    // The location selected now and the tab's status, encoded as the server reads them.
    api::Query ownKeys() const;
};

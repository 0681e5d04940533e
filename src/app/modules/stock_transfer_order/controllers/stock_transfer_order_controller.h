#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/modules/stock_transfer_order/models/stock_transfer_order_model.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>

// One page of the selected location's stock transfer orders of the chosen status tab, with the
// grid's sort and column filters, all applied by the server. A new tab or sort keeps the page
// the user is on; a changed filter goes back to the first page. Only the latest request's
// reply is shown, and only it ends the busy state (the list's own rule).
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

    // The query of the next request: pageNo, limit, location, status, sort, filter.
    QString getPayLoad() const;
    void getStageItems();
    // The pager: page `page` (from 0) of `limit` orders.
    void getData(int page, int limit);
    void statusChanged(int index);
    // What the grid asks: a sort, a change of its filters, or a page.
    void gridAsked(const grid::GridPageRequest &request);
    const QList<grid::GridFilterRow> &appliedFilters() const { return m_appliedFilters; }

    // "/stock-transfer-order-details" of the order; "/add-stock-transfer-order" for a new
    // order, which reloads this list when it closes.
    static void openDetails(const StockTransferOrder &order);
    void addNew();

private:
    api::Query ownKeys() const;
    api::Query sortKeys() const;

    qint64 m_pageNo = 0;
    qint64 m_limit = 25;
    std::optional<grid::GridSort> m_sort;
    QList<grid::GridFilterRow> m_filters;
    QList<grid::GridFilterRow> m_appliedFilters;
    bool m_hadFilter = false;
};

#pragma once

#include "app/modules/stock_transfer_order/models/stock_transfer_order_model.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class ListScreenBinding;
class SegmentedControlWithActions;
class StockTransferOrderController;

// The location's orders under a tab bar of statuses, over the server's pages.
class StockTransferOrderLargeView : public ScreenBase
{
    Q_OBJECT
public:
    explicit StockTransferOrderLargeView(StockTransferOrderController *controller,
                                         QWidget *parent = nullptr);

    RecordGrid<StockTransferOrder> *table() const { return m_table; }
    SegmentedControlWithActions *tabs() const { return m_tabs; }
    ListScreenBinding *binding() const { return m_list; }

private:
    QPointer<StockTransferOrderController> m_controller;
    RecordGrid<StockTransferOrder> *m_table;
    SegmentedControlWithActions *m_tabs;
    ListScreenBinding *m_list = nullptr;
};

// The route's page: the right to see the list, then the list on a large window or the notice
// that it needs the desktop layout on a small one, where no order is asked for.
QWidget *stockTransferOrderPage();

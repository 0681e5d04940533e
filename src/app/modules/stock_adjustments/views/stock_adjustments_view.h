#pragma once

#include "app/data/models/physical_stock_voucher.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class ListScreenBinding;
class StockAdjustmentsController;
template<typename R>
class RecordGrid;

// "/stock-adjustments": the grid on a large window, the switch-to-desktop page on a small one.
QWidget *stockAdjustmentsPage(StockAdjustmentsController *controller);

// A page of the location's vouchers with the pager, Refresh, the exports of the page, "New
// Voucher" and each row's edit and delete.
class StockAdjustmentsLargescreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit StockAdjustmentsLargescreenView(StockAdjustmentsController *controller,
                                             QWidget *parent = nullptr);

    RecordGrid<PhysicalStockVoucher> *table() const { return m_table; }
    ListScreenBinding *list() const { return m_list; }

private:
    QPointer<StockAdjustmentsController> m_controller;
    RecordGrid<PhysicalStockVoucher> *m_table;
    ListScreenBinding *m_list = nullptr;
};

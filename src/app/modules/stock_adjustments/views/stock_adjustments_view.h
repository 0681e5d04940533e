#pragma once

#include "app/data/models/physical_stock_voucher.h"
#include "app/helpers/voucher_list_screen.h"

class StockAdjustmentsController;

// "/stock-adjustments": the grid on a large window, the switch-to-desktop page on a small one.
QWidget *stockAdjustmentsPage(StockAdjustmentsController *controller);

// A page of the location's vouchers with the pager, Refresh, the exports of the page, "New
// Voucher" and each row's edit and delete.
class StockAdjustmentsLargescreenView : public VoucherListScreen<PhysicalStockVoucher>
{
    Q_OBJECT
public:
    explicit StockAdjustmentsLargescreenView(StockAdjustmentsController *controller,
                                             QWidget *parent = nullptr);
};

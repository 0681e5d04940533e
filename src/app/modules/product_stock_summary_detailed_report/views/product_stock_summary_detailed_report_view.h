#pragma once

#include "app/data/models/stock_movement_ledger_item_model.h"
#include "app/widgets/report_frame/report_frame_view.h"

// The stock movement report's page on a large window: Refresh among the title bar's actions,
// every row of the ledger on one page with the totals of both quantities, a voucher number
// that opens its voucher. A small window shows the notice that the report is for the desktop.
class ProductStockSummaryDetailedReportView : public ReportFrameView
{
    Q_OBJECT
public:
    explicit ProductStockSummaryDetailedReportView(QWidget *parent = nullptr);

    RecordGrid<StockMovementLedgerItemModel> *grid() const { return m_grid; }
    CustomDialogue *openFilterMenuHandler() override;

private:
    RecordGrid<StockMovementLedgerItemModel> *m_grid;
};

// The small window's page: the title over the desktop notice and its "Back".
QWidget *stockMovementOnASmallWindow(QWidget *parent);

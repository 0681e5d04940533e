#pragma once

#include "app/data/models/sale_model.h"
#include "app/modules/sales_report/controllers/sales_report_controller.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/report_frame/report_look.h"
#include "app/widgets/screen_base.h"

class CustomDialogue;
class CustomToggleButtonV2;
class QStackedWidget;
class SegmentedControlWithActions;

// The sales report on a large window: "Show Profit", "Filter", "PDF" and Excel in the title
// bar, the tabs "Summary", "Vouchers" and "Item Wise" over their views. The grids are made
// again with each load, as their columns follow the accounts paid into and the profit shown. A
// small window shows the title over the notice that the report is for the desktop.
class SalesReportView : public ScreenBase
{
    Q_OBJECT
public:
    explicit SalesReportView(bool small, QWidget *parent = nullptr);

    RecordGrid<SaleModel> *vouchers() const { return m_vouchers; }
    RecordGrid<sales_report::ItemRow> *items() const { return m_items; }
    SegmentedControlWithActions *tabs() const { return m_tabs; }
    CustomToggleButtonV2 *profitSwitch() const { return m_profit; }

    CustomDialogue *openFilterMenuHandler();
    // The export of the tab on screen; nothing on the summary.
    QCoro::Task<QString> exportTo(report_frame::Export which);
    report_frame::ExportTarget exportTarget;

private:
    void makeGrids();
    void showSegment();

    RecordGrid<SaleModel> *m_vouchers = nullptr;
    RecordGrid<sales_report::ItemRow> *m_items = nullptr;
    SegmentedControlWithActions *m_tabs = nullptr;
    CustomToggleButtonV2 *m_profit = nullptr;
    QStackedWidget *m_views = nullptr;
};

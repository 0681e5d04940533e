#pragma once

#include "app/modules/stock_report/controllers/stock_report_rows.h"
#include "app/widgets/report_frame/report_frame_view.h"

class CustomToggleButtonV2;
class SegmentedControlWithActions;

// The stock report's page: the tabs "All", "In Stock" and "Out Stock" under the title bar, the
// "Show Variations Info:" switch beside the exports, the grid of product rows with their lines
// tinted under them, and the filter panel of "Brand", "Categories" and "Locations".
class StockReportView : public ReportFrameView
{
    Q_OBJECT
public:
    explicit StockReportView(bool small, QWidget *parent = nullptr);

    RecordGrid<stock_report::StockRow> *grid() const { return m_grid; }
    SegmentedControlWithActions *tabs() const { return m_tabs; }
    CustomToggleButtonV2 *variationsSwitch() const { return m_switch; }
    CustomDialogue *openFilterMenuHandler() override;

private:
    RecordGrid<stock_report::StockRow> *m_grid;
    SegmentedControlWithActions *m_tabs = nullptr;
    CustomToggleButtonV2 *m_switch = nullptr;
};

#pragma once

#include "app/data/models/stock_summary_model.h"
#include "app/widgets/report_frame/report_frame_view.h"

// The stock summary's page: twelve columns, "Final Cl. Qty" after the totals on a large window
// and last on a small one, whose title bar also refreshes.
class StockSummaryView : public ReportFrameView
{
    Q_OBJECT
public:
    explicit StockSummaryView(bool small, QWidget *parent = nullptr);

    RecordGrid<StockSummaryModel> *grid() const { return m_grid; }
    CustomDialogue *openFilterMenuHandler() override;

private:
    RecordGrid<StockSummaryModel> *m_grid;
};

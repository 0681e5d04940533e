#pragma once

#include "app/data/models/hsn_summary_model.h"
#include "app/widgets/report_frame/report_frame_view.h"

// The HSN summary page: the same eleven columns on both widths, at pixel widths on a small one.
class HsnWiseSummarySalesReportView : public ReportFrameView
{
    Q_OBJECT
public:
    explicit HsnWiseSummarySalesReportView(bool small, QWidget *parent = nullptr);

    RecordGrid<HsnSummaryModel> *grid() const { return m_grid; }

private:
    RecordGrid<HsnSummaryModel> *m_grid;
};

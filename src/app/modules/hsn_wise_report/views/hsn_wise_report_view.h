#pragma once

#include "app/data/models/hsn_summary_model.h"
#include "app/widgets/report_frame/report_frame_view.h"

// The HSN-wise page: seventeen columns on a large window, ten on a small one, the count of rows
// over sales under "Voucher No".
class HsnWiseReportView : public ReportFrameView
{
    Q_OBJECT
public:
    explicit HsnWiseReportView(bool small, QWidget *parent = nullptr);

    RecordGrid<HsnSummaryModel> *grid() const { return m_grid; }

private:
    RecordGrid<HsnSummaryModel> *m_grid;
};

#pragma once

#include "app/data/models/hsn_summary_model.h"
#include "app/widgets/report_frame/report_frame_view.h"

class CustomFilterBox;
class CustomText;
class GstSummaryReportController;

// The GSTR-3B and GSTR-2 page: the grid's columns (sixteen on a large window, ten on a small
// one). The GSTR-3B shows its summary lines with their sums and both exports; the GSTR-2 shows
// no rows, and in place of rows and totals a notice that its summary is not available yet, with
// both exports off, as there is nothing computed to export.
class GstSummaryReportView : public ReportFrameView
{
    Q_OBJECT
public:
    GstSummaryReportView(GstSummaryReportController *controller, bool small,
                         QWidget *parent = nullptr);

    RecordGrid<HsnSummaryModel> *grid() const { return m_grid; }
    // None on the GSTR-3B.
    CustomText *notice() const { return m_notice; }
    // The filter kept above the grid; none on a small window.
    CustomFilterBox *filterBox() const { return m_filterBox; }

private:
    RecordGrid<HsnSummaryModel> *m_grid;
    CustomText *m_notice = nullptr;
    CustomFilterBox *m_filterBox = nullptr;
};

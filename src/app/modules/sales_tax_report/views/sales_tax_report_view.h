#pragma once

#include "app/data/models/sale_model.h"
#include "app/widgets/report_frame/report_frame_view.h"

// The sales ledger page: twelve columns, at pixel widths on a small window.
class SalesTaxReportView : public ReportFrameView
{
    Q_OBJECT
public:
    explicit SalesTaxReportView(bool small, QWidget *parent = nullptr);

    RecordGrid<SaleModel> *grid() const { return m_grid; }

private:
    RecordGrid<SaleModel> *m_grid;
};

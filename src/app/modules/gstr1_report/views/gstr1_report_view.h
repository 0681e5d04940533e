#pragma once

#include "app/data/models/sale_model.h"
#include "app/widgets/report_frame/report_frame_view.h"

// The GSTR-1 page, the same fourteen columns on both widths.
class Gstr1ReportView : public ReportFrameView
{
    Q_OBJECT
public:
    explicit Gstr1ReportView(bool small, QWidget *parent = nullptr);

    RecordGrid<SaleModel> *grid() const { return m_grid; }

private:
    RecordGrid<SaleModel> *m_grid;
};

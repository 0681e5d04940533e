#pragma once

#include "app/data/models/voucher_model.h"
#include "app/widgets/report_frame/report_frame_view.h"

// The expense report's page: eight columns on a large window, five on a small one.
class ExpenseReportView : public ReportFrameView
{
    Q_OBJECT
public:
    explicit ExpenseReportView(bool small, QWidget *parent = nullptr);

    RecordGrid<VoucherModel> *grid() const { return m_grid; }

private:
    RecordGrid<VoucherModel> *m_grid;
};

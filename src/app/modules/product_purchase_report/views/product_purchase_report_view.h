#pragma once

#include "app/modules/product_purchase_report/controllers/product_purchase_report_controller.h"
#include "app/widgets/report_frame/report_frame_view.h"

class QStackedWidget;
class SegmentedControlWithActions;

// The product purchase page, the same on both widths: "All Products" (every line of the period,
// paged, sorted and filtered here, "Show:" under them) and "Grouped" (the lines summed per SKU).
// Its rows open nothing.
class ProductPurchaseReportView : public ReportFrameView
{
    Q_OBJECT
public:
    explicit ProductPurchaseReportView(bool small, QWidget *parent = nullptr);

    RecordGrid<product_sales_report::ProductLine> *lines() const { return m_lines; }
    RecordGrid<product_sales_report::Group> *groups() const { return m_groups; }
    SegmentedControlWithActions *tabs() const { return m_tabs; }

    CustomDialogue *openFilterMenuHandler() override;

private:
    RecordGrid<product_sales_report::ProductLine> *m_lines;
    RecordGrid<product_sales_report::Group> *m_groups;
    SegmentedControlWithActions *m_tabs;
    QStackedWidget *m_stack;
};

#pragma once

#include "app/modules/product_sales_report/controllers/product_sales_report_controller.h"
#include "app/widgets/report_frame/report_frame_view.h"

class PaginationWidgetV2;
class QStackedWidget;
class SegmentedControlWithActions;

// The product sales page, the same on both widths: "All Products" (the chosen product's lines of
// the server's page over the pager that moves through its pages) and "Grouped" (the lines summed
// per SKU). A row opens its sale.
class ProductSalesReportView : public ReportFrameView
{
    Q_OBJECT
public:
    explicit ProductSalesReportView(bool small, QWidget *parent = nullptr);

    RecordGrid<product_sales_report::ProductLine> *lines() const { return m_lines; }
    RecordGrid<product_sales_report::Group> *groups() const { return m_groups; }
    PaginationWidgetV2 *pages() const { return m_pages; }
    SegmentedControlWithActions *tabs() const { return m_tabs; }

    CustomDialogue *openFilterMenuHandler() override;

private:
    RecordGrid<product_sales_report::ProductLine> *m_lines;
    RecordGrid<product_sales_report::Group> *m_groups;
    PaginationWidgetV2 *m_pages;
    SegmentedControlWithActions *m_tabs;
    QStackedWidget *m_stack;
};

namespace product_sales_report {

// The tabs over a product-wise report's two pages, shown as the controller's `tab` says and
// setting it when tapped.
SegmentedControlWithActions *tabsOver(QStackedWidget *stack, Rx<int> &tab, QWidget *context);

// "Grouped": the groups in a grid of their own made in `parent`, loading while any of `busy` is
// set.
RecordGrid<Group> *groupsGrid(const RxList<Group> *groups, QList<const Rx<bool> *> busy,
                              QWidget *parent);

} // namespace product_sales_report

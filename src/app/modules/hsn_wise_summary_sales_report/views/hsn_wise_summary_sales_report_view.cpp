#include "app/modules/hsn_wise_summary_sales_report/views/hsn_wise_summary_sales_report_view.h"

#include "app/core/container.h"
#include "app/modules/hsn_wise_summary_sales_report/controllers/hsn_wise_summary_sales_report_controller.h"

using namespace Qt::StringLiterals;

HsnWiseSummarySalesReportView::HsnWiseSummarySalesReportView(bool small, QWidget *parent)
    : ReportFrameView(Container::find<HsnWiseSummarySalesReportController>(),
                      HsnWiseSummarySalesReportController::look(), small, parent)
    , m_grid(new RecordGrid<HsnSummaryModel>(
          small ? HsnWiseSummarySalesReportController::getTableHeadMobile()
                : HsnWiseSummarySalesReportController::getTableHead(),
          this))
{
    auto *c = controller<HsnWiseSummarySalesReportController>();
    m_grid->setObjectName(u"HsnWiseSalesSummaryTable"_s);
    showRows(m_grid, &c->hsnSummaries);
    c->loadOnce();
}

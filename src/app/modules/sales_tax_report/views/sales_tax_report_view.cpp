#include "app/modules/sales_tax_report/views/sales_tax_report_view.h"

#include "app/core/container.h"
#include "app/modules/sales_tax_report/controllers/sales_tax_report_controller.h"

using namespace Qt::StringLiterals;

SalesTaxReportView::SalesTaxReportView(bool small, QWidget *parent)
    : ReportFrameView(Container::find<SalesTaxReportController>(), SalesTaxReportController::look(),
                      small, parent)
    , m_grid(new RecordGrid<SaleModel>(small ? SalesTaxReportController::getTableHeadMobile()
                                             : SalesTaxReportController::getTableHead(),
                                       this))
{
    auto *c = controller<SalesTaxReportController>();
    m_grid->setObjectName(u"PlutoSalesLegerTaxReport"_s);
    showRows(m_grid, &c->allSales);
    c->loadOnce();
}

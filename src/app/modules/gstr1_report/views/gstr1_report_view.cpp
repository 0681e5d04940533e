#include "app/modules/gstr1_report/views/gstr1_report_view.h"

#include "app/core/container.h"
#include "app/modules/gstr1_report/controllers/gstr1_report_controller.h"

using namespace Qt::StringLiterals;

Gstr1ReportView::Gstr1ReportView(bool small, QWidget *parent)
    : ReportFrameView(Container::find<Gstr1ReportController>(), Gstr1ReportController::look(),
                      small, parent)
    , m_grid(new RecordGrid<SaleModel>(Gstr1ReportController::getTableHead(), this))
{
    auto *c = controller<Gstr1ReportController>();
    m_grid->setObjectName(u"Gstr1Table"_s);
    showRows(m_grid, &c->sales);
    c->loadOnce();
}

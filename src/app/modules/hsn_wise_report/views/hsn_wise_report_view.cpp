#include "app/modules/hsn_wise_report/views/hsn_wise_report_view.h"

#include "app/core/container.h"
#include "app/modules/hsn_wise_report/controllers/hsn_wise_report_controller.h"

using namespace Qt::StringLiterals;

HsnWiseReportView::HsnWiseReportView(bool small, QWidget *parent)
    : ReportFrameView(Container::find<HsnWiseReportController>(), HsnWiseReportController::look(),
                      small, parent)
    , m_grid(new RecordGrid<HsnSummaryModel>(small ? HsnWiseReportController::getTableHeadMobile()
                                                   : HsnWiseReportController::getTableHead(),
                                             this))
{
    auto *c = controller<HsnWiseReportController>();
    m_grid->setObjectName(u"HsnTable"_s);
    showRows(m_grid, &c->hsnRows);
    QPointer guarded(c);
    setFooterText(
        u"voucherNo"_s, [guarded] { return guarded ? guarded->countText() : QString(); },
        c->salesCount);
    c->loadOnce();
}

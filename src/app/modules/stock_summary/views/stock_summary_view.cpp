#include "app/modules/stock_summary/views/stock_summary_view.h"

#include "app/core/container.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/modules/stock_summary/controllers/stock_summary_controller.h"

using namespace Qt::StringLiterals;

StockSummaryView::StockSummaryView(bool small, QWidget *parent)
    : ReportFrameView(Container::find<StockSummaryController>(), StockSummaryController::look(),
                      small, parent)
    , m_grid(new RecordGrid<StockSummaryModel>(small ? StockSummaryController::getTableHeadMobile()
                                                     : StockSummaryController::getTableHead(),
                                               this))
{
    auto *c = controller<StockSummaryController>();
    m_grid->setObjectName(u"StockSummaryTable"_s);
    showRows(m_grid, &c->stockSummary);
    if (small) {
        QPointer guarded(c);
        addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
            if (guarded)
                guarded->getReports();
        });
    }
}

CustomDialogue *StockSummaryView::openFilterMenuHandler()
{
    if (auto *c = controller<StockSummaryController>())
        bindPicker<ProductDropDownSearch>(c->product, PickerOptions{});
    return ReportFrameView::openFilterMenuHandler();
}

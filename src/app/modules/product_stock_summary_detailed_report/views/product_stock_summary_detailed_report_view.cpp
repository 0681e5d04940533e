#include "app/modules/product_stock_summary_detailed_report/views/product_stock_summary_detailed_report_view.h"

#include "app/core/container.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/helpers/transaction_helper.h"
#include "app/modules/product_stock_summary_detailed_report/controllers/product_stock_summary_detailed_report_controller.h"
#include "app/widgets/screen_base.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

using namespace Qt::StringLiterals;

using Controller = ProductStockSummaryDetailedReportController;

ProductStockSummaryDetailedReportView::ProductStockSummaryDetailedReportView(QWidget *parent)
    : ReportFrameView(Container::find<Controller>(), Controller::look(), false, parent)
    , m_grid(new RecordGrid<StockMovementLedgerItemModel>(Controller::getTableHead(), this))
{
    auto *c = controller<Controller>();
    m_grid->setObjectName(u"StockMovementTable"_s);
    showRows(m_grid, &c->movements);
    QPointer guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getReports();
    });
    m_grid->onAction(u"voucher"_s, this, [](const StockMovementLedgerItemModel &r) {
        handleOnTapTransaction(r.voucherType, r.voucherId);
    });
}

CustomDialogue *ProductStockSummaryDetailedReportView::openFilterMenuHandler()
{
    if (auto *c = controller<Controller>())
        bindPicker<ProductDropDownSearch>(c->product, PickerOptions{});
    return ReportFrameView::openFilterMenuHandler();
}

QWidget *stockMovementOnASmallWindow(QWidget *parent)
{
    auto *page = new ScreenBase(u"Stock Movement Report"_s, parent);
    page->setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    page->setBody(new SwitchToDesktopModView(true));
    return page;
}

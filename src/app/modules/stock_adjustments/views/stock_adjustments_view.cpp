#include "app/modules/stock_adjustments/views/stock_adjustments_view.h"

#include "app/helpers/voucher_list.h"
#include "app/modules/stock_adjustments/controllers/stock_adjustments_controller.h"
#include "app/utils/start_task.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

QWidget *stockAdjustmentsPage(StockAdjustmentsController *controller)
{
    const QPointer guarded(controller);
    return screenLayouts([guarded] { return new StockAdjustmentsLargescreenView(guarded); },
                         [] { return new SwitchToDesktopModView; });
}

StockAdjustmentsLargescreenView::StockAdjustmentsLargescreenView(
    StockAdjustmentsController *controller, QWidget *parent)
    : VoucherListScreen(u"Physical Stock Vouchers"_s, u"stockAdjustmentsLarge"_s,
                        StockAdjustmentsController::columns(), parent)
    , m_controller(controller)
{
    bind(controller);
    const QPointer guarded(controller);
    m_table->onAction(u"edit"_s, this, [guarded](const PhysicalStockVoucher &voucher) {
        if (guarded)
            guarded->editVoucher(voucher);
    });
    m_table->onAction(u"remove"_s, this, [guarded](const PhysicalStockVoucher &voucher) {
        if (guarded)
            startTask(guarded->deleteHandler(voucher));
    });
}

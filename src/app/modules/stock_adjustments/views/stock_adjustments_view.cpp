#include "app/modules/stock_adjustments/views/stock_adjustments_view.h"

#include "app/helpers/voucher_list.h"
#include "app/modules/stock_adjustments/controllers/stock_adjustments_controller.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

#include <QPointer>

using namespace Qt::StringLiterals;

QWidget *stockAdjustmentsPage(StockAdjustmentsController *controller)
{
    const QPointer guarded(controller);
    return screenLayouts(
        [guarded](QWidget *parent) { return new StockAdjustmentsLargescreenView(guarded, parent); },
        [](QWidget *parent) { return new SwitchToDesktopModView(false, parent); });
}

StockAdjustmentsLargescreenView::StockAdjustmentsLargescreenView(
    StockAdjustmentsController *controller, QWidget *parent)
    : VoucherListScreen(u"Physical Stock Vouchers"_s, u"stockAdjustmentsLarge"_s,
                        StockAdjustmentsController::columns(), parent)
{
    bind(controller);
    bindVoucherRow(m_table, u"edit"_s, controller, &StockAdjustmentsController::editVoucher);
    bindVoucherRow(m_table, u"remove"_s, controller, &StockAdjustmentsController::deleteHandler);
}

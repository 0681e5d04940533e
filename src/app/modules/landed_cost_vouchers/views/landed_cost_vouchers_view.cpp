#include "app/modules/landed_cost_vouchers/views/landed_cost_vouchers_view.h"

#include "app/modules/landed_cost_vouchers/controllers/landed_cost_vouchers_controller.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView listTitle = u"Landed Cost Vouchers";

} // namespace

QWidget *landedCostVouchersPage(LandedCostVouchersController *controller)
{
    const QPointer guarded(controller);
    return new ResponsiveWidget([guarded] { return new LandedCostVouchersLargeView(guarded); }, {},
                                [] { return new LandedCostVouchersSmallView; });
}

LandedCostVouchersLargeView::LandedCostVouchersLargeView(LandedCostVouchersController *controller,
                                                         QWidget *parent)
    : ScreenBase(listTitle.toString(), parent)
    , m_controller(controller)
    , m_table(new RecordGrid<LandedCostVoucherModel>(LandedCostVouchersController::columns()))
{
    setObjectName(u"landedCostVouchersLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QPointer guarded(controller);
    m_table->setConditionTitles(LandedCostVouchersController::conditionTitles());
    m_table->setFilterRowVisible(true);
    // A tap on a row opens its voucher.
    m_table->setMode(RecordTableModel::Mode::select);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getList();
    });
    m_list = bindList(this, m_table, &controller->vouchers,
                      {.asks = [guarded](const grid::GridPageRequest &r) {
                          if (guarded)
                              guarded->gridAsked(r);
                      }});
    addAction(u"New Voucher"_s, u"plus"_s, [guarded] {
        if (guarded)
            guarded->newVoucher();
    });
    m_table->onRecordActivated(this, [guarded](const LandedCostVoucherModel &voucher) {
        if (guarded)
            guarded->openDetail(voucher);
    });
    m_table->onAction(u"edit"_s, this, [guarded](const LandedCostVoucherModel &voucher) {
        if (guarded)
            guarded->editVoucher(voucher);
    });
    m_table->onAction(u"remove"_s, this, [guarded](const LandedCostVoucherModel &voucher) {
        if (guarded)
            QCoro::connect(guarded->deleteHandler(voucher), guarded.data(), [](bool) {});
    });
    setDefaultFocus(m_table->view());
}

LandedCostVouchersSmallView::LandedCostVouchersSmallView(QWidget *parent)
    : ScreenBase(listTitle.toString(), parent)
{
    setObjectName(u"landedCostVouchersSmall"_s);
    setBody(new SwitchToDesktopModView(true));
}

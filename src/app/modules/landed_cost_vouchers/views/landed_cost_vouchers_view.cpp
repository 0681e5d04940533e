#include "app/modules/landed_cost_vouchers/views/landed_cost_vouchers_view.h"

#include "app/modules/landed_cost_vouchers/controllers/landed_cost_vouchers_controller.h"
#include "app/utils/start_task.h"
#include "app/widgets/list_screen.h"

using namespace Qt::StringLiterals;

LandedCostVouchersLargeView::LandedCostVouchersLargeView(QWidget *parent)
    : ScreenBase(LandedCostVouchersController::title.toString(), parent)
    , m_table(new RecordGrid<LandedCostVoucherModel>(LandedCostVouchersController::columns()))
{
    auto *c = controller<LandedCostVouchersController>();
    setObjectName(u"landedCostVouchersLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // "Search" is what the server calls a cell that contains the text.
    m_table->setConditionTitles({.contains = u"Search"_s});
    m_table->setFilterRowVisible(true);
    m_table->setMode(RecordTableModel::Mode::select);
    addAction(u"Refresh"_s, u"refresh"_s, c->vouchers.reloader());
    bindList(this, m_table, &c->vouchers, {.paging = {.keepsPage = true}});
    // The controller may go before the page that shows it.
    addAction(u"New Voucher"_s, u"plus"_s, [c = QPointer(c)] {
        if (c)
            c->openEntry();
    });
    m_table->onRecordActivated(this, &LandedCostVouchersController::openDetail);
    m_table->onAction(u"edit"_s, c, [c](const LandedCostVoucherModel &v) { c->openEntry(v); });
    m_table->onAction(u"remove"_s, c,
                      [c](const LandedCostVoucherModel &v) { startTask(c->deleteHandler(v)); });
    setDefaultFocus(m_table->view());
}

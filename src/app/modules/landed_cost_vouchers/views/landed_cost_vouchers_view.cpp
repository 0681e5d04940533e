#include "app/modules/landed_cost_vouchers/views/landed_cost_vouchers_view.h"

#include "app/helpers/voucher_list.h"
#include "app/modules/landed_cost_vouchers/controllers/landed_cost_vouchers_controller.h"

using namespace Qt::StringLiterals;

LandedCostVouchersLargeView::LandedCostVouchersLargeView(QWidget *parent)
    : VoucherListScreen(LandedCostVouchersController::title.toString(),
                        u"landedCostVouchersLarge"_s, LandedCostVouchersController::columns(),
                        parent)
{
    auto *c = controller<LandedCostVouchersController>();
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // "Search" is what the server calls a cell that contains the text.
    m_table->setConditionTitles({.contains = u"Search"_s});
    m_table->setFilterRowVisible(true);
    m_table->setMode(RecordTableModel::Mode::select);
    bind(c, {.paging = {.keepsPage = true}});
    m_table->onRecordActivated(this, &LandedCostVouchersController::openDetail);
    bindVoucherRow(m_table, u"edit"_s, c, &LandedCostVouchersController::openEntry);
    bindVoucherRow(m_table, u"remove"_s, c, &LandedCostVouchersController::deleteHandler);
}

#include "app/modules/stock_transfer_order/views/stock_transfer_order_view.h"

#include "app/core/container.h"
#include "app/modules/stock_transfer_order/controllers/stock_transfer_order_controller.h"
#include "app/modules/stock_transfer_order/sto_query.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

using namespace Qt::StringLiterals;

StockTransferOrderLargeView::StockTransferOrderLargeView(StockTransferOrderController *controller,
                                                         QWidget *parent)
    : ScreenBase(u"Stock Transfer Orders"_s, parent)
    , m_controller(controller)
    , m_table(new RecordGrid<StockTransferOrder>(controller->columns(), this))
{
    StockTransferOrderController *c = controller;
    const QPointer guarded(c);
    const QStringList &statuses = StockTransferOrderController::statuses();
    m_tabs = new SegmentedControlWithActions(QVariantList(statuses.cbegin(), statuses.cend()),
                                             c->selectedStatusIndex(), [guarded](int index) {
                                                 if (guarded)
                                                     guarded->statusChanged(index);
                                             });
    connect(&c->selectedStatusIndex, &RxBase::changed, m_tabs,
            [this, c] { m_tabs->setSelectedIndex(c->selectedStatusIndex()); });
    setHeader(ui::widget(ui::row({m_tabs, ui::stretch()}), {16, 8, 16, 8}));

    m_table->setConditionTitles(StockTransferOrderController::conditionTitles());
    m_table->setFilterRowVisible(true);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getStageItems();
    });
    m_list =
        bindList(this, m_table, &c->orders,
                 {.exports = false, .paging = {.keepsPage = true, .writes = &sto_query::sorting}});
    addAction(u"Add New"_s, u"plus"_s, [guarded] {
        if (guarded)
            guarded->addNew();
    });
    m_table->onAction(u"open"_s, this, &StockTransferOrderController::openDetails);
    setDefaultFocus(m_table->view());
}

QWidget *stockTransferOrderPage()
{
    return screenPage(
        {.permissions = {StockTransferOrderController::viewPermission.toString()},
         .large =
             [](QWidget *parent) {
                 return new StockTransferOrderLargeView(
                     Container::find<StockTransferOrderController>(), parent);
             },
         .small = [](QWidget *parent) { return new SwitchToDesktopModView(false, parent); },
         .backArrow = false});
}

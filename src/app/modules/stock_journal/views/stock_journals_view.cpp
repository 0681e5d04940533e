#include "app/modules/stock_journal/views/stock_journals_view.h"

#include "app/helpers/voucher_list.h"
#include "app/modules/stock_journal/controllers/stock_journals_controller.h"
#include "app/modules/stock_journal/widgets/print_challan_view.h"
#include "app/utils/start_task.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/option_menu.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

QWidget *stockJournalsPage(StockJournalsController *controller)
{
    const QPointer guarded(controller);
    return screenPage(
        {.permissions = StockJournalsController::viewPermissions(),
         .large = [guarded](
                      QWidget *parent) { return new StockJournalLargeScreenView(guarded, parent); },
         .small = [](QWidget *parent) { return new SwitchToDesktopModView(false, parent); }});
}

StockJournalLargeScreenView::StockJournalLargeScreenView(StockJournalsController *controller,
                                                         QWidget *parent)
    : VoucherListScreen(u"Stock Journals"_s, u"stockJournalsLarge"_s,
                        StockJournalsController::columns(), parent)
    , m_controller(controller)
{
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bind(controller);
    bindVoucherRow(m_table, u"menu"_s, this, &StockJournalLargeScreenView::openMenu);
}

void StockJournalLargeScreenView::openMenu(const StockJournalVoucherModel &voucher)
{
    const QPointer guarded(m_controller);
    const QList<MenuOption> options{{u"Edit"_s, u"edit"_s,
                                     [guarded, voucher] {
                                         if (guarded)
                                             guarded->editVoucher(voucher);
                                     }},
                                    {u"Delete"_s, u"delete"_s,
                                     [guarded, voucher] {
                                         if (guarded)
                                             startTask(guarded->deleteHandler(voucher));
                                     }},
                                    {u"Print Delivery Challan"_s, u"print"_s, [this, voucher] {
                                         if (m_controller)
                                             PrintChallanView::open(m_controller->challan, voucher,
                                                                    this);
                                     }}};
    openOptionMenuAt(this, m_table->lastActionRect().bottomLeft(), options);
}

#pragma once

#include "app/data/models/stock_journal_voucher_model.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class ListScreenBinding;
class StockJournalsController;
template<typename R>
class RecordGrid;

// "/stock-journal": behind the view permission, the grid on a large window and the
// switch-to-desktop page on a small one.
QWidget *stockJournalsPage(StockJournalsController *controller);

// A page of the location's journals with the pager, Refresh, the exports of the page, "New
// Voucher" and each row's menu: edit, delete and the delivery challan.
class StockJournalLargeScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit StockJournalLargeScreenView(StockJournalsController *controller,
                                         QWidget *parent = nullptr);

    RecordGrid<StockJournalVoucherModel> *table() const { return m_table; }
    ListScreenBinding *list() const { return m_list; }
    // The row's menu, as the "•••" button opens it.
    void openMenu(const StockJournalVoucherModel &voucher);

private:
    QPointer<StockJournalsController> m_controller;
    RecordGrid<StockJournalVoucherModel> *m_table;
    ListScreenBinding *m_list = nullptr;
};

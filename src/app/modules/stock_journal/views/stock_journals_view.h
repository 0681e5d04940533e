#pragma once

#include "app/data/models/stock_journal_voucher_model.h"
#include "app/helpers/voucher_list_screen.h"

#include <QPointer>

class StockJournalsController;

// "/stock-journal": behind the view permission, the grid on a large window and the
// switch-to-desktop page on a small one.
QWidget *stockJournalsPage(StockJournalsController *controller);

// A page of the location's journals with the pager, Refresh, the exports of the page, "New
// Voucher" and each row's menu: edit, delete and the delivery challan.
class StockJournalLargeScreenView : public VoucherListScreen<StockJournalVoucherModel>
{
    Q_OBJECT
public:
    explicit StockJournalLargeScreenView(StockJournalsController *controller,
                                         QWidget *parent = nullptr);

    // The row's menu, as the "•••" button opens it.
    void openMenu(const StockJournalVoucherModel &voucher);

private:
    QPointer<StockJournalsController> m_controller;
};

#pragma once

#include "app/data/models/voucher_model.h"
#include "app/widgets/list_screen.h"

class CardListBinding;
class CustomDialogue;
class QCheckBox;
class VoucherListController;

// A voucher list on a large window: the server's page in a grid with the amounts' sum, the
// column filters under the titles, each row's view, edit, print and delete, the pager under
// it; the title bar's refresh, "Filter", the ticks' box with "Batch Update", "PDF", "Excel" and
// the entry of a new voucher.
class VoucherListLargeView : public ScreenBase
{
    Q_OBJECT
public:
    explicit VoucherListLargeView(VoucherListController *controller, QWidget *parent = nullptr);

    RecordGrid<VoucherModel> *table() const { return m_table; }
    ListScreenBinding *list() const { return m_list; }
    QCheckBox *selectBox() const { return m_select; }
    QWidget *batchButton() const { return m_batch; }
    // "Batch Update": the panel of the ticked vouchers, or the warning that none is ticked.
    CustomDialogue *openBatchPanel();

private:
    QPointer<VoucherListController> m_controller;
    RecordGrid<VoucherModel> *m_table;
    ListScreenBinding *m_list;
    QCheckBox *m_select = nullptr;
    QWidget *m_batch = nullptr;
};

// The same list on a small window: a card a voucher over the pager.
class VoucherListMobileView : public ScreenBase
{
    Q_OBJECT
public:
    explicit VoucherListMobileView(VoucherListController *controller, QWidget *parent = nullptr);

    CardListBinding *cards() const { return m_cards; }

private:
    CardListBinding *m_cards;
};

// The route's page: the list's view rights ("Access Denied" without any), then the large or
// the small list.
QWidget *voucherListPage(VoucherListController *controller);

#pragma once

#include "app/data/models/purchase_model.h"
#include "app/widgets/list_screen.h"

class CardListBinding;
class PurchaseListController;
class CustomText;

// A list of purchase vouchers on a large window: the server's page in a grid with its footers of
// sums, the column filters under the titles and a menu per row, the pager under it; the title
// bar's refresh, "Filter", "PDF", "Excel" and the entry of a new voucher.
class PurchaseListLargeView : public ScreenBase
{
    Q_OBJECT
public:
    explicit PurchaseListLargeView(PurchaseListController *controller, QWidget *parent = nullptr);

    RecordGrid<PurchaseModel> *table() const { return m_table; }
    ListScreenBinding *list() const { return m_list; }
    // The row's menu of `purchase`, at the pointer.
    void openRowMenu(const PurchaseModel &purchase);

private:
    PurchaseListController *m_controller;
    RecordGrid<PurchaseModel> *m_table;
    ListScreenBinding *m_list;
};

// The same list on a small window: a card a voucher, the page's totals under them, the pager.
class PurchaseListMobileView : public ScreenBase
{
    Q_OBJECT
public:
    explicit PurchaseListMobileView(PurchaseListController *controller, QWidget *parent = nullptr);

    CardListBinding *cards() const { return m_cards; }
    // The totals' values as shown, in their order.
    QStringList totalsTexts() const;

private:
    void showTotals();

    PurchaseListController *m_controller;
    CardListBinding *m_cards;
    QList<CustomText *> m_totals;
};

// The route's page: the permission's test, then the large or the small list.
QWidget *purchaseListPage(PurchaseListController *controller, const QStringList &permissions);

#pragma once

#include "app/widgets/detail_page.h"

class PurchaseDetailController;
class QCheckBox;

// "/purchase-detail" ("/expense-purchase-detail"): the purchase or return the page was opened
// with. A large window shows its three panels of fields, the lines grid (batches as shaded
// sub-rows), the tax summary, the totals and payments tables and the payment lines, with the
// variations switch, refresh, "Add Payment", the exports and the "Action" menu in the title
// bar; a small one shows the fields as lines, the lines as cards or the grid, the totals and
// payment cards, its actions in a sheet. Its lines export under the voucher's title
// ("Purchase #PUR-0001").
class PurchaseDetailView : public DetailPage
{
    Q_OBJECT
public:
    // The page of the route's own controller, or of `shown` (the expense purchase's).
    explicit PurchaseDetailView(QWidget *parent = nullptr);
    explicit PurchaseDetailView(PurchaseDetailController *shown, QWidget *parent = nullptr);

    // The switch of the batch sub-rows; none on an expense purchase's page.
    QCheckBox *variationsSwitch() const { return m_switch; }

private:
    void buildLarge(DetailPage &page);
    void buildSmall(DetailPage &page);
    void addLines(DetailPage &page, int extra);

    PurchaseDetailController *m_controller;
    QCheckBox *m_switch = nullptr;
};

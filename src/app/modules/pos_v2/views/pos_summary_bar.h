#pragma once

#include "app/widgets/product_search_row.h"

#include <QPointer>

class PosV2Controller;

// The foot of the small screens' product pages, shown while the bill has lines: the quantity
// total and " Qty", the grand total and a forward arrow, both with two decimals; the whole bar
// is one tap target, back to the bill.
class PosSummaryBar : public SearchSummaryBar
{
    Q_OBJECT
public:
    explicit PosSummaryBar(PosV2Controller &controller, QWidget *parent = nullptr);

private:
    void showTotals();

    QPointer<PosV2Controller> m_controller;
};

#pragma once

#include "app/widgets/tap_area.h"

#include <QPointer>

class CustomText;
class PosV2Controller;

// The foot of the small screens' product pages, shown while the bill has lines: the quantity
// total and " Qty", the grand total and a forward arrow, both with two decimals; the whole bar
// is one tap target, back to the bill.
class PosSummaryBar : public TapArea
{
    Q_OBJECT
public:
    explicit PosSummaryBar(PosV2Controller &controller, QWidget *parent = nullptr);

    CustomText *quantityText() const { return m_quantity; }
    CustomText *totalText() const { return m_total; }

private:
    void showTotals();

    QPointer<PosV2Controller> m_controller;
    CustomText *m_quantity;
    CustomText *m_total;
};

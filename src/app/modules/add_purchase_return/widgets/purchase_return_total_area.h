#pragma once

#include <QWidget>

#include <functional>

class AddPurchaseReturnController;
class TotalsBar;

// The foot of the large layout, 70 pixels high: the purchase return's member of the totals bar
// family over the return's lines, its figures and its totals signal.
class AddPurchaseReturnBottomTotalArea : public QWidget
{
    Q_OBJECT
public:
    static constexpr int height = 70;

    AddPurchaseReturnBottomTotalArea(AddPurchaseReturnController &controller,
                                     std::function<void()> save, QWidget *parent = nullptr);

    TotalsBar *bar() const { return m_bar; }

private:
    TotalsBar *m_bar;
};

#pragma once

#include <QWidget>

#include <functional>

class AddPurchaseController;
class TotalsBar;

// The foot of the large layout, 70 pixels high: the purchase's member of the totals bar family,
// reading the purchase's lines, its figures and its totals signal.
class AddPurchaseBottomTotalArea : public QWidget
{
    Q_OBJECT
public:
    static constexpr int height = 70;

    AddPurchaseBottomTotalArea(AddPurchaseController &controller, std::function<void()> save,
                               QWidget *parent = nullptr);

    TotalsBar *bar() const { return m_bar; }

private:
    TotalsBar *m_bar;
};

#pragma once

#include <QWidget>

#include <functional>

class AddSalesReturnController;
class TotalsBar;

// The foot of the large layout, 70 pixels high: the sales return's member of the totals bar
// family, reading the return's lines, its bill discount and its totals signal.
class BottomTotalArea : public QWidget
{
    Q_OBJECT
public:
    static constexpr int height = 70;

    BottomTotalArea(AddSalesReturnController &controller, std::function<void()> save,
                    QWidget *parent = nullptr);

    TotalsBar *bar() const { return m_bar; }

private:
    TotalsBar *m_bar;
};

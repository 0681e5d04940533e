#pragma once

#include "app/data/models/sale_model.h"
#include "app/modules/pos_v2/views/layouts/widgets/bottom_total_area.h"
#include "app/modules/pos_v2/views/order_mode.h"

#include <QFrame>
#include <QPointer>

#include <functional>

class CustomText;
class PosLargeScreenFrame;
class CustomToggleButton;

class PosV2Controller;
class QAbstractButton;
class QStackedWidget;
class TileGrid;

// The bill column of the large screens of layouts 2 and 3. Its header: a back arrow (live while
// the order panel is open), "Invoice Items" or "Order Items", the reset button and the "Order
// Mode" switch. Below it the cart and the totals bar, or, in order mode once the cashier moved
// on with the totals bar's arrow, the order panel (order types, the order options, the four order
// buttons) over the same bar. The arrow moves an order-mode bill from the cart to the order
// panel and any other bill to the checkout.
class PosBillColumn : public QFrame
{
    Q_OBJECT
public:
    struct Options
    {
        // The tile of the cart line at an index, and the height of its row.
        std::function<QWidget *(const sale_model::ItemLine &line, qsizetype index)> tile;
        std::function<int(qsizetype index)> rowHeight;
        BottomTotalAea::Look bar = BottomTotalAea::Look::layout2;
    };

    PosBillColumn(PosV2Controller &controller, Options options, QWidget *parent = nullptr);

    TileGrid *cartList() const { return m_cart; }
    BottomTotalAea *totalsBar() const { return m_totals; }
    CustomText *title() const { return m_title; }
    QAbstractButton *backArrow() const { return m_back; }
    QAbstractButton *resetButton() const { return m_reset; }
    CustomToggleButton *orderModeSwitch() const { return m_orderMode; }
    // The order panel while it is shown, else null.
    OrderMode *orderPanel() const { return m_orderPanel; }
    bool showsOrderPanel() const;

private:
    void follow();
    void proceed();

    QPointer<PosV2Controller> m_controller;
    CustomText *m_title = nullptr;
    QAbstractButton *m_back = nullptr;
    QAbstractButton *m_reset = nullptr;
    CustomToggleButton *m_orderMode = nullptr;
    QStackedWidget *m_states = nullptr;
    QWidget *m_cartState = nullptr;
    TileGrid *m_cart = nullptr;
    QPointer<OrderMode> m_orderPanel;
    BottomTotalAea *m_totals = nullptr;
};

// The bill column of layout 2 or 3 in `frame`: that layout's cart tile for each line (its name, the
// sub-SKU or "N/A", the price and the quantity of its inputs, in layout 2 the variation's
// labels; plus and minus step the quantity, a tap opens the price dialog) over that layout's
// totals bar.
PosBillColumn *billColumnOfLayout(int layout, PosV2Controller &controller,
                                  PosLargeScreenFrame &frame);

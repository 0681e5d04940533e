#pragma once

#include "app/data/models/order_model.h"

#include <QList>
#include <QWidget>

class CustomDialogue;
class SaveButton;

// One order of a table: its number, KOT count and time, customer and staff member, total, and
// "Print" (the order's KOT) and "View" (the order on the POS screen).
class OrderSummaryCard : public QWidget
{
    Q_OBJECT
public:
    explicit OrderSummaryCard(const OrderModel &order, QWidget *parent = nullptr);

    // The texts as the card shows them.
    static QString kotsText(const OrderModel &order);
    static QString timeText(const OrderModel &order);
    static QString totalText(const OrderModel &order);

    SaveButton *printButton() const { return m_print; }
    SaveButton *viewButton() const { return m_view; }

private:
    SaveButton *m_print;
    SaveButton *m_view;
};

// The horizontal inset of the dialog: 20 on a small window, 50 on a medium one, else 400.
int orderDialogInset(bool isSmall, bool isMedium);

// The order summary of a table: a scrolling column of one card per order, in list order.
// Returns at once; "View" closes the dialog before it checks the right to open the order.
CustomDialogue *showDialogBox(const QList<OrderModel> &orders, bool isSmall, bool isMedium,
                              QWidget *context = nullptr);

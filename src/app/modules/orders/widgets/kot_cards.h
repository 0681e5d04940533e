#pragma once

#include "app/data/models/kot_model.h"

#include <QColor>
#include <QWidget>

class OrdersController;

// A kitchen ticket as the kitchen follows it: its table and type, its number and its order's,
// its time, who took and who serves the order, the items (a cancelled one in orange), and
// "Cancel" and "Food is ready", which are offered whatever the ticket's state. The header shows
// the state: orange when cancelled (cancellation wins), the primary colour when ready, the
// header tint otherwise.
class KotDetailsCard : public QWidget
{
    Q_OBJECT
public:
    KotDetailsCard(KotModel kot, OrdersController *controller, QWidget *parent = nullptr);

    // Tickets of one shape make cards of one height.
    static int shapeOf(const KotModel &kot);
    // The header's fill and text for the ticket's state, in the mode in effect.
    static QColor headerFill(const KotModel &kot);
    static QColor headerText(const KotModel &kot);
    // The middle header cell: "KOT-0001/ORD-A001", "N/A" for what is missing.
    static QString numbersText(const KotModel &kot);
};

class KotDetailsCardSmall : public QWidget
{
    Q_OBJECT
public:
    KotDetailsCardSmall(KotModel kot, OrdersController *controller, QWidget *parent = nullptr);
};

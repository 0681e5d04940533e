#pragma once

#include "app/widgets/detail_page.h"

#include <QPointer>

class QCheckBox;
class StockTransferOrderDetailsController;

// One stock transfer order: the header card, the lines with their variation rows, the totals
// and the exports (the rows as shown, under "STO #<number>"). Esc goes back, Alt+R loads the
// order again.
class STODetailsLargeScreenView : public DetailPage
{
    Q_OBJECT
public:
    explicit STODetailsLargeScreenView(QWidget *parent = nullptr);

    QCheckBox *variationSwitch() const { return m_switch; }

private:
    void build(DetailPage &page);

    QPointer<StockTransferOrderDetailsController> m_controller;
    QCheckBox *m_switch;
};

// The route's page: the order on a large window, the notice that it needs the desktop layout
// on a small one, where no order is asked for.
QWidget *stockTransferOrderDetailsPage();

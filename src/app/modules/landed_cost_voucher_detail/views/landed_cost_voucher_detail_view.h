#pragma once

#include "app/widgets/detail_page.h"

#include <QPointer>

class LandedCostVoucherDetailController;

// The landed cost voucher's page on a large window: its information, the purchases it was made
// over, their items with the charge per unit and the cost each lands at, the expenses spread over
// them, and the totals; Refresh and Edit in the title bar.
class LandedCostVoucherDetailLargeView : public DetailPage
{
    Q_OBJECT
public:
    explicit LandedCostVoucherDetailLargeView(QWidget *parent = nullptr);

private:
    void build(DetailPage &page);

    QPointer<LandedCostVoucherDetailController> m_controller;
};

// The route's page: the voucher on a large window, the switch-to-desktop page below 768 pixels,
// as the voucher's entry.
QWidget *landedCostVoucherDetailPage();

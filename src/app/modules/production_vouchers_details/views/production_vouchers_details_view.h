#pragma once

#include "app/widgets/detail_page.h"

#include <QPointer>

class ProductionVouchersDetailsController;

// "/production-vouchers-details": "Production Voucher" with its number, status, locations,
// days, figures, narration and the "B.O.M:" link, then the items produced and consumed: tables
// with their "Total" rows on a large window, blocks of lines with their totals on a small one.
class ProductionVouchersDetailsView : public DetailPage
{
    Q_OBJECT
public:
    explicit ProductionVouchersDetailsView(ProductionVouchersDetailsController *controller,
                                           QWidget *parent = nullptr);

private:
    void buildLarge(DetailPage &page);
    void buildSmall(DetailPage &page);

    QPointer<ProductionVouchersDetailsController> m_controller;
};

#pragma once

#include "app/widgets/detail_page.h"

#include <QPointer>

class BomDetailsController;

// "/bom-details": the bill's name over its output product, quantity, expenses per unit and
// total expenses, then its raw materials and by-products: tables with their "Total" rows on a
// large window, blocks of lines with "Total Qty:" on a small one.
class BomDetailsView : public DetailPage
{
    Q_OBJECT
public:
    explicit BomDetailsView(BomDetailsController *controller, QWidget *parent = nullptr);

private:
    void buildLarge(DetailPage &page);
    void buildSmall(DetailPage &page);

    QPointer<BomDetailsController> m_controller;
};

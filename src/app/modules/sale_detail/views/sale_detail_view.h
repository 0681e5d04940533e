#pragma once

#include "app/widgets/detail_page.h"

class SaleDetailController;

// "/sale-detail": the sale or return the page was opened with. A large window shows its three
// panels of fields, the lines grid with the exports, the tax summary, the totals and payments
// tables and the payments, with Share, Print, Add Payment and the "Action" menu in the title
// bar; a small one shows the fields as lines, the lines as cards or as the grid, the totals,
// payment cards and the tax summary, its actions in a sheet and Share, Print and Edit in the bar
// along its foot. Its lines export under the sale's title ("Sale #INV-12").
class SaleDetailView : public DetailPage
{
    Q_OBJECT
public:
    explicit SaleDetailView(QWidget *parent = nullptr);

private:
    void buildLarge(DetailPage &page);
    void buildSmall(DetailPage &page);

    SaleDetailController *m_controller;
};

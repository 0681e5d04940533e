#pragma once

#include "app/utils/export/export_engine.h"
#include "app/widgets/detail_page.h"
#include "app/widgets/grid/grid_export_action.h"

#include <QPointer>

#include <QCoroTask>

class CustomPopMenuButton;
class SaleDetailController;

// "/sale-detail": the sale or return the page was opened with. A large window shows its three
// panels of fields, the lines grid with the exports, the tax summary, the totals and payments
// tables and the payments, with Share, Print, Add Payment and the "Action" menu in the title
// bar; a small one shows the fields as lines, the lines as cards or as the grid, the totals,
// payment cards and the tax summary, its actions in a sheet and Share, Print and Edit in the bar
// along its foot.
class SaleDetailView : public DetailPage
{
    Q_OBJECT
public:
    explicit SaleDetailView(QWidget *parent = nullptr);

    // The "Action" menu's entries for the sale shown, in order.
    QStringList actionMenuTitles() const;
    // Writes the lines as the grid shows them under the sale's title ("Sale #INV-12"), without a
    // totals line; the written file, empty when nothing was written. `options` says where the
    // file goes and what opens it (the system's viewer unless told).
    QCoro::Task<QString> exportLines(grid_export::ExportFormat format,
                                     grid::GridExportOptions options = {});

private:
    void build(DetailPage &page, bool small);
    void buildLarge(DetailPage &page);
    void buildSmall(DetailPage &page);
    void showState();
    void updateFrame();

    SaleDetailController *m_controller;
    QPointer<CustomPopMenuButton> m_menu;
};

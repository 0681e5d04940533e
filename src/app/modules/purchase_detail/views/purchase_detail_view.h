#pragma once

#include "app/utils/export/export_engine.h"
#include "app/widgets/buttons/popmenu_button.h"
#include "app/widgets/detail_page.h"
#include "app/widgets/grid/grid_export_action.h"

#include <QPointer>

#include <QCoroTask>

class PurchaseDetailController;
class QCheckBox;

// "/purchase-detail" ("/expense-purchase-detail"): the purchase or return the page was opened
// with. A large window shows its
// three panels of fields, the lines grid (batches as shaded sub-rows), the tax summary, the
// totals and payments tables and the payment lines, with the variations switch, refresh, "Add
// Payment", the exports and the "Action" menu in the title bar; a small one shows the fields as
// lines, the lines as cards or the grid, the totals and payment cards, its actions in a sheet.
class PurchaseDetailView : public DetailPage
{
    Q_OBJECT
public:
    // The page of the route's own controller, or of `shown` (the expense purchase's).
    explicit PurchaseDetailView(QWidget *parent = nullptr);
    explicit PurchaseDetailView(PurchaseDetailController *shown, QWidget *parent = nullptr);

    // The "Action" menu's entries for the voucher shown, in order.
    QStringList actionMenuTitles() const;
    CustomPopMenuButton *actionMenu() const { return m_menu; }
    QCheckBox *variationsSwitch() const { return m_switch; }
    // The lines as the grid shows them under the voucher's title ("Purchase #PUR-0001"),
    // without a totals line; the written file, empty when nothing was written.
    QCoro::Task<QString> exportLines(grid_export::ExportFormat format,
                                     grid::GridExportOptions options = {});

private:
    void buildLarge(DetailPage &page);
    void buildSmall(DetailPage &page);
    QWidget *linesGrid(int extra);
    void showState();
    void updateFrame();
    QList<std::function<void()>> menuActions();

    PurchaseDetailController *m_controller;
    QPointer<CustomPopMenuButton> m_menu;
    QCheckBox *m_switch = nullptr;
};

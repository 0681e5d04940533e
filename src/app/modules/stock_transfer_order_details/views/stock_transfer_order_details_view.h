#pragma once

#include "app/widgets/detail_page.h"
#include "app/widgets/grid/grid_export_action.h"

#include <QPointer>

#include <QCoroTask>

class QCheckBox;
class StockTransferOrderDetailsController;

// One stock transfer order: the header card, the lines with their variation rows, the totals
// and the exports. Esc goes back, Alt+R loads the order again.
class STODetailsLargeScreenView : public DetailPage
{
    Q_OBJECT
public:
    explicit STODetailsLargeScreenView(QWidget *parent = nullptr);

    QCheckBox *variationSwitch() const { return m_switch; }
    // Writes the lines as they are shown (variation rows included while they are on); the
    // written file's path, empty when nothing was written.
    QCoro::Task<QString> exportLines(grid_export::ExportFormat format,
                                     grid::GridExportOptions options = {});

private:
    void build(DetailPage &page);
    void showState();

    QPointer<StockTransferOrderDetailsController> m_controller;
    QCheckBox *m_switch;
};

// The route's page: the order on a large window, the notice that it needs the desktop layout
// on a small one, where no order is asked for.
QWidget *stockTransferOrderDetailsPage();

#pragma once

#include "app/data/models/sale_model.h"
#include "app/widgets/grid/export_helper.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

#include <QByteArray>
#include <QPointer>
#include <QScrollArea>

#include <QCoroTask>

#include <functional>

class CustomDialogue;
class DsrController;
class IconButtonV2;

// "/dsr": the daily sales report. A large window shows the bill-wise grid first, then the
// totals, the returns, the final figure and, side by side, the money per payment account and
// the quantities per product; a small one shows the figures first and the grid last. Filter,
// the 80 mm print, the A4 print and the exports are in the title bar (on a small window refresh
// and filter, the rest in its sheet).
class DsrView : public ScreenBase
{
    Q_OBJECT
public:
    explicit DsrView(QWidget *parent = nullptr);

    // Where the exports go and what opens them (tests point them elsewhere).
    grid::ExportHelper exportHelper;
    // What receives the 80 mm outputs; empty: the print controller's report printers.
    std::function<void(QByteArray escPos, QByteArray pdf)> sendToPrinters;

    RecordGrid<SaleModel> *table() const { return m_grid; }
    CustomDialogue *openFilterMenuHandler();
    QWidget *printPdfHandler();
    QCoro::Task<> print80mm();
    QCoro::Task<QString> exportToCsv();
    QCoro::Task<QString> exportToPdf();

    // The floating button at the bottom right: an up arrow once the page is scrolled half-way
    // or further, a down arrow before.
    IconButtonV2 *scrollButton() const;
    QScrollArea *page() const { return m_page; }
    void scrollButtonTapped();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showReport();
    void followScrolling();
    void placeScrollButton();

    QPointer<RecordGrid<SaleModel>> m_grid;
    QPointer<QScrollArea> m_page;
    IconButtonV2 *m_toTop = nullptr;
    IconButtonV2 *m_toEnd = nullptr;
};

#pragma once

#include "app/data/models/sale_model.h"
#include "app/modules/sales_report/controllers/sales_report_controller.h"
#include "app/modules/sales_report/document_report/document_report_view.h"
#include "app/widgets/grid/record_grid.h"

class CustomToggleButtonV2;

// The sales report on a large window: "Show Profit" before "Filter", "PDF" and Excel in the
// title bar, the tabs over their views. The grids are made again with each load, as their
// columns follow the accounts paid into and the profit shown.
class SalesReportView : public DocumentReportView
{
    Q_OBJECT
public:
    explicit SalesReportView(bool small, QWidget *parent = nullptr);

    RecordGrid<SaleModel> *vouchers() const { return m_vouchers; }
    RecordGrid<sales_report::ItemRow> *items() const { return m_items; }
    CustomToggleButtonV2 *profitSwitch() const { return m_profit; }

    CustomDialogue *openFilterMenuHandler() override;
    QWidget *printPdfHandler() override;

private:
    void makeGrids();

    RecordGrid<SaleModel> *m_vouchers = nullptr;
    RecordGrid<sales_report::ItemRow> *m_items = nullptr;
    CustomToggleButtonV2 *m_profit = nullptr;
};

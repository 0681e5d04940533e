#pragma once

#include "app/data/models/purchase_model.h"
#include "app/modules/purchase_report/controllers/purchase_report_controller.h"
#include "app/modules/sales_report/document_report/document_report_view.h"
#include "app/widgets/grid/record_grid.h"

// The purchase report on a large window: "Filter", "PDF" and Excel in the title bar, the tabs
// over their views.
class PurchaseReportView : public DocumentReportView
{
    Q_OBJECT
public:
    explicit PurchaseReportView(bool small, QWidget *parent = nullptr);

    RecordGrid<PurchaseModel> *vouchers() const { return m_vouchers; }
    RecordGrid<purchase_report::ItemRow> *items() const { return m_items; }

    CustomDialogue *openFilterMenuHandler() override;
    QWidget *printPdfHandler() override;

private:
    RecordGrid<PurchaseModel> *m_vouchers = nullptr;
    RecordGrid<purchase_report::ItemRow> *m_items = nullptr;
};

#pragma once

#include "app/modules/sales_report/document_report/document_report_summary.h"

class PurchaseReportController;

namespace purchase_report {

// The purchase report's "Summary" tab, laid out again after each load.
class SummaryView : public document_report::SummaryHost
{
    Q_OBJECT
public:
    explicit SummaryView(PurchaseReportController *controller, QWidget *parent = nullptr);

    static document_report::SummaryFigures figuresOf(const PurchaseReportController &controller);
    static const document_report::SummaryTexts texts;
};

} // namespace purchase_report

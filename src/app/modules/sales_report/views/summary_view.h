#pragma once

#include "app/modules/sales_report/document_report/document_report_summary.h"

class SalesReportController;

namespace sales_report {

// The sales report's "Summary" tab, laid out again after each load.
class SummaryView : public document_report::SummaryHost
{
    Q_OBJECT
public:
    explicit SummaryView(SalesReportController *controller, QWidget *parent = nullptr);

    static document_report::SummaryFigures figuresOf(const SalesReportController &controller);
    static const document_report::SummaryTexts texts;
};

} // namespace sales_report

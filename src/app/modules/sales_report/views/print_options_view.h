#pragma once

#include "app/modules/sales_report/document_report/document_report_print_options.h"

class SalesReportController;

namespace sales_report {

// The sales report's "Print Options": "Print" copies the report as it stands and shows its A4
// document in the preview titled "Sales Report".
class PrintOptionsView : public document_report::PrintOptionsPanel
{
    Q_OBJECT
public:
    explicit PrintOptionsView(SalesReportController *controller, QWidget *parent = nullptr);

    static const document_report::PrintTexts texts;
    static document_report::PrintSnapshot snapshotOf(const SalesReportController &controller);
};

} // namespace sales_report

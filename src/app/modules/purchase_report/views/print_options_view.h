#pragma once

#include "app/modules/sales_report/document_report/document_report_print_options.h"

class PurchaseReportController;

namespace purchase_report {

// The purchase report's "Print Options": "Print" copies the report as it stands and shows its A4
// document in the preview titled "Purchase Report".
class PrintOptionsView : public document_report::PrintOptionsPanel
{
    Q_OBJECT
public:
    explicit PrintOptionsView(PurchaseReportController *controller, QWidget *parent = nullptr);

    static const document_report::PrintTexts texts;
    static document_report::PrintSnapshot snapshotOf(const PurchaseReportController &controller);
};

} // namespace purchase_report

#pragma once

#include "app/modules/sales_report/document_report/document_report_print_options.h"

#include <QPointer>

#include <QCoroTask>

#include <functional>

class DsrController;

// The A4 print's options of the daily sales report in the reports' side panel: the sales
// table's columns, the tables, the font size. "Print" shows the document in the preview.
class PrintOptionsView : public document_report::PrintOptionsPanel
{
    Q_OBJECT
public:
    explicit PrintOptionsView(DsrController *controller, QWidget *parent = nullptr);

    // Where the finished document goes; empty: the preview titled "Sales Report".
    static std::function<void(const QByteArray &pdf)> &previewHook();

private:
    static QCoro::Task<> produce(QPointer<DsrController> controller);
};

#pragma once

#include "platform/printing/print_result.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <QCoroTask>

// Printing a finished PDF on a printer installed in the operating system (CUPS on Linux), by
// the printer's name, with the printer's own settings and the job title the print queue shows.
//
// The document keeps its own layout: each page is printed at its natural size from the top-left
// corner of the paper, made smaller only when it would not fit the paper.
class SystemPrinterService
{
public:
    static QStringList printerNames();

    // Pages are rasterised at up to 300 dpi, which takes a second or more for a long report, so
    // the job is drawn and handed to the print system on a worker thread of its own while the
    // caller's thread goes on; jobs run one after the other, in the order they were sent. The
    // awaiting coroutine resumes on its own thread once the print system took the job (success)
    // or refused it.
    QCoro::Task<PrintResult> printPdf(QByteArray pdf, QString printerName, QString jobName,
                                      QPageSize paper = QPageSize(QPageSize::A4)) const;
};

#pragma once

#include "platform/printing/print_result.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <QStringList>

// Printing a finished PDF on a printer installed in the operating system (CUPS on Linux), by
// the printer's name, with the printer's own settings and the job title the print queue shows.
//
// The document keeps its own layout: each page is printed at its natural size from the top-left
// corner of the paper, made smaller only when it would not fit the paper.
class SystemPrinterService
{
public:
    static QStringList printerNames();

    // Runs on the calling (user-interface) thread: pages are rasterised at up to 300 dpi and
    // handed to the print system, which takes the job when this returns success.
    PrintResult printPdf(const QByteArray &pdf, const QString &printerName, const QString &jobName,
                         const QPageSize &paper = QPageSize(QPageSize::A4)) const;
};

#include "platform/printing/system_printer_service.h"

#include "platform/printing/pdf_print_library.h"

QStringList SystemPrinterService::printerNames()
{
    const pdfprint::Library *library = pdfprint::library();
    return library ? library->printerNames() : QStringList();
}

PrintResult SystemPrinterService::printPdf(const QByteArray &pdf, const QString &printerName,
                                           const QString &jobName, const QPageSize &paper) const
{
    const pdfprint::Library *library = pdfprint::library();
    if (!library)
        return PrintResult::failure(pdfprint::missingMessage());
    if (std::optional<QString> error = library->printPdf(pdf, printerName, jobName, paper))
        return PrintResult::failure(std::move(*error));
    return PrintResult::success();
}

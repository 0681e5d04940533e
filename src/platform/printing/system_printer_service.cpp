#include "platform/printing/system_printer_service.h"

#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int maxRasterDpi = 300;

} // namespace

QStringList SystemPrinterService::printerNames()
{
    return QPrinterInfo::availablePrinterNames();
}

PrintResult SystemPrinterService::printPdf(const QByteArray &pdf, const QString &printerName,
                                           const QString &jobName, const QPageSize &paper) const
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (printerName.isEmpty() || info.isNull())
        return PrintResult::failure(u"No printer named \"%1\" is installed"_s.arg(printerName));
    // The print system queues jobs for a stopped printer without a word (and stops a printer
    // whose device failed), so the job would look printed while nothing comes out.
    if (info.state() == QPrinter::Error)
        return PrintResult::failure(u"The printer \"%1\" is stopped"_s.arg(printerName));

    // QtPdf reads a file synchronously; from a device it would load on later event-loop turns.
    QTemporaryFile file;
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush())
        return PrintResult::failure(
            u"Cannot keep the document for printing: %1"_s.arg(file.errorString()));
    QPdfDocument document;
    if (document.load(file.fileName()) != QPdfDocument::Error::None)
        return PrintResult::failure(u"The document to print is not a readable PDF"_s);
    if (document.pageCount() < 1)
        return PrintResult::failure(u"The document to print has no pages"_s);

    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(jobName);
    printer.setFullPage(true);
    if (paper.isValid())
        printer.setPageSize(paper);

    QPainter painter;
    if (!painter.begin(&printer))
        return PrintResult::failure(u"Cannot start a print job on \"%1\""_s.arg(printerName));
    const int dpi = std::min(printer.resolution(), maxRasterDpi);
    const QRectF paperRect = printer.paperRect(QPrinter::DevicePixel);
    const double devicePerPoint = printer.resolution() / 72.0;
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0 && !printer.newPage()) {
            painter.end();
            return PrintResult::failure(
                u"The printer \"%1\" refused page %2"_s.arg(printerName).arg(page + 1));
        }
        const QSizeF points = document.pagePointSize(page);
        QSizeF natural = points * devicePerPoint;
        if (natural.width() > paperRect.width() || natural.height() > paperRect.height())
            natural.scale(paperRect.size(), Qt::KeepAspectRatio);
        const QSize pixels = (points * (dpi / 72.0)).toSize().expandedTo(QSize(1, 1));
        const QImage image = document.render(page, pixels);
        if (image.isNull()) {
            painter.end();
            return PrintResult::failure(u"Page %1 of the document cannot be drawn"_s.arg(page + 1));
        }
        painter.drawImage(QRectF(QPointF(0, 0), natural), image);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return PrintResult::failure(u"The printer \"%1\" did not take the job"_s.arg(printerName));
    return PrintResult::success();
}

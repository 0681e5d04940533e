#include "export_engine.h"

#include "csv_export.h"
#include "export_file.h"
#include "xlsx_export.h"

#include "app/utils/background_process_handler.h"

using namespace Qt::StringLiterals;

namespace grid_export {

namespace {

QString writeReport(ReportExport job)
{
    if (job.pdf.title.isEmpty())
        job.pdf.title = job.title;
    const QByteArray bytes = exportBytes(job.table, job.format, job.pdf);
    return writeExportFile(
        job.folder, reportFileName(job.businessName, job.title, fileExtension(job.format)), bytes);
}

} // namespace

QString fileExtension(ExportFormat format)
{
    switch (format) {
    case ExportFormat::xlsx: return u"xlsx"_s;
    case ExportFormat::csv: return u"csv"_s;
    case ExportFormat::pdf: return u"pdf"_s;
    }
    return {};
}

QByteArray exportBytes(const ExportTable &table, ExportFormat format, const GridPdfOptions &pdf)
{
    switch (format) {
    case ExportFormat::xlsx: return writeXlsx(table);
    case ExportFormat::csv: return writeCsvUtf8(table);
    case ExportFormat::pdf: {
        QByteArray bytes = gridPdf(table, pdf).write();
        if (bytes.isEmpty())
            throw ExportError(u"Could not write the PDF report."_s);
        return bytes;
    }
    }
    throw ExportError(u"Unknown export format."_s);
}

QCoro::Task<QString> exportReport(ReportExport job)
{
    co_return co_await BackgroundProcessHandler::run(&writeReport, std::move(job));
}

} // namespace grid_export

#pragma once

#include "export_table.h"
#include "pdf_export.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

namespace grid_export {

enum class ExportFormat { xlsx, csv, pdf };

// "xlsx", "csv" or "pdf".
QString fileExtension(ExportFormat format);

// The file's bytes in the given format; `pdf` is read for the PDF report only. Throws
// ExportError.
QByteArray exportBytes(const ExportTable &table, ExportFormat format, const GridPdfOptions &pdf);

// One export of a grid's view into a folder (the temporary folder, for a file opened or shared
// next), under "<business>-Reports-<title>.<extension>".
struct ReportExport
{
    ExportTable table;
    ExportFormat format = ExportFormat::xlsx;
    GridPdfOptions pdf; // its title defaults to `title`
    QString folder;
    QString businessName;
    QString title;
};

// Makes the bytes and writes the file on a worker thread, away from the UI; the job is moved
// there and nothing else is shared. Returns the written file's path; an ExportError fails the
// await, leaving no file behind.
QCoro::Task<QString> exportReport(ReportExport job);

} // namespace grid_export

#pragma once

#include "export_table.h"

#include "app/utils/pdf/pdf_document.h"

#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QString>

namespace grid_export {

struct GridPdfOptions
{
    QString title; // centred above the table on every page
    bool landscape = false;
    QString fontFamily; // a family added through pdf::Fonts; empty: the writer's default
    double fontSize = 8;
    // Relative width of each column in table order; a missing entry counts as a share of 1.
    std::vector<double> columnWidths;
    // The time printed in the page footers; invalid: the time the document is built.
    QDateTime printedAt;
};

// An A4 report of a table with 20-point margins: the title on every page, one table whose
// header row starts every page it reaches, the totals lines under the last row, and
// "Page No: N of M" with the print time in every page footer.
pdf::Document gridPdf(const ExportTable &table, const GridPdfOptions &options);

// Builds and writes the report on a worker thread; the table and options are moved there and
// nothing else is shared. Fonts must have been added through pdf::Fonts first.
QFuture<QByteArray> writeGridPdfInBackground(ExportTable table, GridPdfOptions options);

} // namespace grid_export

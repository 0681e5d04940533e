#pragma once

#include "app/utils/export/export_engine.h"
#include "app/widgets/grid/data_grid.h"

#include <QStringList>

#include <QCoroTask>

#include <functional>

namespace grid {

struct GridExportOptions
{
    QString title; // the file's name after "<business>-Reports-", and the PDF's heading
    // Spreadsheet only: the fields summed in a "Total:" line under the rows; none, no line.
    QStringList totalFields = {};
    QString businessName = {}; // empty: "Orvane"
    QString folder = {};       // empty: the temporary folder
    // What is done with the written file; empty: it is opened with the system's default
    // application.
    std::function<void(const QString &path)> open = {};
};

// Exports what the grid shows now (its shown columns and the page on screen, after the column
// filters) through the export writers, on a worker: `xlsx` a workbook, `pdf` the grid's PDF
// report under the title. The written file is then opened. A failure is shown as an error toast
// (the spreadsheet's with the failure's text, the PDF's with the PDF report's standard text)
// and gives an empty path; nothing is left half written.
QCoro::Task<QString> exportGrid(GridState state, grid_export::ExportFormat format,
                                GridExportOptions options);

// The error toast of a failed PDF report.
inline constexpr QStringView pdfExportFailedText =
    u"Oops!, Please try changing  No. of rows per page or of columns.";

} // namespace grid

#pragma once

#include "app/utils/export/export_engine.h"
#include "app/widgets/grid/data_grid.h"

#include <QStringList>

#include <QCoroTask>

#include <functional>

class PdfExportView;

namespace grid {

struct GridExportOptions
{
    QString title; // the file's name after "<business>-Reports-", and the PDF's heading
    // Spreadsheet only: the fields summed in a "Total:" line under the rows; none, no line.
    // A summed column holding a text in a row with an "id" fails the export.
    QStringList totalFields = {};
    QString businessName = {}; // empty: the session's business, "Orvane" without a name
    QString folder = {};       // empty: the temporary folder
    // What is done with the written file; empty: it is opened with the system's default
    // application.
    std::function<void(const QString &path)> open = {};
    // Every row the filters keep, over all pages, instead of the page on screen (a list paged
    // here, whose export is of the list rather than of one page).
    bool everyFilteredRow = false;
    // PDF only: called with the options panel once it is shown.
    std::function<void(PdfExportView *)> onPanelShown = {};
};

// The one export action of a grid screen, through ExportHelper: `xlsx` the workbook of what the
// grid shows with the totals line of `totalFields`, `pdf` the letterhead report after the
// options panel, `csv` the CSV text. The written file is then opened. A failure is shown as an
// error toast (the spreadsheet's and the CSV's with the failure's text, the PDF's with the PDF
// report's standard text) and gives an empty path, as does a panel closed without Confirm;
// nothing is left half written.
QCoro::Task<QString> exportGrid(GridState state, grid_export::ExportFormat format,
                                GridExportOptions options);

// The error toast of a failed PDF report.
inline constexpr QStringView pdfExportFailedText =
    u"Oops!, Please try changing  No. of rows per page or of columns.";

} // namespace grid

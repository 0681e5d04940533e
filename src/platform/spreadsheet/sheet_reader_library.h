#pragma once

#include "platform/spreadsheet/spreadsheet.h"

#include <QString>

// The spreadsheet readers, built apart as the module "orvane_sheet_reader"
// (src/platform/spreadsheet/reader_module) and opened the first time a file is imported. Two
// reasons: QuaZip, freexl and the compat library under them are not mapped at start-up, and
// QuaZip's zip code exports the same names (zipOpen, unzOpen, ...) as the minizip under
// libxlsxwriter; each module keeps its libraries to itself, so the xlsx writer and the xlsx
// reader no longer call into each other's zip code in one program. The module and the program
// share nothing but this plain table, the cell types and one entry function.
namespace spreadsheet::reader {

struct Library
{
    // readSpreadsheetFile: the file read whole, its format told by its bytes. Safe from any
    // thread.
    ReadResult (*readFile)(const QString &path, const ReadLimits &limits);
    // readSpreadsheetFileRows: the same, each row handed over as it is read and none kept.
    ReadResult (*readFileRows)(const QString &path, const RowHandler &onRow,
                               const ReadLimits &limits);
};

// The module's one exported function, `extern "C" const Library *orvaneSheetReaderLibrary()`.
inline constexpr char entryPoint[] = "orvaneSheetReaderLibrary";

} // namespace spreadsheet::reader

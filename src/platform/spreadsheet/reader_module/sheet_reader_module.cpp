// The spreadsheet readers behind the plain table of sheet_reader_library.h. Loaded the first
// time a file is imported; the xls reader's own process is the program started again, which
// loads this module before its main to become the reader (see import_excel/sheet_reading.cpp).
#include "platform/spreadsheet/sheet_reader_library.h"
#include "platform/spreadsheet/spreadsheet_reader.h"

namespace {

spreadsheet::ReadResult readFile(const QString &path, const spreadsheet::ReadLimits &limits)
{
    return spreadsheet::readSpreadsheetFile(path, limits);
}

spreadsheet::ReadResult readFileRows(const QString &path, const spreadsheet::RowHandler &onRow,
                                     const spreadsheet::ReadLimits &limits)
{
    return spreadsheet::readSpreadsheetFileRows(path, onRow, limits);
}

constexpr spreadsheet::reader::Library functions{&readFile, &readFileRows};

} // namespace

extern "C" __attribute__((visibility("default"))) const spreadsheet::reader::Library *
orvaneSheetReaderLibrary()
{
    return &functions;
}

#pragma once

// The types and limits of libxlsxwriter; its functions are reached only through Library, so
// the program does not link the library (nor the minizip and libcrypto under it) at start-up.
#include <xlsxwriter.h>

namespace grid_export::xlsx {

// The libxlsxwriter functions the xlsx export calls, as the module `orvane_xlsx` hands them out.
struct Library
{
    decltype(&::workbook_new_opt) workbookNew;
    decltype(&::workbook_add_worksheet) addWorksheet;
    decltype(&::workbook_add_format) addFormat;
    decltype(&::format_set_num_format) setNumberFormat;
    decltype(&::worksheet_write_string) writeString;
    decltype(&::worksheet_write_number) writeNumber;
    decltype(&::worksheet_write_datetime) writeDatetime;
    decltype(&::workbook_close) workbookClose;
    decltype(&::lxw_strerror) errorText;
    // The statements' workbooks: bold heads and totals, framed cells, fitted columns.
    decltype(&::format_set_bold) setBold;
    decltype(&::format_set_border) setBorder;
    decltype(&::worksheet_set_column) setColumn;
};

// The module's one exported function, `extern "C" const Library *orvaneXlsxLibrary()`.
inline constexpr char entryPoint[] = "orvaneXlsxLibrary";

// The writer's functions, from the module opened on the first call. Null when the module is
// missing, which is logged once: spreadsheets then cannot be written.
const Library *library();

} // namespace grid_export::xlsx

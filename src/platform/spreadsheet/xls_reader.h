#pragma once

#include "platform/spreadsheet/spreadsheet.h"

#include <QByteArray>

namespace spreadsheet {

// Reads a legacy Excel 97-2003 workbook (BIFF8 xls) from its bytes. The cached results of
// formulas are read; their formula texts are not (the xls engine does not give them).
ReadResult readXls(const QByteArray &bytes, const ReadLimits &limits = {});

// Reads like readXls, but hands each row to onRow as soon as it is read (see RowHandler).
ReadResult readXlsRows(const QByteArray &bytes, const RowHandler &onRow,
                       const ReadLimits &limits = {});

// freexl runs in a process of its own: this program started again with this variable set, which
// turns it into the reader before its main runs. A program that reaches the reader only through
// the module orvane_sheet_reader loads that module then (import_excel/sheet_reading.cpp).
inline constexpr char xlsReaderChildVariable[] = "ORVANE_XLS_READER_CHILD";

} // namespace spreadsheet

#pragma once

#include "platform/spreadsheet/spreadsheet.h"

#include <QByteArray>

namespace spreadsheet {

// Reads a legacy Excel 97-2003 workbook (BIFF8 xls) from its bytes. The cached results of
// formulas are read; their formula texts are not (the xls engine does not give them).
ReadResult readXls(const QByteArray &bytes, const ReadLimits &limits = {});

} // namespace spreadsheet

#pragma once

#include "platform/spreadsheet/spreadsheet.h"

#include <QByteArray>

namespace spreadsheet {

// Reads an Office Open XML workbook (xlsx, xlsm; transitional or strict) from its bytes.
ReadResult readXlsx(const QByteArray &bytes, const ReadLimits &limits = {});

} // namespace spreadsheet

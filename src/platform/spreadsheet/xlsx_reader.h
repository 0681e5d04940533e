#pragma once

#include "platform/spreadsheet/spreadsheet.h"

#include <QByteArray>

namespace spreadsheet {

// Reads an Office Open XML workbook (xlsx, xlsm; transitional or strict) from its bytes.
ReadResult readXlsx(const QByteArray &bytes, const ReadLimits &limits = {});

// Reads like readXlsx, but hands each row to onRow as soon as it is read instead of keeping
// it, so that a large sheet never sits in memory whole. Rows arrive in the order the file
// stores them (top to bottom, as every writer stores them). Merged blocks are not applied to
// the rows. The result's sheets carry their names, merged blocks and row and column counts,
// and no cells. When onRow stops the read, the result is a failure; rows handed over before a
// failure may be part of a file that turns out damaged further on, so a caller keeps nothing
// of a failed read.
ReadResult readXlsxRows(const QByteArray &bytes, const RowHandler &onRow,
                        const ReadLimits &limits = {});

} // namespace spreadsheet

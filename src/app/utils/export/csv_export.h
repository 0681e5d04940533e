#pragma once

#include "export_table.h"

#include <QByteArray>
#include <QString>

namespace grid_export {

// RFC 4180 text of a table: the header line, then one line per row (the totals lines are left
// out: a CSV file is data for another program). Every field is enclosed in double quotes with
// inner quotes doubled, fields are separated by ",", lines by CR LF with none after the last.
// An absent cell is an empty field. A text (a header or a text cell) that a spreadsheet program
// would run as a formula, one starting with "=", "+", "-", "@", a tab or a carriage return, is
// written after an apostrophe ("=1+1" as "'=1+1"); numbers and dates are written as the grid
// shows them, "-1,250.50" included.
QString writeCsv(const ExportTable &table);
// The same as UTF-8 bytes (no byte order mark).
QByteArray writeCsvUtf8(const ExportTable &table);

} // namespace grid_export

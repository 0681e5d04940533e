#pragma once

#include "platform/spreadsheet/spreadsheet.h"

#include <QByteArray>
#include <QString>

namespace spreadsheet {

// Reads comma-separated values (RFC 4180) into one sheet of the given name. Every non-empty
// field is a Text cell: csv carries no types, and a code such as "00123" must not turn into a
// number. Lines may end in CR LF, LF or CR; a quoted field may hold commas, doubled quotes and
// line breaks. The text is UTF-8 (a byte-order mark is dropped); a file that is not valid
// UTF-8 is read as Windows-1252, which is what spreadsheet programs here save by default. A file
// that is not text (a NUL byte, or control characters in more than one character of ten) is
// refused. The cells' texts are parts of one block, the file's decoded text: a text kept from the
// sheet keeps that block (twice the file's size, at most) until the last such text goes.
ReadResult readCsv(const QByteArray &bytes, const QString &sheetName,
                   const ReadLimits &limits = {});

// Reads like readCsv, but hands each line's cells to onRow as soon as the line is read instead of
// keeping them (see RowHandler). The texts of a row share a block of the row's own.
ReadResult readCsvRows(const QByteArray &bytes, const QString &sheetName, const RowHandler &onRow,
                       const ReadLimits &limits = {});

} // namespace spreadsheet

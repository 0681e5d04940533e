#pragma once

#include "export_table.h"

#include <QByteArray>

namespace grid_export {

// An xlsx workbook of a table, as the bytes of the file. One default worksheet: row 1 holds the
// column headers, rows 2 to n + 1 the n data rows in order, rows n + 2 to n + 6 stay empty and
// the totals lines start at row n + 7 (so "Total:" in the first cell of the first totals line
// lands at row n + 7, column 1). Texts are text cells, numbers number cells, dates date cells;
// an absent cell and an empty text leave the cell empty. A spreadsheet program shows each number
// and date as the grid does (xlsxNumberFormat, xlsxDateFormat), and each text as it was
// (xlsxText). Throws ExportError when the table does not fit a worksheet or the file cannot be
// made.
QByteArray writeXlsx(const ExportTable &table);

// The spreadsheet number format under which a program shows `value` as the grid shows it in a
// column of that grid number pattern (numberText); empty: the spreadsheet's general format.
// Each value gets the decimals the grid shows for it, all fixed: a spreadsheet format cannot drop
// its point when optional decimals are all zero ("#,###.##" shows 10 as "10." and 0 as "."), and
// several readers cannot show optional decimals after grouping at all ("#,##0.##": 10 gives
// "#,##0", 10.5 "#,##0.0"). A negative value the grid rounds to zero gets a negative section
// without the minus sign.
QString xlsxNumberFormat(double value, QStringView pattern);

// The spreadsheet date format of a grid date pattern ("dd-MM-yyyy hh:mm a" gives
// "dd-mm-yyyy hh:mm AM/PM"); one format serves every date of a column, midnight or not.
QString xlsxDateFormat(QStringView pattern);

// A text as the file must hold it to be read back as written: the characters XML 1.0 forbids
// and no spreadsheet escape can carry (U+FFFE, U+FFFF, a lone surrogate) become U+FFFD, and a
// text that looks like the format's own character escape ("_x0041_") has its underscore escaped
// ("_x005F_x0041_"). Control characters are escaped by the writer itself.
QString xlsxText(const QString &text);

// Sheet rows between the last data row and the first totals line.
inline constexpr int xlsxGapRows = 5;

} // namespace grid_export

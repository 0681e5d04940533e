#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// The parts of a legacy xls file that the xls engine does not give: reading the workbook stream
// out of its compound-document container, and the truth and error values of its cells. Every
// offset, sector number and chain length is checked against the file; damaged input gives
// nothing, never a read outside it.
namespace spreadsheet::compoundfile {

// The "Workbook" (BIFF8) or "Book" (BIFF5) stream, wherever the container keeps it.
std::optional<QByteArray> workbookStream(const QByteArray &file);

// A container holding only the given workbook stream, laid out in regular sectors (padded to
// the 4096-byte minimum for them).
QByteArray containerFor(const QByteArray &workbookStream);

// The stream with every text cell of no characters (a LABEL record) made an empty cell (a
// BLANK record) of the same length. freexl stops at such a cell, which SheetJS writes for an
// empty text, and then finds no sheets at all; the lengths stay, so every offset the stream
// holds still points where it did.
QByteArray withEmptyTextsBlank(QByteArray workbookStream);

struct BoolErr
{
    bool isError = false;
    int value = 0; // 1 or 0 for a truth value, the error code for an error
};

inline quint32 cellKey(int row, int column)
{
    return quint32(row) << 8 | quint32(column & 0xFF);
}

// The cells holding truth values and errors (constants and cached formula results), by sheet
// name and then by cellKey().
QHash<QString, QHash<quint32, BoolErr>> boolErrCells(const QByteArray &workbookStream);

// The text Excel shows for an error code ("#DIV/0!" for 0x07).
QString errorText(int code);

} // namespace spreadsheet::compoundfile

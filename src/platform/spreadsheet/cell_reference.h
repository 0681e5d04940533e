#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace spreadsheet {

struct CellPosition
{
    int row = 0;
    int column = 0;

    friend bool operator==(const CellPosition &, const CellPosition &) = default;
};

// Column letters of a 0-based column: 0 -> "A", 27 -> "AB", 16383 -> "XFD"; empty outside the
// sheet's columns.
QString columnLetters(int column);
// "AB10" for (row 9, column 27); empty outside the sheet.
QString cellReference(int row, int column);
// The 0-based column of column letters ("ab" reads like "AB"); nothing when the text is not
// letters only or names a column past XFD.
std::optional<int> columnFromLetters(QStringView letters);
// The position of an A1-style reference; "$" anchors are allowed ("$B$3"). Nothing for
// anything else, and for a row or column outside the sheet (row 0, column past XFD,
// row past 1048576).
std::optional<CellPosition> parseCellReference(QStringView reference);

} // namespace spreadsheet

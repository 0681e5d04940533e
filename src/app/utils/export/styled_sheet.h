#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace grid_export {

// A worksheet laid out cell by cell, as an accounts statement's workbook is: text cells (amounts
// keep the statement's own two-decimal text) unless a cell carries a number, some bold, and a frame
// of thin lines round every cell of the first `framedRows` rows and `framedColumns` columns, empty
// ones too. Rows and columns count from 1; columns are as wide as their longest text.
struct StyledSheet
{
    struct Cell
    {
        int row = 1;
        int column = 1;
        QString text;
        bool bold = false;
        // Set: a number cell holding it instead of the text (a workbook a user sums further).
        std::optional<double> number = std::nullopt;
    };
    QList<Cell> cells;
    int framedRows = 0;
    int framedColumns = 0;
};

// The workbook's bytes, one worksheet under its default name. Throws ExportError when the
// writer is missing or the file cannot be made.
QByteArray writeStyledXlsx(const StyledSheet &sheet);

} // namespace grid_export

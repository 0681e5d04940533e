#include "export_table.h"

#include "app/utils/formatting.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace grid_export {

const ExportCell &cellAt(const ExportRow &row, size_t column)
{
    static const ExportCell absent;
    return column < row.cells.size() ? row.cells[column] : absent;
}

// The grid's own rule (formatting::numberPattern), so that an exported text reads as the grid
// showed it: "#,###.##" writes 1234.5 as "1,234.5", "#,##0.00" as "1,234.50".
QString numberText(double value, QStringView pattern)
{
    return formatting::numberPattern(value, pattern);
}

QString cellText(const ExportCell &cell, const ExportColumn &column)
{
    if (const auto *text = std::get_if<QString>(&cell))
        return *text;
    if (const auto *number = std::get_if<double>(&cell))
        return numberText(*number, column.kind == ColumnKind::number ? QStringView(column.pattern)
                                                                     : QStringView());
    if (const auto *when = std::get_if<QDateTime>(&cell)) {
        if (!when->isValid())
            return {};
        const QString pattern = column.kind == ColumnKind::date && !column.pattern.isEmpty()
                                    ? column.pattern
                                    : u"dd-MM-yyyy"_s;
        return formatting::date(*when, pattern);
    }
    return {};
}

} // namespace grid_export

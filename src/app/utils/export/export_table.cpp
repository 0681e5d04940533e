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

QString numberText(double value, QStringView pattern)
{
    if (!std::isfinite(value))
        return {};
    if (pattern.isEmpty()) {
        // Whole numbers without the record encoder's ".0": a quantity of 2 reads "2".
        if (std::abs(value) < 1e15 && value == std::trunc(value))
            return QString::number(qint64(value));
        formatting::NumberBuffer buffer;
        const std::string_view text = formatting::shortestNumber(value, buffer);
        return QString::fromLatin1(text.data(), qsizetype(text.size()));
    }
    const qsizetype point = pattern.indexOf(u'.');
    int decimals = 0;
    if (point >= 0) {
        for (qsizetype i = point + 1;
             i < pattern.size() && (pattern[i] == u'0' || pattern[i] == u'#'); ++i)
            ++decimals;
    }
    QString digits = QString::number(std::abs(value), 'f', decimals);
    // "-0.00" is no amount anyone writes.
    const bool negative = value < 0 && std::any_of(digits.cbegin(), digits.cend(),
                                                   [](QChar c) { return c >= u'1' && c <= u'9'; });
    if (pattern.contains(u',')) {
        qsizetype end = digits.indexOf(u'.');
        if (end < 0)
            end = digits.size();
        for (qsizetype i = end - 3; i > 0; i -= 3)
            digits.insert(i, u',');
    }
    return negative ? u"-"_s + digits : digits;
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

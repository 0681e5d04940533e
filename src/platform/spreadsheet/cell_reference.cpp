#include "platform/spreadsheet/cell_reference.h"

#include "platform/spreadsheet/spreadsheet.h"

namespace spreadsheet {

QString columnLetters(int column)
{
    if (column < 0 || column >= kMaxColumns) {
        return {};
    }
    QString letters;
    // Bijective base 26: there is no zero digit, so step down by one before each division.
    for (int n = column + 1; n > 0; n = (n - 1) / 26) {
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    }
    return letters;
}

QString cellReference(int row, int column)
{
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns) {
        return {};
    }
    return columnLetters(column) + QString::number(row + 1);
}

std::optional<int> columnFromLetters(QStringView letters)
{
    if (letters.isEmpty() || letters.size() > 3) {
        return std::nullopt;
    }
    int n = 0;
    for (QChar c : letters) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z') {
            return std::nullopt;
        }
        n = n * 26 + (u - u'A' + 1);
    }
    if (n > kMaxColumns) {
        return std::nullopt;
    }
    return n - 1;
}

std::optional<CellPosition> parseCellReference(QStringView reference)
{
    qsizetype i = 0;
    const qsizetype size = reference.size();
    if (i < size && reference[i] == u'$') {
        ++i;
    }
    const qsizetype lettersStart = i;
    while (i < size && reference[i].isLetter() && reference[i].unicode() < 128) {
        ++i;
    }
    const auto column = columnFromLetters(reference.mid(lettersStart, i - lettersStart));
    if (!column) {
        return std::nullopt;
    }
    if (i < size && reference[i] == u'$') {
        ++i;
    }
    const QStringView digits = reference.mid(i);
    // At most seven digits and no sign: toInt would accept " 12" or "+12".
    if (digits.isEmpty() || digits.size() > 7) {
        return std::nullopt;
    }
    int row = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        row = row * 10 + (c.unicode() - u'0');
    }
    if (row < 1 || row > kMaxRows) {
        return std::nullopt;
    }
    return CellPosition{row - 1, *column};
}

} // namespace spreadsheet

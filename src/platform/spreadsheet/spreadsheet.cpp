#include "platform/spreadsheet/spreadsheet.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <queue>
#include <vector>

namespace spreadsheet {

Q_LOGGING_CATEGORY(spreadsheetLog, "orvane.spreadsheet")

namespace {

constexpr qint64 kMsPerDay = 86'400'000;
// Serial 2958465 is 31 December 9999, the last day Excel shows.
constexpr double kLastSerial = 2958466.0;

// Day 60 is the 29 February 1900 that Excel counts for Lotus compatibility; from day 61 on the
// serials count from 30 December 1899, before it from 31 December 1899.
QDate epochFor(qint64 day)
{
    return day < 61 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
}

// Removes every cell that lies inside a merged block but is not its top-left cell, in one sweep
// over the sorted cells: the blocks covering the current row are kept by first column, so a
// hostile file with many blocks and many cells costs n log m, not n times m. Excel never
// writes overlapping blocks; for those only the nearest block to the left is consulted.
void dropMergedFollowers(QList<Cell> &cells, QList<MergedRange> merged)
{
    if (merged.isEmpty()) {
        return;
    }
    std::sort(merged.begin(), merged.end(),
              [](const MergedRange &a, const MergedRange &b) { return a.firstRow < b.firstRow; });
    using Active = std::multimap<int, const MergedRange *>;
    Active active;
    auto endsFirst = [](const std::pair<int, Active::iterator> &a,
                        const std::pair<int, Active::iterator> &b) { return a.first > b.first; };
    std::priority_queue<std::pair<int, Active::iterator>,
                        std::vector<std::pair<int, Active::iterator>>, decltype(endsFirst)>
        byLastRow(endsFirst);
    qsizetype next = 0;
    int currentRow = -1;
    cells.removeIf([&](const Cell &c) {
        if (c.row != currentRow) {
            currentRow = c.row;
            while (!byLastRow.empty() && byLastRow.top().first < currentRow) {
                active.erase(byLastRow.top().second);
                byLastRow.pop();
            }
            while (next < merged.size() && merged.at(next).firstRow <= currentRow) {
                const MergedRange &m = merged.at(next++);
                if (m.lastRow >= currentRow) {
                    byLastRow.emplace(m.lastRow, active.emplace(m.firstColumn, &m));
                }
            }
        }
        auto it = active.upper_bound(c.column);
        if (it == active.begin()) {
            return false;
        }
        const MergedRange &m = *std::prev(it)->second;
        return c.column <= m.lastColumn && (c.row != m.firstRow || c.column != m.firstColumn);
    });
}

} // namespace

static_assert(sizeof(Cell) == 48, "a sheet keeps a million cells");

namespace {

// The shortest text that reads back as `number`, as writers of workbooks put numbers.
QLatin1StringView shortestText(double number, std::array<char, 32> &buffer)
{
    // Plain digits over the range of amounts and counts ("100000", not "1e+05").
    const double size = std::abs(number);
    const bool plain = size == 0 || (size >= 1e-6 && size < 1e16);
    const auto written = plain
                             ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                             std::chars_format::fixed)
                             : std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return QLatin1StringView(buffer.data(), written.ptr - buffer.data());
}

} // namespace

QString Cell::text() const
{
    if (m_shortestNumber) {
        std::array<char, 32> buffer;
        return shortestText(number, buffer);
    }
    return hasFormula() ? m_texts.left(m_formulaAt) : m_texts;
}

QString Cell::formula() const
{
    return hasFormula() ? m_texts.mid(m_formulaAt) : QString();
}

void Cell::setText(QString text)
{
    m_shortestNumber = false;
    if (!hasFormula()) {
        m_texts = std::move(text);
        return;
    }
    const QString formula = this->formula();
    m_texts = text + formula;
    m_formulaAt = quint32(text.size());
}

void Cell::setNumberText(QStringView text)
{
    std::array<char, 32> buffer;
    if (std::isfinite(number) && text == shortestText(number, buffer)) {
        const QString formula = this->formula();
        m_texts = formula;
        m_formulaAt = formula.isEmpty() ? kNoFormula : 0;
        m_shortestNumber = true;
        return;
    }
    // Its own block, the size of the text: the parser's buffers have room to grow.
    setText(QString(text.data(), text.size()));
}

void Cell::setFormula(const QString &formula)
{
    const QString text = m_shortestNumber ? QString() : this->text();
    if (formula.isEmpty()) {
        m_texts = text;
        m_formulaAt = kNoFormula;
        return;
    }
    m_texts = text + formula;
    m_formulaAt = quint32(text.size());
}

bool Cell::isInteger() const
{
    if (type != CellType::Number) {
        return false;
    }
    const QString text = this->text();
    const QStringView digits =
        text.startsWith(u'-') || text.startsWith(u'+') ? QStringView(text).mid(1) : text;
    return !digits.isEmpty() &&
           std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
}

QDate Cell::date() const
{
    return dateTime().date();
}

QTime Cell::time() const
{
    return dateTime().time();
}

QDateTime Cell::dateTime() const
{
    return type == CellType::Date ? dateTimeFromSerial(number) : QDateTime();
}

QDateTime dateTimeFromSerial(double serial)
{
    if (!std::isfinite(serial) || serial < 0 || serial >= kLastSerial) {
        return {};
    }
    // Rounded to the millisecond: 45383.75 is not exact in binary and must not come out as
    // 17:59:59.999.
    const qint64 ms = std::llround(serial * double(kMsPerDay));
    const qint64 day = ms / kMsPerDay;
    return QDateTime(epochFor(day).addDays(day),
                     QTime::fromMSecsSinceStartOfDay(int(ms % kMsPerDay)));
}

double serialFromDateTime(const QDateTime &dateTime)
{
    const QDate date = dateTime.date();
    qint64 day = QDate(1899, 12, 30).daysTo(date);
    if (day < 61) {
        day = QDate(1899, 12, 31).daysTo(date);
    }
    return double(day) + double(dateTime.time().msecsSinceStartOfDay()) / double(kMsPerDay);
}

const Cell *Sheet::cell(int row, int column) const
{
    const auto it = std::lower_bound(cells.cbegin(), cells.cend(), std::pair{row, column},
                                     [](const Cell &c, const std::pair<int, int> &key) {
                                         return std::pair{c.row, c.column} < key;
                                     });
    if (it == cells.cend() || it->row != row || it->column != column) {
        return nullptr;
    }
    return &*it;
}

void sortCells(QList<Cell> &cells)
{
    auto before = [](const Cell &a, const Cell &b) {
        return std::pair{a.row, a.column} < std::pair{b.row, b.column};
    };
    // Writers store cells in order, each once; only other files pay for sorting and for
    // sorting's buffer, which is as large as the cells themselves.
    if (std::adjacent_find(cells.cbegin(), cells.cend(), [&](const Cell &a, const Cell &b) {
            return !before(a, b);
        }) == cells.cend()) {
        return;
    }
    std::stable_sort(cells.begin(), cells.end(), before);
    // A file may name one position twice; the later cell is the one a spreadsheet program
    // would show.
    qsizetype kept = 0;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (kept > 0 && !before(cells.at(kept - 1), cells.at(i))) {
            cells[kept - 1] = std::move(cells[i]);
        } else {
            if (kept != i) {
                cells[kept] = std::move(cells[i]);
            }
            ++kept;
        }
    }
    cells.resize(kept);
}

void finishSheet(Sheet &sheet)
{
    QList<Cell> &cells = sheet.cells;
    // Writers store cells in order: one pass over them says so and measures the sheet.
    bool ordered = true;
    int columns = 0;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const Cell &c = cells.at(i);
        columns = std::max(columns, c.column + 1);
        if (i > 0 &&
            std::pair{cells.at(i - 1).row, cells.at(i - 1).column} >= std::pair{c.row, c.column}) {
            ordered = false;
        }
    }
    if (ordered && sheet.merged.isEmpty()) {
        sheet.rowCount = cells.isEmpty() ? 0 : cells.constLast().row + 1;
        sheet.columnCount = columns;
        return;
    }
    sortCells(cells);
    dropMergedFollowers(cells, sheet.merged);
    sheet.rowCount = 0;
    sheet.columnCount = 0;
    for (const Cell &c : cells) {
        sheet.rowCount = std::max(sheet.rowCount, c.row + 1);
        sheet.columnCount = std::max(sheet.columnCount, c.column + 1);
    }
}

} // namespace spreadsheet

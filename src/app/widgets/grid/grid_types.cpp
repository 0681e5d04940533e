#include "app/widgets/grid/grid_types.h"

#include "app/utils/formatting.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace grid {

GridCell::GridCell(GridValue value)
    : m_value(std::move(value))
{
    if (const auto *number = std::get_if<double>(&m_value)) {
        m_empty = std::isnan(*number);
        m_hasNumber = !m_empty;
        m_number = *number;
    } else if (const auto *when = std::get_if<QDateTime>(&m_value)) {
        m_empty = !when->isValid();
        m_hasNumber = !m_empty;
        m_number = m_empty ? 0 : double(when->toMSecsSinceEpoch());
    } else if (const auto *text = std::get_if<QString>(&m_value)) {
        m_empty = text->isEmpty();
    }
}

QString GridCell::text() const
{
    const auto *text = std::get_if<QString>(&m_value);
    return text ? *text : QString();
}

int GridCell::compare(const GridCell &a, const GridCell &b)
{
    if (a.m_empty || b.m_empty)
        return int(b.m_empty) - int(a.m_empty);
    if (a.m_hasNumber != b.m_hasNumber)
        return a.m_hasNumber ? -1 : 1;
    if (a.m_hasNumber)
        return a.m_number < b.m_number ? -1 : (b.m_number < a.m_number ? 1 : 0);
    return std::get<QString>(a.m_value).compare(std::get<QString>(b.m_value));
}

GridRowLayout::GridRowLayout(QStringList keys)
    : fields(std::move(keys))
{
    index.reserve(fields.size());
    for (int i = 0; i < int(fields.size()); ++i)
        index.insert(fields[i], i);
}

GridRow::GridRow(std::shared_ptr<const GridRowLayout> layout)
    : m_layout(std::move(layout))
{
    m_cells.resize(m_layout ? m_layout->fields.size() : 0);
}

GridRow::GridRow(std::initializer_list<std::pair<QString, GridValue>> values)
{
    QStringList keys;
    for (const auto &[field, value] : values)
        keys.append(field);
    m_layout = std::make_shared<const GridRowLayout>(keys);
    for (const auto &[field, value] : values)
        m_cells.append(GridCell(value));
}

const GridCell &GridRow::cell(const QString &field) const
{
    return cellAt(m_layout ? m_layout->indexOf(field) : -1);
}

const GridCell &GridRow::cellAt(int index) const
{
    static const GridCell empty;
    return index >= 0 && index < int(m_cells.size()) ? m_cells[index] : empty;
}

void GridRow::setAt(int index, GridCell cell)
{
    if (index >= 0 && index < int(m_cells.size()))
        m_cells[index] = std::move(cell);
}

void GridRow::set(const QString &field, GridCell cell)
{
    const int at = m_layout ? m_layout->indexOf(field) : -1;
    if (at >= 0) {
        m_cells[at] = std::move(cell);
        return;
    }
    // The layout is shared with the row's siblings: this row gets a copy of its own.
    QStringList keys = m_layout ? m_layout->fields : QStringList();
    keys.append(field);
    m_layout = std::make_shared<const GridRowLayout>(keys);
    m_cells.resize(keys.size());
    m_cells.last() = std::move(cell);
}

QString cellText(const GridCell &cell, const GridColumn &column)
{
    const GridValue &value = cell.value();
    if (const auto *text = std::get_if<QString>(&value))
        return *text;
    if (const auto *number = std::get_if<double>(&value))
        return formatting::numberPattern(*number, column.type == ColumnType::number
                                                      ? QStringView(column.pattern)
                                                      : QStringView());
    if (const auto *when = std::get_if<QDateTime>(&value)) {
        const bool own = column.type == ColumnType::date && !column.pattern.isEmpty();
        return formatting::date(*when, own ? QStringView(column.pattern) : u"dd-MM-yyyy");
    }
    return {};
}

QStringList filterOperators()
{
    return {filterContains.toString(),    filterEquals.toString(),
            filterStartsWith.toString(),  filterEndsWith.toString(),
            filterGreaterThan.toString(), filterGreaterOrEqual.toString(),
            filterLessThan.toString(),    filterLessOrEqual.toString()};
}

namespace {

// The filter value as a number or a date, when it reads as one.
std::optional<double> filterNumber(const QString &value, ColumnType type)
{
    const QString trimmed = value.trimmed();
    if (type == ColumnType::date) {
        if (const auto when = formatting::parseDate(trimmed))
            return double(when->toMSecsSinceEpoch());
        return std::nullopt;
    }
    QString digits = trimmed;
    digits.remove(u',');
    bool ok = false;
    const double number = digits.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

bool ordered(const QString &op, int comparison)
{
    if (op == filterGreaterThan)
        return comparison > 0;
    if (op == filterGreaterOrEqual)
        return comparison >= 0;
    if (op == filterLessThan)
        return comparison < 0;
    return comparison <= 0; // filterLessOrEqual
}

bool cellMatches(const GridCell &cell, const GridColumn &column, const GridFilterRow &filter)
{
    const QString &op = filter.op;
    const bool ordering = op == filterGreaterThan || op == filterGreaterOrEqual ||
                          op == filterLessThan || op == filterLessOrEqual;
    if (ordering && cell.hasNumber()) {
        if (const auto number =
                filterNumber(filter.value, cell.isDate() ? ColumnType::date : ColumnType::number)) {
            const double own = cell.number();
            return ordered(op, own < *number ? -1 : (*number < own ? 1 : 0));
        }
    }
    const QString shown = cellText(cell, column);
    if (ordering) {
        // An empty cell holds no value to order: it never passes.
        if (cell.isEmpty())
            return false;
        return ordered(op, shown.compare(filter.value, Qt::CaseInsensitive));
    }
    // The plain digits too, so that "1234" finds "1,234.50".
    QString plain;
    if (std::holds_alternative<double>(cell.value()))
        plain = formatting::numberPattern(cell.number(), {});
    const auto test = [&](const QString &text) {
        if (op == filterEquals)
            return text.compare(filter.value, Qt::CaseInsensitive) == 0;
        if (op == filterStartsWith)
            return text.startsWith(filter.value, Qt::CaseInsensitive);
        if (op == filterEndsWith)
            return text.endsWith(filter.value, Qt::CaseInsensitive);
        return text.contains(filter.value, Qt::CaseInsensitive); // filterContains
    };
    return test(shown) || (!plain.isEmpty() && test(plain));
}

} // namespace

bool rowMatches(const GridRow &row, const QList<GridFilterRow> &filters,
                const QList<GridColumn> &columns)
{
    for (const GridFilterRow &filter : filters) {
        bool kept = false;
        if (filter.field == filterAllFields) {
            kept = std::any_of(columns.cbegin(), columns.cend(), [&](const GridColumn &column) {
                return !column.hidden && cellMatches(row.cell(column.field), column, filter);
            });
        } else {
            const auto column =
                std::find_if(columns.cbegin(), columns.cend(),
                             [&](const GridColumn &c) { return c.field == filter.field; });
            kept =
                column != columns.cend() && cellMatches(row.cell(column->field), *column, filter);
        }
        if (!kept)
            return false;
    }
    return true;
}

void sortRows(QList<GridRow> &rows, const GridSort &sort)
{
    if (sort.order == SortOrder::none || rows.isEmpty())
        return;
    // The cells are looked up once per row and the rows moved once: a comparison is two
    // numbers or two texts.
    std::vector<const GridCell *> keys(std::size_t(rows.size()));
    const GridRowLayout *layout = nullptr;
    int at = -1;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const GridRow &row = rows[i];
        if (row.layout() != layout) {
            layout = row.layout();
            at = layout ? layout->indexOf(sort.field) : -1;
        }
        keys[std::size_t(i)] = &row.cellAt(at);
    }
    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    const bool descending = sort.order == SortOrder::descending;
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int c = GridCell::compare(*keys[std::size_t(a)], *keys[std::size_t(b)]);
        return descending ? c > 0 : c < 0;
    });
    QList<GridRow> sorted;
    sorted.reserve(rows.size());
    for (const qsizetype i : order)
        sorted.append(std::move(rows[i]));
    rows = std::move(sorted);
}

GridPage clientPage(const QList<GridRow> &all, const QList<GridColumn> &columns,
                    const GridPageRequest &request)
{
    QList<GridRow> shown;
    if (request.filters.isEmpty()) {
        shown = all;
    } else {
        for (const GridRow &row : all) {
            if (rowMatches(row, request.filters, columns))
                shown.append(row);
        }
    }
    if (request.sort)
        sortRows(shown, *request.sort);

    GridPage page;
    const qsizetype count = shown.size();
    page.totalRows = count;
    if (count == 0)
        return page;
    const qsizetype size = request.pageSize > 0 ? request.pageSize : count;
    page.pageCount = int((count + size - 1) / size);
    const qsizetype start = std::max<qsizetype>(0, qsizetype(request.page - 1) * size);
    const qsizetype end = std::min(count, qsizetype(request.page) * size);
    if (start < end)
        page.rows = shown.mid(start, end - start);
    return page;
}

double fieldSum(const QList<GridRow> &rows, const QString &field)
{
    double sum = 0;
    for (const GridRow &row : rows)
        sum += row.cell(field).amount();
    return sum;
}

} // namespace grid

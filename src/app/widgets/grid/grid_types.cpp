#include "app/widgets/grid/grid_types.h"

#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace grid {

RowAction RowAction::edit()
{
    return {QStringLiteral("edit"), QStringLiteral("edit"), &ThemeRoles::warning,
            QStringLiteral("Edit")};
}

RowAction RowAction::remove()
{
    return {QStringLiteral("delete"), QStringLiteral("delete"), &ThemeRoles::danger,
            QStringLiteral("Delete")};
}

RowAction RowAction::print()
{
    return {QStringLiteral("print"), QStringLiteral("print"), &ThemeRoles::primary,
            QStringLiteral("Print")};
}

RowAction RowAction::view()
{
    return {QStringLiteral("view"), QStringLiteral("visibility"), &ThemeRoles::success,
            QStringLiteral("View")};
}

static_assert(sizeof(GridCell) == 32, "a grid of client rows holds millions of cells");

GridCell::GridCell(GridValue value)
{
    if (auto *number = std::get_if<double>(&value)) {
        m_kind = Kind::number;
        m_store.number = *number;
        m_empty = std::isnan(*number);
    } else if (auto *when = std::get_if<QDateTime>(&value)) {
        m_kind = Kind::date;
        m_empty = !when->isValid();
        const double msecs = m_empty ? 0 : double(when->toMSecsSinceEpoch());
        new (&m_store.date) Dated{msecs, std::move(*when)};
    } else if (auto *text = std::get_if<QString>(&value)) {
        m_kind = Kind::text;
        m_empty = text->isEmpty();
        new (&m_store.text) QString(std::move(*text));
    }
}

GridCell::GridCell(const GridCell &other)
{
    copyFrom(other);
}

GridCell &GridCell::operator=(const GridCell &other)
{
    if (this != &other) {
        clear();
        copyFrom(other);
    }
    return *this;
}

void GridCell::copyFrom(const GridCell &other)
{
    switch (other.m_kind) {
    case Kind::none: break;
    case Kind::text: new (&m_store.text) QString(other.m_store.text); break;
    case Kind::number: m_store.number = other.m_store.number; break;
    case Kind::date: new (&m_store.date) Dated(other.m_store.date); break;
    }
    m_kind = other.m_kind;
    m_empty = other.m_empty;
}

GridValue GridCell::value() const
{
    switch (m_kind) {
    case Kind::none: break;
    case Kind::text: return m_store.text;
    case Kind::number: return m_store.number;
    case Kind::date: return m_store.date.when;
    }
    return {};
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
    if (const QString *text = cell.textData())
        return *text;
    if (cell.isNumber())
        return formatting::numberPattern(cell.number(), column.type == ColumnType::number
                                                            ? QStringView(column.pattern)
                                                            : QStringView());
    if (const QDateTime *when = cell.dateData()) {
        const bool own = column.type == ColumnType::date && !column.pattern.isEmpty();
        return formatting::date(*when, own ? QStringView(column.pattern) : u"dd-MM-yyyy");
    }
    return {};
}

qsizetype countedRows(const QList<GridRow> &rows, const GridColumn &column)
{
    if (column.countOf.isEmpty())
        return rows.size();
    return std::count_if(rows.cbegin(), rows.cend(), [&column](const GridRow &row) {
        return cellText(row.cell(column.field), column) == column.countOf;
    });
}

QStringList ConditionTitles::list() const
{
    return {contains,    equals,         startsWith, endsWith,
            greaterThan, greaterOrEqual, lessThan,   lessOrEqual};
}

QString ConditionTitles::title(Condition condition) const
{
    return list().value(int(condition));
}

std::optional<Condition> ConditionTitles::conditionOf(const QString &title) const
{
    const qsizetype at = list().indexOf(title);
    return at < 0 ? std::nullopt : std::optional<Condition>(Condition(at));
}

QStringList filterOperators()
{
    return ConditionTitles().list();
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

bool ordered(Condition condition, int comparison)
{
    switch (condition) {
    case Condition::greaterThan: return comparison > 0;
    case Condition::greaterOrEqual: return comparison >= 0;
    case Condition::lessThan: return comparison < 0;
    default: return comparison <= 0; // lessOrEqual
    }
}

bool cellMatches(const GridCell &cell, const GridColumn &column, const GridFilterRow &filter,
                 Condition condition)
{
    const bool ordering = condition == Condition::greaterThan ||
                          condition == Condition::greaterOrEqual ||
                          condition == Condition::lessThan || condition == Condition::lessOrEqual;
    if (ordering && cell.hasNumber()) {
        if (const auto number =
                filterNumber(filter.value, cell.isDate() ? ColumnType::date : ColumnType::number)) {
            const double own = cell.number();
            return ordered(condition, own < *number ? -1 : (*number < own ? 1 : 0));
        }
    }
    // A text cell is read where it is: a filter over every held row copies none of them.
    QString made;
    const QString *text = cell.textData();
    if (!text) {
        made = cellText(cell, column);
        text = &made;
    }
    const QString &shown = *text;
    if (ordering) {
        // An empty cell holds no value to order: it never passes.
        if (cell.isEmpty())
            return false;
        return ordered(condition, shown.compare(filter.value, Qt::CaseInsensitive));
    }
    const auto test = [&](const QString &text) {
        switch (condition) {
        case Condition::equals: return text.compare(filter.value, Qt::CaseInsensitive) == 0;
        case Condition::startsWith: return text.startsWith(filter.value, Qt::CaseInsensitive);
        case Condition::endsWith: return text.endsWith(filter.value, Qt::CaseInsensitive);
        default: return text.contains(filter.value, Qt::CaseInsensitive);
        }
    };
    if (test(shown))
        return true;
    // The plain digits too, so that "1234" finds "1,234.50".
    if (!cell.isNumber())
        return false;
    const QString plain = formatting::numberPattern(cell.number(), {});
    return !plain.isEmpty() && test(plain);
}

} // namespace

namespace {

// Each filter row's comparison and column, found once for every row it tests; a row's cell under
// that column is found once for each row layout (the rows made together share one), not looked
// up by name in every row.
class FilterPlan
{
public:
    FilterPlan(const QList<GridFilterRow> &filters, const QList<GridColumn> &columns,
               const ConditionTitles &titles)
        : m_columns(columns)
    {
        m_parts.reserve(std::size_t(filters.size()));
        for (const GridFilterRow &filter : filters) {
            Part part{&filter, titles.conditionOf(filter.op).value_or(Condition::contains)};
            if (filter.field == filterAllFields) {
                part.everyColumn = true;
            } else {
                const auto column =
                    std::find_if(columns.cbegin(), columns.cend(),
                                 [&](const GridColumn &c) { return c.field == filter.field; });
                part.column = column != columns.cend() ? &*column : nullptr;
            }
            m_parts.push_back(part);
        }
    }

    bool isEmpty() const { return m_parts.empty(); }

    bool matches(const GridRow &row)
    {
        for (Part &part : m_parts) {
            bool kept = false;
            if (part.everyColumn) {
                kept = std::any_of(m_columns.cbegin(), m_columns.cend(), [&](const GridColumn &c) {
                    return !c.hidden &&
                           cellMatches(row.cell(c.field), c, *part.filter, part.condition);
                });
            } else if (part.column) {
                if (row.layout() != part.layout || !part.layout) {
                    part.layout = row.layout();
                    part.at = part.layout ? part.layout->indexOf(part.column->field) : -1;
                }
                kept = cellMatches(row.cellAt(part.at), *part.column, *part.filter, part.condition);
            }
            if (!kept)
                return false;
        }
        return true;
    }

private:
    struct Part
    {
        const GridFilterRow *filter;
        Condition condition;
        const GridColumn *column = nullptr; // none: a field no column has, which keeps nothing
        bool everyColumn = false;
        const GridRowLayout *layout = nullptr;
        int at = -1;
    };

    const QList<GridColumn> &m_columns;
    std::vector<Part> m_parts;
};

} // namespace

bool rowMatches(const GridRow &row, const QList<GridFilterRow> &filters,
                const QList<GridColumn> &columns, const ConditionTitles &titles)
{
    return FilterPlan(filters, columns, titles).matches(row);
}

namespace {

// A row's sort key laid out flat, so that sorting compares values side by side in memory rather
// than chasing each row's cells: empty first (rank 0), then numbers and dates (1), then texts (2).
// A text's first twelve UTF-16 units are packed into three words, high unit first, once per sort:
// two texts whose words differ order as the words do, and two short texts whose words agree are
// told apart by their lengths, so most comparisons never read the texts themselves.
struct SortKey
{
    static constexpr qsizetype packedUnits = 12;

    std::array<quint64, 3> words = {};
    double number = 0;
    const QString *text = nullptr;
    qsizetype position = 0;
    qsizetype size = 0;
    int rank = 0;

    void setText(const QString *value)
    {
        text = value;
        size = value->size();
        // A text that ends early is padded with zeros; its length then settles the order.
        for (qsizetype i = 0; i < packedUnits; ++i) {
            quint64 &word = words[std::size_t(i / 4)];
            word = (word << 16) | (i < size ? (*value)[i].unicode() : 0u);
        }
    }
};

bool textBefore(const SortKey &a, const SortKey &b)
{
    if (a.words != b.words)
        return a.words < b.words;
    if (a.size <= SortKey::packedUnits && b.size <= SortKey::packedUnits)
        return a.size < b.size;
    return a.text->compare(*b.text) < 0;
}

// The positions of `rows` listed in `positions`, reordered by the sort (stable).
// The key of a column without texts: half the size, so a number or date sort moves less.
struct NumberKey
{
    double number = 0;
    qsizetype position = 0;
    int rank = 0;
};

template<typename Key, typename Less>
void sortByKeys(std::vector<Key> &keys, std::vector<qsizetype> &positions, SortOrder order,
                Less less)
{
    if (order == SortOrder::descending)
        std::stable_sort(keys.begin(), keys.end(),
                         [&less](const Key &a, const Key &b) { return less(b, a); });
    else
        std::stable_sort(keys.begin(), keys.end(), less);
    for (std::size_t i = 0; i < keys.size(); ++i)
        positions[i] = keys[i].position;
}

// The cell of each listed row under the field, in the order of `positions`.
template<typename Visit>
void forEachCell(const QList<GridRow> &rows, const std::vector<qsizetype> &positions,
                 const QString &field, Visit visit)
{
    const GridRowLayout *layout = nullptr;
    int at = -1;
    for (const qsizetype position : positions) {
        const GridRow &row = rows[position];
        if (row.layout() != layout) {
            layout = row.layout();
            at = layout ? layout->indexOf(field) : -1;
        }
        if (!visit(row.cellAt(at), position))
            return;
    }
}

void sortPositions(const QList<GridRow> &rows, std::vector<qsizetype> &positions,
                   const GridSort &sort)
{
    if (sort.order == SortOrder::none || positions.size() < 2)
        return;
    // Numbers and dates first; the first text found starts over with the text keys.
    std::vector<NumberKey> numbers;
    numbers.reserve(positions.size());
    bool texts = false;
    forEachCell(rows, positions, sort.field, [&](const GridCell &cell, qsizetype position) {
        if (cell.isEmpty()) {
            numbers.push_back({0, position, 0});
        } else if (cell.hasNumber()) {
            numbers.push_back({cell.number(), position, 1});
        } else {
            texts = true;
            return false;
        }
        return true;
    });
    if (!texts) {
        sortByKeys(numbers, positions, sort.order, [](const NumberKey &a, const NumberKey &b) {
            if (a.rank != b.rank)
                return a.rank < b.rank;
            return a.rank == 1 && a.number < b.number;
        });
        return;
    }
    numbers = {};
    std::vector<SortKey> keys;
    keys.reserve(positions.size());
    forEachCell(rows, positions, sort.field, [&](const GridCell &cell, qsizetype position) {
        SortKey key;
        key.position = position;
        if (cell.isEmpty()) {
            key.rank = 0;
        } else if (cell.hasNumber()) {
            key.rank = 1;
            key.number = cell.number();
        } else {
            key.rank = 2;
            key.setText(cell.textData());
        }
        keys.push_back(key);
        return true;
    });
    sortByKeys(keys, positions, sort.order, [](const SortKey &a, const SortKey &b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (a.rank == 1)
            return a.number < b.number;
        if (a.rank == 2)
            return textBefore(a, b);
        return false;
    });
}

} // namespace

void sortRows(QList<GridRow> &rows, const GridSort &sort)
{
    if (sort.order == SortOrder::none || rows.size() < 2)
        return;
    std::vector<qsizetype> positions(std::size_t(rows.size()));
    std::iota(positions.begin(), positions.end(), 0);
    sortPositions(std::as_const(rows), positions, sort);
    QList<GridRow> sorted;
    sorted.reserve(rows.size());
    for (const qsizetype position : positions)
        sorted.append(std::as_const(rows)[position]);
    rows = std::move(sorted);
}

// Works on positions into `all` and copies only the rows of the page asked for: filtering and
// sorting 100,000 rows touch no row but to read it.
bool filtersNarrow(const QList<GridFilterRow> &before, const QList<GridFilterRow> &after,
                   const ConditionTitles &titles)
{
    if (before.size() > after.size())
        return false;
    for (qsizetype f = 0; f < before.size(); ++f) {
        const GridFilterRow &was = before[f];
        const GridFilterRow &now = after[f];
        if (was.field != now.field || was.op != now.op)
            return false;
        if (was.value == now.value)
            continue;
        switch (titles.conditionOf(now.op).value_or(Condition::contains)) {
        case Condition::contains:
            if (!now.value.contains(was.value, Qt::CaseInsensitive))
                return false;
            break;
        case Condition::startsWith:
            if (!now.value.startsWith(was.value, Qt::CaseInsensitive))
                return false;
            break;
        case Condition::endsWith:
            if (!now.value.endsWith(was.value, Qt::CaseInsensitive))
                return false;
            break;
        default: return false; // an equal or ordered value that changed keeps other rows
        }
    }
    return true;
}

// Works on positions into `all` and copies only the rows of the page asked for: filtering and
// sorting 100,000 rows touch no row but to read it.
GridPage clientPage(const QList<GridRow> &all, const QList<GridColumn> &columns,
                    const GridPageRequest &request, const ConditionTitles &titles, FilterMemo *memo)
{
    std::vector<qsizetype> shown;
    FilterPlan plan(request.filters, columns, titles);
    const auto keep = [&](qsizetype i) {
        if (plan.matches(all[i]))
            shown.push_back(i);
    };
    if (request.filters.isEmpty()) {
        shown.resize(std::size_t(all.size()));
        std::iota(shown.begin(), shown.end(), qsizetype(0));
    } else if (memo && memo->valid && filtersNarrow(memo->filters, request.filters, titles)) {
        shown.reserve(memo->kept.size());
        for (const qsizetype i : memo->kept)
            keep(i);
    } else {
        shown.reserve(std::size_t(all.size()));
        for (qsizetype i = 0; i < all.size(); ++i)
            keep(i);
    }
    if (memo) {
        memo->filters = request.filters;
        memo->kept = shown;
        memo->valid = true;
    }
    if (request.sort)
        sortPositions(all, shown, *request.sort);

    GridPage page;
    const auto count = qsizetype(shown.size());
    page.totalRows = count;
    if (count == 0)
        return page;
    const qsizetype size = request.pageSize > 0 ? request.pageSize : count;
    page.pageCount = int((count + size - 1) / size);
    const qsizetype start = std::max<qsizetype>(0, qsizetype(request.page - 1) * size);
    const qsizetype end = std::min(count, qsizetype(request.page) * size);
    page.rows.reserve(std::max<qsizetype>(0, end - start));
    for (qsizetype i = start; i < end; ++i)
        page.rows.append(all[shown[std::size_t(i)]]);
    return page;
}

// The field is looked up once per layout, not once per row: the rows of a page share theirs, and
// a sum goes over every row of "All".
double fieldSum(const QList<GridRow> &rows, const QString &field)
{
    double sum = 0;
    const GridRowLayout *layout = nullptr;
    int at = -1;
    for (const GridRow &row : rows) {
        if (row.layout() != layout) {
            layout = row.layout();
            at = layout ? layout->indexOf(field) : -1;
        }
        sum += row.cellAt(at).amount();
    }
    return sum;
}

QHash<QString, double> fieldSums(const QList<GridRow> &rows, const QStringList &fields)
{
    QList<double> sums(fields.size(), 0.0);
    if (fields.isEmpty())
        return {};
    const GridRowLayout *layout = nullptr;
    QList<int> at(fields.size(), -1);
    for (const GridRow &row : rows) {
        if (row.layout() != layout) {
            layout = row.layout();
            for (qsizetype f = 0; f < fields.size(); ++f)
                at[f] = layout ? layout->indexOf(fields[f]) : -1;
        }
        for (qsizetype f = 0; f < fields.size(); ++f)
            sums[f] += row.cellAt(at[f]).amount();
    }
    QHash<QString, double> byField;
    for (qsizetype f = 0; f < fields.size(); ++f)
        byField.insert(fields[f], sums[f]);
    return byField;
}

} // namespace grid

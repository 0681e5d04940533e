#include "app/widgets/grid/grid_types.h"

#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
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

// A filter's value made ready once for every cell it tests. Qt's comparison without regard to
// case folds both texts a character at a time through the Unicode tables, which was most of a
// keystroke over a year's rows. Where the value and the cell's text are plain ASCII (almost every
// name, number and code a shop types), case folding is ASCII's lower case, compared here; a text
// with any other character goes to Qt's comparison, so the outcome is Qt's either way. The value
// read as a number and as a date is worked out once too, not for every cell an ordering tests.
class FilterValue
{
public:
    explicit FilterValue(const QString &value)
        : m_value(value)
    {
        m_lower.reserve(std::size_t(value.size()));
        for (const QChar c : value) {
            if (c.unicode() >= 0x80) {
                m_ascii = false;
                m_lower.clear();
                break;
            }
            m_lower.push_back(lowerAscii(c.unicode()));
        }
    }

    const QString &text() const { return m_value; }
    // Whether the value is ASCII alone, so that a text in ASCII lower case can be tested with
    // testLowered().
    bool isAscii() const { return m_ascii; }

    // The same test on a text of ASCII alone already in lower case.
    bool testLowered(Condition condition, const char16_t *text, qsizetype size) const
    {
        const auto length = qsizetype(m_lower.size());
        if (size < length)
            return false;
        const auto at = [&](qsizetype from) {
            return std::equal(m_lower.cbegin(), m_lower.cend(), text + from);
        };
        switch (condition) {
        case Condition::equals: return size == length && at(0);
        case Condition::startsWith: return at(0);
        case Condition::endsWith: return at(size - length);
        default: break;
        }
        if (length == 0)
            return true;
        const char16_t first = m_lower.front();
        for (qsizetype from = 0; from + length <= size; ++from) {
            if (text[from] == first && at(from))
                return true;
        }
        return false;
    }

    bool test(Condition condition, const QString &text) const
    {
        switch (condition) {
        case Condition::equals: return equals(text);
        case Condition::startsWith: return startsWith(text);
        case Condition::endsWith: return endsWith(text);
        default: return contains(text);
        }
    }

    // The value as a number or, for a date cell, a date; nullopt when it reads as neither.
    const std::optional<double> &number(bool date) const
    {
        Read &read = date ? m_date : m_number;
        if (!read.done) {
            read.value = filterNumber(m_value, date ? ColumnType::date : ColumnType::number);
            read.done = true;
        }
        return read.value;
    }

private:
    static char16_t lowerAscii(char16_t c)
    {
        return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    }

    // Whether text[at, at + size of the value) holds the value; nullopt at a character that is
    // not ASCII before a difference was found.
    std::optional<bool> matchesAt(const char16_t *text, qsizetype at) const
    {
        for (std::size_t j = 0; j < m_lower.size(); ++j) {
            const char16_t c = text[at + qsizetype(j)];
            if (c >= 0x80)
                return std::nullopt;
            if (lowerAscii(c) != m_lower[j])
                return false;
        }
        return true;
    }

    bool contains(const QString &text) const
    {
        const auto size = qsizetype(m_lower.size());
        if (!m_ascii || size == 0)
            return text.contains(m_value, Qt::CaseInsensitive);
        // Qt finds nothing in a text shorter than the value, whatever its characters.
        const auto *units = reinterpret_cast<const char16_t *>(text.utf16());
        const char16_t first = m_lower.front();
        for (qsizetype at = 0; at + size <= text.size(); ++at) {
            const char16_t c = units[at];
            if (c >= 0x80)
                return text.contains(m_value, Qt::CaseInsensitive);
            if (lowerAscii(c) != first)
                continue;
            const std::optional<bool> found = matchesAt(units, at);
            if (!found)
                return text.contains(m_value, Qt::CaseInsensitive);
            if (*found)
                return true;
        }
        // Every place the value could start was ASCII and no match: a character past the last
        // of them that is not ASCII lies only in places already told apart by an ASCII one.
        return false;
    }

    bool startsWith(const QString &text) const
    {
        if (!m_ascii || text.size() < qsizetype(m_lower.size()))
            return text.startsWith(m_value, Qt::CaseInsensitive);
        const std::optional<bool> found =
            matchesAt(reinterpret_cast<const char16_t *>(text.utf16()), 0);
        return found ? *found : text.startsWith(m_value, Qt::CaseInsensitive);
    }

    bool endsWith(const QString &text) const
    {
        const auto size = qsizetype(m_lower.size());
        if (!m_ascii || text.size() < size)
            return text.endsWith(m_value, Qt::CaseInsensitive);
        const std::optional<bool> found =
            matchesAt(reinterpret_cast<const char16_t *>(text.utf16()), text.size() - size);
        return found ? *found : text.endsWith(m_value, Qt::CaseInsensitive);
    }

    bool equals(const QString &text) const
    {
        if (!m_ascii || text.size() != qsizetype(m_lower.size()))
            return text.compare(m_value, Qt::CaseInsensitive) == 0;
        const std::optional<bool> found =
            matchesAt(reinterpret_cast<const char16_t *>(text.utf16()), 0);
        return found ? *found : text.compare(m_value, Qt::CaseInsensitive) == 0;
    }

    struct Read
    {
        std::optional<double> value;
        bool done = false;
    };

    QString m_value;
    std::vector<char16_t> m_lower; // the value in ASCII lower case, when it is all ASCII
    bool m_ascii = true;
    mutable Read m_number;
    mutable Read m_date;
};

bool cellMatches(const GridCell &cell, const GridColumn &column, const FilterValue &filter,
                 Condition condition)
{
    const bool ordering = condition == Condition::greaterThan ||
                          condition == Condition::greaterOrEqual ||
                          condition == Condition::lessThan || condition == Condition::lessOrEqual;
    if (ordering && cell.hasNumber()) {
        if (const std::optional<double> &number = filter.number(cell.isDate())) {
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
        return ordered(condition, shown.compare(filter.text(), Qt::CaseInsensitive));
    }
    if (filter.test(condition, shown))
        return true;
    // The plain digits too, so that "1234" finds "1,234.50".
    if (!cell.isNumber())
        return false;
    const QString plain = formatting::numberPattern(cell.number(), {});
    return !plain.isEmpty() && filter.test(condition, plain);
}

} // namespace

namespace {

// Asks the processor for memory a loop reads a few turns later. A long list's rows were made on
// a worker and lie apart on the heap: reading each row's cell, and then its text, where it lies
// waited on memory row after row (most of a sort's or a filter's time over a year's rows).
inline void prefetch(const void *at)
{
#if defined(__GNUC__)
    __builtin_prefetch(at);
#else
    Q_UNUSED(at)
#endif
}

// The cell of each of `count` rows under the field, the rows at positionAt(0), positionAt(1), …,
// until `visit` returns false. The cells a few rows ahead are fetched meanwhile and, when
// `readsTexts`, the texts of the nearer ones.
template<typename At, typename Visit>
void visitCells(const QList<GridRow> &rows, qsizetype count, At positionAt, const QString &field,
                bool readsTexts, Visit visit)
{
    constexpr qsizetype ahead = 16;
    const GridRowLayout *layout = nullptr;
    int at = -1;
    for (qsizetype i = 0; i < count; ++i) {
        const GridRow &row = rows[positionAt(i)];
        if (row.layout() != layout) {
            layout = row.layout();
            at = layout ? layout->indexOf(field) : -1;
        }
        // Rows ahead are read at this row's place of the field: a row of another layout fetches
        // a cell it does not read, which costs nothing but the fetch.
        if (i + ahead < count)
            prefetch(&rows[positionAt(i + ahead)].cellAt(at));
        if (readsTexts && i + ahead / 2 < count) {
            if (const QString *text = rows[positionAt(i + ahead / 2)].cellAt(at).textData())
                prefetch(text->constData());
        }
        if (!visit(row.cellAt(at), positionAt(i)))
            return;
    }
}

} // namespace

// The texts of one column of held rows, each in ASCII lower case, end to end: row i's text is
// units[ends[i - 1], ends[i]). A row whose cell is no text, or holds a character beyond ASCII, is
// not in it (`plain` false) and is tested on its cell.
struct FoldedTexts
{
    QString field;
    // The rows it was made of, told by their block and count: the holder forgets its memo when
    // its rows change, this guards against a memo handed rows it was not made of.
    const GridRow *rows = nullptr;
    qsizetype count = 0;
    std::vector<char16_t> units;
    std::vector<quint32> ends;
    std::vector<bool> plain;

    bool isOf(const QList<GridRow> &all, const QString &of) const
    {
        return field == of && rows == all.constData() && count == all.size();
    }
};

namespace {

// Null when the texts do not fit the offsets (thousands of millions of characters).
std::shared_ptr<const FoldedTexts> foldTexts(const QList<GridRow> &all, const QString &field)
{
    auto folded = std::make_shared<FoldedTexts>();
    folded->field = field;
    folded->rows = all.constData();
    folded->count = all.size();
    folded->ends.reserve(std::size_t(all.size()));
    folded->plain.reserve(std::size_t(all.size()));
    bool fits = true;
    visitCells(
        all, all.size(), [](qsizetype i) { return i; }, field, true,
        [&](const GridCell &cell, qsizetype) {
            const QString *text = cell.textData();
            bool plain = text != nullptr;
            if (text) {
                const std::size_t start = folded->units.size();
                for (const QChar c : *text) {
                    const char16_t unit = c.unicode();
                    if (unit >= 0x80) {
                        plain = false;
                        break;
                    }
                    folded->units.push_back(
                        unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit);
                }
                if (!plain)
                    folded->units.resize(start);
            }
            if (folded->units.size() > std::numeric_limits<quint32>::max()) {
                fits = false;
                return false;
            }
            folded->ends.push_back(quint32(folded->units.size()));
            folded->plain.push_back(plain);
            return true;
        });
    return fits ? folded : nullptr;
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
            Part part{FilterValue(filter.value),
                      titles.conditionOf(filter.op).value_or(Condition::contains)};
            if (filter.field == filterAllFields) {
                part.everyColumn = true;
            } else {
                const auto column =
                    std::find_if(columns.cbegin(), columns.cend(),
                                 [&](const GridColumn &c) { return c.field == filter.field; });
                part.column = column != columns.cend() ? &*column : nullptr;
            }
            m_parts.push_back(std::move(part));
        }
    }

    bool isEmpty() const { return m_parts.empty(); }

    // Lets the text comparisons of single columns read their texts from `memo` (made there
    // when it has none of `all`), and leaves it holding those of the filters' columns alone.
    void useFolded(const QList<GridRow> &all, FilterMemo &memo)
    {
        // A sort, or the filters cleared, keeps the texts for the next keystroke.
        if (m_parts.empty())
            return;
        std::vector<std::shared_ptr<const FoldedTexts>> used;
        for (Part &part : m_parts) {
            const bool textTest =
                part.condition == Condition::contains || part.condition == Condition::equals ||
                part.condition == Condition::startsWith || part.condition == Condition::endsWith;
            if (!part.column || !textTest || !part.filter.isAscii())
                continue;
            const QString &field = part.column->field;
            const auto isOurs = [&](const std::shared_ptr<const FoldedTexts> &f) {
                return f && f->isOf(all, field);
            };
            auto found = std::find_if(used.cbegin(), used.cend(), isOurs);
            if (found == used.cend()) {
                found = std::find_if(memo.folded.cbegin(), memo.folded.cend(), isOurs);
                if (found != memo.folded.cend())
                    used.push_back(*found);
                else if (std::shared_ptr<const FoldedTexts> made = foldTexts(all, field))
                    used.push_back(std::move(made));
                else
                    continue;
                found = used.cend() - 1;
            }
            part.folded = found->get();
        }
        memo.folded = std::move(used);
    }

    // `position`: the row's place in the rows the memo's texts were made of.
    bool matches(const GridRow &row, qsizetype position = -1)
    {
        for (Part &part : m_parts) {
            bool kept = false;
            if (const FoldedTexts *folded = part.folded;
                folded && position >= 0 && folded->plain[std::size_t(position)]) {
                const auto at = std::size_t(position);
                const quint32 from = at == 0 ? 0 : folded->ends[at - 1];
                kept = part.filter.testLowered(part.condition, folded->units.data() + from,
                                               qsizetype(folded->ends[at] - from));
            } else if (part.everyColumn) {
                kept = std::any_of(m_columns.cbegin(), m_columns.cend(), [&](const GridColumn &c) {
                    return !c.hidden &&
                           cellMatches(row.cell(c.field), c, part.filter, part.condition);
                });
            } else if (part.column) {
                if (row.layout() != part.layout || !part.layout) {
                    part.layout = row.layout();
                    part.at = part.layout ? part.layout->indexOf(part.column->field) : -1;
                }
                kept = cellMatches(row.cellAt(part.at), *part.column, part.filter, part.condition);
            }
            if (!kept)
                return false;
        }
        return true;
    }

private:
    struct Part
    {
        FilterValue filter;
        Condition condition;
        const GridColumn *column = nullptr; // none: a field no column has, which keeps nothing
        bool everyColumn = false;
        const GridRowLayout *layout = nullptr;
        int at = -1;
        const FoldedTexts *folded = nullptr;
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

// A column without texts sorts by one unsigned key a row, empty cells 0 and every number or date
// above it in the order of its value, so the rows are put in order a digit of the key at a time
// (a radix sort: a few passes over the rows, where a comparison sort of a year's 200,000 made
// some 3.5 million comparisons). Each pass keeps the order of equal digits, so rows of equal
// value keep their order.
struct NumberKey
{
    quint64 key = 0;
    qsizetype position = 0;
};

quint64 orderedBits(double number)
{
    // -0 and 0 are one value to the comparison: they must stay in their order.
    if (number == 0)
        number = 0;
    const auto bits = std::bit_cast<quint64>(number);
    constexpr quint64 sign = quint64(1) << 63;
    // Negative numbers order backwards by their bits; every key is above an empty cell's 0.
    return (bits & sign) ? ~bits : bits | sign;
}

// The places of the sorted list that must hold their rows: a page's. The rest may be in any
// order (a grid shows a page, not the whole list in order).
struct Shown
{
    qsizetype from = 0;
    qsizetype to = -1; // past the last; -1: every place
};

// A page of a long list is picked from it rather than the list sorted whole: the rows before
// the page are told apart from the rest (a selection, one pass or two over the keys) and the
// page's own rows sorted. `less` must order equal keys by position, so that, the positions
// being in the list's order, rows of equal value keep it. False when the page is too much of the
// list for that to pay.
template<typename Key, typename Less>
bool pickPage(std::vector<Key> &keys, std::vector<qsizetype> &positions, Shown shown, Less less)
{
    const auto count = qsizetype(keys.size());
    const qsizetype to = std::min(shown.to, count);
    if (shown.to < 0 || shown.from >= to || (to - shown.from) * 16 > count)
        return false;
    const auto first = keys.begin() + shown.from;
    if (shown.from > 0)
        std::nth_element(keys.begin(), first, keys.end(), less);
    std::partial_sort(first, keys.begin() + to, keys.end(), less);
    for (qsizetype i = shown.from; i < to; ++i)
        positions[std::size_t(i)] = keys[std::size_t(i)].position;
    return true;
}

void sortNumberKeys(std::vector<NumberKey> &keys, std::vector<qsizetype> &positions,
                    SortOrder order, Shown shown = {})
{
    if (order == SortOrder::descending) {
        // Largest first, equal values still in their order: the keys turned over.
        for (NumberKey &key : keys)
            key.key = ~key.key;
    }
    if (pickPage(keys, positions, shown, [](const NumberKey &a, const NumberKey &b) {
            return a.key < b.key || (a.key == b.key && a.position < b.position);
        }))
        return;
    constexpr int digitBits = 11;
    constexpr int digits = (64 + digitBits - 1) / digitBits;
    constexpr std::size_t buckets = std::size_t(1) << digitBits;
    std::vector<std::array<std::size_t, buckets>> counts(digits);
    for (auto &count : counts)
        count.fill(0);
    for (const NumberKey &key : keys) {
        for (int d = 0; d < digits; ++d)
            ++counts[std::size_t(d)][(key.key >> (d * digitBits)) & (buckets - 1)];
    }
    std::vector<NumberKey> spare(keys.size());
    for (int d = 0; d < digits; ++d) {
        std::array<std::size_t, buckets> &count = counts[std::size_t(d)];
        // A digit every key shares moves nothing.
        if (std::find(count.cbegin(), count.cend(), keys.size()) != count.cend())
            continue;
        std::size_t start = 0;
        for (std::size_t &bucket : count)
            start += std::exchange(bucket, start);
        for (const NumberKey &key : keys)
            spare[count[(key.key >> (d * digitBits)) & (buckets - 1)]++] = key;
        keys.swap(spare);
    }
    for (std::size_t i = 0; i < keys.size(); ++i)
        positions[i] = keys[i].position;
}

template<typename Key, typename Less>
void sortByKeys(std::vector<Key> &keys, std::vector<qsizetype> &positions, SortOrder order,
                Less less, Shown shown = {})
{
    const bool down = order == SortOrder::descending;
    if (pickPage(keys, positions, shown, [&less, down](const Key &a, const Key &b) {
            if (down ? less(b, a) : less(a, b))
                return true;
            if (down ? less(a, b) : less(b, a))
                return false;
            return a.position < b.position;
        }))
        return;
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
                 const QString &field, Visit visit, bool readsTexts = false)
{
    visitCells(
        rows, qsizetype(positions.size()), [&](qsizetype i) { return positions[std::size_t(i)]; },
        field, readsTexts, visit);
}

} // namespace

// The sort keys of a column of numbers and dates (NumberKey::key) for each of the held rows, in
// their order.
struct NumberKeys
{
    QString field;
    const GridRow *rows = nullptr;
    qsizetype count = 0;
    std::vector<quint64> keys;

    bool isOf(const QList<GridRow> &all, const QString &of) const
    {
        return field == of && rows == all.constData() && count == all.size();
    }
};

namespace {

quint64 numberKey(const GridCell &cell)
{
    return cell.isEmpty() ? 0 : orderedBits(cell.number());
}

// `memo`: where the keys of a column sorted before are kept, and these are left. `positions`
// are in the list's order; `shown`, the places that must be sorted.
void sortPositions(const QList<GridRow> &rows, std::vector<qsizetype> &positions,
                   const GridSort &sort, FilterMemo *memo = nullptr, Shown shown = {})
{
    if (sort.order == SortOrder::none || positions.size() < 2)
        return;
    std::vector<NumberKey> numbers;
    numbers.reserve(positions.size());
    if (memo && memo->sortKeys && memo->sortKeys->isOf(rows, sort.field)) {
        const std::vector<quint64> &kept = memo->sortKeys->keys;
        for (const qsizetype position : positions)
            numbers.push_back({kept[std::size_t(position)], position});
        sortNumberKeys(numbers, positions, sort.order, shown);
        return;
    }
    // Numbers and dates first; the first text found starts over with the text keys.
    bool texts = false;
    // Most of the rows are to be sorted: the keys of all are kept for the next sort.
    if (memo && positions.size() * 2 >= std::size_t(rows.size())) {
        auto all = std::make_shared<NumberKeys>();
        all->field = sort.field;
        all->rows = rows.constData();
        all->count = rows.size();
        all->keys.reserve(std::size_t(rows.size()));
        visitCells(
            rows, rows.size(), [](qsizetype i) { return i; }, sort.field, false,
            [&](const GridCell &cell, qsizetype) {
                if (!cell.isEmpty() && !cell.hasNumber()) {
                    texts = true;
                    return false;
                }
                all->keys.push_back(numberKey(cell));
                return true;
            });
        if (!texts) {
            for (const qsizetype position : positions)
                numbers.push_back({all->keys[std::size_t(position)], position});
            memo->sortKeys = std::move(all);
            sortNumberKeys(numbers, positions, sort.order, shown);
            return;
        }
    } else {
        forEachCell(rows, positions, sort.field, [&](const GridCell &cell, qsizetype position) {
            if (!cell.isEmpty() && !cell.hasNumber()) {
                texts = true;
                return false;
            }
            numbers.push_back({numberKey(cell), position});
            return true;
        });
        if (!texts) {
            sortNumberKeys(numbers, positions, sort.order, shown);
            return;
        }
    }
    numbers = {};
    std::vector<SortKey> keys;
    keys.reserve(positions.size());
    forEachCell(
        rows, positions, sort.field,
        [&](const GridCell &cell, qsizetype position) {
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
        },
        true);
    sortByKeys(
        keys, positions, sort.order,
        [](const SortKey &a, const SortKey &b) {
            if (a.rank != b.rank)
                return a.rank < b.rank;
            if (a.rank == 1)
                return a.number < b.number;
            if (a.rank == 2)
                return textBefore(a, b);
            return false;
        },
        shown);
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
    if (memo)
        plan.useFolded(all, *memo);
    const auto keep = [&](qsizetype i) {
        if (plan.matches(all[i], i))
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
    GridPage page;
    const auto count = qsizetype(shown.size());
    page.totalRows = count;
    if (count == 0)
        return page;
    const qsizetype size = request.pageSize > 0 ? request.pageSize : count;
    page.pageCount = int((count + size - 1) / size);
    const qsizetype start = std::max<qsizetype>(0, qsizetype(request.page - 1) * size);
    const qsizetype end = std::min(count, qsizetype(request.page) * size);
    // Only the page's places need their rows.
    if (request.sort && start < end)
        sortPositions(all, shown, *request.sort, memo, Shown{start, end});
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

#pragma once

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

// The vocabulary every list and report grid is declared in: columns, rows of typed cells, page
// requests and their answers. Nothing here draws; the model and the view read it.
struct ThemeRoles;

namespace grid {

enum class ColumnType { text, number, date };
// What the footer shows under a column: nothing, "Total", the sum of the rows on hand, how
// many rows there are, or a text of the screen's own that no filter of the grid changes (a
// total over every record, shown or not).
enum class FooterKind { none, label, sum, count, fixed };
enum class SortOrder { none, ascending, descending };

// What a row holds under a field: nothing, a text, a number (amounts, quantities, positions)
// or a date-time.
using GridValue = std::variant<std::monostate, QString, double, QDateTime>;

// One value with its sort key, worked out once when the cell is made so that sorting 100,000
// rows compares numbers and texts, never re-reads variants or parses dates. A grid of client
// rows holds millions of these: a cell keeps its one value in place (32 bytes), not a variant
// beside a copy of its number.
class GridCell
{
public:
    GridCell() noexcept {}
    GridCell(GridValue value); // NOLINT(google-explicit-constructor): cells are written as values
    GridCell(const GridCell &other);
    // The moves and the destructor are in line: making, sorting and dropping a long list's rows
    // does them millions of times, mostly on numbers, where they are a copy of 16 bytes.
    GridCell(GridCell &&other) noexcept { moveFrom(std::move(other)); }
    GridCell &operator=(const GridCell &other);
    GridCell &operator=(GridCell &&other) noexcept
    {
        if (this != &other) {
            clear();
            moveFrom(std::move(other));
        }
        return *this;
    }
    ~GridCell() { clear(); }

    GridValue value() const;
    // No value, an empty text or an invalid date: sorts before everything else.
    bool isEmpty() const { return m_empty; }
    // Numbers and dates (milliseconds since the epoch) order by this.
    bool hasNumber() const { return !m_empty && (m_kind == Kind::number || m_kind == Kind::date); }
    double number() const
    {
        if (m_kind == Kind::number)
            return m_store.number;
        return m_kind == Kind::date ? m_store.date.msecs : 0;
    }
    // The number as a sum reads it: an empty cell or a text counts as 0.
    double amount() const { return m_kind == Kind::number && !m_empty ? m_store.number : 0; }
    bool isDate() const { return m_kind == Kind::date; }
    // Holds a number (not-a-number included, which counts as empty).
    bool isNumber() const { return m_kind == Kind::number; }
    const QDateTime *dateData() const
    {
        return m_kind == Kind::date ? &m_store.date.when : nullptr;
    }
    // The text of a text cell; empty for the other kinds.
    QString text() const { return m_kind == Kind::text ? m_store.text : QString(); }
    // The text of a text cell in place, null for the other kinds.
    const QString *textData() const { return m_kind == Kind::text ? &m_store.text : nullptr; }

private:
    enum class Kind : quint8 { none, text, number, date };
    struct Dated
    {
        double msecs;
        QDateTime when;
    };
    union Store
    {
        Store() noexcept {}
        ~Store() {}
        QString text;
        double number;
        Dated date;
    };

    void copyFrom(const GridCell &other);
    void moveFrom(GridCell &&other) noexcept
    {
        switch (other.m_kind) {
        case Kind::none: break;
        case Kind::text: new (&m_store.text) QString(std::move(other.m_store.text)); break;
        case Kind::number: m_store.number = other.m_store.number; break;
        case Kind::date: new (&m_store.date) Dated(std::move(other.m_store.date)); break;
        }
        m_kind = other.m_kind;
        m_empty = other.m_empty;
    }
    void clear() noexcept
    {
        switch (m_kind) {
        case Kind::none:
        case Kind::number: break;
        case Kind::text: m_store.text.~QString(); break;
        case Kind::date: m_store.date.~Dated(); break;
        }
        m_kind = Kind::none;
        m_empty = true;
    }

    Store m_store;
    Kind m_kind = Kind::none;
    bool m_empty = true;
};

// The field keys of a family of rows, shared by every row built from one column table, so that a
// row is a plain list of cells and a field is looked up once per column rather than per cell.
struct GridRowLayout
{
    QStringList fields;
    QHash<QString, int> index;

    explicit GridRowLayout(QStringList keys);
    int indexOf(const QString &field) const { return index.value(field, -1); }
};

// A map from a column's field key to a cell.
class GridRow
{
public:
    GridRow() = default;
    explicit GridRow(std::shared_ptr<const GridRowLayout> layout);
    // A row written out by hand: {{"voucherNo", u"S-1"_s}, {"finalTotal", 120.5}}.
    GridRow(std::initializer_list<std::pair<QString, GridValue>> values);

    // The cell under `field`; an empty cell when the row has none.
    const GridCell &cell(const QString &field) const;
    const GridCell &cellAt(int index) const;
    void setAt(int index, GridCell cell);
    // Adds the field to this row's own layout when it has no such field.
    void set(const QString &field, GridCell cell);

    const GridRowLayout *layout() const { return m_layout.get(); }
    qsizetype size() const { return m_cells.size(); }

    // Where the row came from in the records its page was made from (GridPage::records), so a
    // tap finds its record however the rows were sorted or filtered; -1 for a row of no record.
    qsizetype source() const { return m_source; }
    void setSource(qsizetype source) { m_source = source; }

private:
    std::shared_ptr<const GridRowLayout> m_layout;
    QList<GridCell> m_cells;
    qsizetype m_source = -1;
};

// One icon button of a row-action column: the rounded button of the theme colour `fill`. The
// grid reports its `key` with the row's record (RecordGrid::onAction).
struct RowAction
{
    QString key;
    QString icon; // an icon of the application ("edit") or an asset path
    QColor ThemeRoles::*fill = nullptr;
    QString tip = {};

    // The orange edit button, delete, print and view.
    static RowAction edit();
    static RowAction remove();
    static RowAction print();
    static RowAction view();
    bool operator==(const RowAction &) const = default;
};

// One part of a cell drawn as pieces (RecordColumns::drawn), laid left to right in the cell:
// a text, an icon, a chip (a rounded label on a fill) or a check box. The pieces are made from
// the row's record whenever the cell is painted, so their colours are the theme's of that moment.
// A piece with a key is pressed as a row's button is: the grid reports the key with the row
// (DataGrid::actionTriggered), and the record reaches RecordGrid::onAction.
struct CellPiece
{
    enum class Kind { text, icon, chip, check, photo };
    Kind kind = Kind::text;
    QString text = {};
    // An application icon ("verified") or an asset path.
    QString icon = {};
    // The text's or the icon's colour; none: the grid's text colour.
    QColor colour = {};
    QColor fill = {};
    // A chip's or an icon's box; empty: a chip as wide as its text, an icon of 16 by 16.
    QSize size = {};
    bool checked = false;
    QString key = {};

    static CellPiece label(QString text, QColor colour = {})
    {
        return {.text = std::move(text), .colour = colour};
    }
    static CellPiece picture(QString icon, QColor colour = {}, QSize size = {})
    {
        return {.kind = Kind::icon, .icon = std::move(icon), .colour = colour, .size = size};
    }
    static CellPiece chip(QString text, QColor fill, QColor colour, QSize size = {})
    {
        return {.kind = Kind::chip,
                .text = std::move(text),
                .colour = colour,
                .fill = fill,
                .size = size};
    }
    // A person's round photo from the address `url`, `diameter` across; while it is on its way,
    // and when it cannot be had, `initials` in `ink` on a circle of `fill`.
    static CellPiece photo(QString url, QString initials, QColor fill, QColor ink,
                           int diameter = 40)
    {
        return {.kind = Kind::photo,
                .text = std::move(initials),
                .icon = std::move(url),
                .colour = ink,
                .fill = fill,
                .size = {diameter, diameter}};
    }
    static CellPiece checkBox(bool checked, QString key)
    {
        return {.kind = Kind::check, .checked = checked, .key = std::move(key)};
    }
};

struct GridColumn
{
    QString title = {};
    QString field = {};
    ColumnType type = ColumnType::text;
    // Number columns: a decimal pattern ("#,###.##"); date columns: a date pattern
    // ("dd-MM-yyyy", the default). Empty: numbers in their shortest form.
    QString pattern = {};
    // Percentages of the window width unless `widthInPixels`; a width of 0 takes the default.
    double width = 0;
    double minWidth = 0;
    bool widthInPixels = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool hidden = false;
    // Kept in view at the start while the grid scrolls sideways.
    bool frozen = false;
    FooterKind footer = FooterKind::none;
    // FooterKind::count: only the rows whose cell reads this text are counted (the days marked
    // "Yes"), also in the spreadsheet's "Total:" line; empty counts every row.
    QString countOf = {};
    // The footer of FooterKind::fixed.
    QString footerText = {};
    // Not null: the footer is drawn in this colour of the theme, whatever its kind (a fixed
    // figure whose colour tells its sign).
    QColor ThemeRoles::*footerColor = nullptr;
    // Not empty: every cell of the column holds these buttons, in order (the row's actions);
    // the column is neither sorted, filtered nor exported.
    QList<RowAction> actions = {};
    // Not null: the cells' text is drawn in this colour of the theme (&ThemeRoles::success).
    QColor ThemeRoles::*textColor = nullptr;
    // Set: the cells are drawn as the pieces this makes of the row's record (null for a row of
    // no record) and the cell's text; the cell's value stays what the column sorts, filters and
    // exports by.
    std::function<QList<CellPiece>(const void *record, const QString &text)> pieces = {};
    // Neither sorted by its title nor given a filter field: a value worked out on screen that
    // the server holding the list cannot order or search.
    bool noMenu = false;
    // Sorted by its title but given no filter field: a cell drawn from several values (a
    // contact's name and phone) that a typed text would not search the way the user reads it.
    bool noFilter = false;
    // Hidden on screen but still a column of the spreadsheet export, in its place: a record's
    // id that whoever reads the workbook matches rows by. The CSV and the PDF show what is drawn.
    bool exportedWhenHidden = false;

    bool hasActions() const { return !actions.isEmpty(); }
};

// The text a person reads in a cell of `column`.
QString cellText(const GridCell &cell, const GridColumn &column);
// What a FooterKind::count column counts of `rows`: every row, or those whose cell reads its
// `countOf`.
qsizetype countedRows(const QList<GridRow> &rows, const GridColumn &column);

// The eight comparisons of the filter row.
enum class Condition {
    contains,
    equals,
    startsWith,
    endsWith,
    greaterThan,
    greaterOrEqual,
    lessThan,
    lessOrEqual,
};

// What a list calls the eight comparisons: the texts its filter menu shows and its server reads
// in "filter". Each screen names them as its own list does (the inventory's server reads
// "Search" where the sales list's reads "Contains"); a screen that names none gets these.
struct ConditionTitles
{
    QString contains = QStringLiteral("Contains");
    QString equals = QStringLiteral("Equals");
    QString startsWith = QStringLiteral("Starts with");
    QString endsWith = QStringLiteral("Ends with");
    QString greaterThan = QStringLiteral("Greater than");
    QString greaterOrEqual = QStringLiteral("Greater than or equal to");
    QString lessThan = QStringLiteral("Less than");
    QString lessOrEqual = QStringLiteral("Less than or equal to");

    // In the menu's order.
    QStringList list() const;
    QString title(Condition condition) const;
    // The comparison a title names; none for a text that is no title of these.
    std::optional<Condition> conditionOf(const QString &title) const;
    bool operator==(const ConditionTitles &) const = default;
};

// The default titles, in the menu's order.
QStringList filterOperators();
// The field of a filter row that looks at every shown column.
inline constexpr QStringView filterAllFields = u"all";

struct GridFilterRow
{
    QString field; // a column's field, or "all"
    QString op;    // a title of the grid's ConditionTitles
    QString value;

    bool operator==(const GridFilterRow &) const = default;
};

struct GridSort
{
    QString field = {};
    SortOrder order = SortOrder::none;

    bool operator==(const GridSort &) const = default;
};

// One page asked of a page source.
struct GridPageRequest
{
    int page = 1;     // 1 for the first page
    int pageSize = 0; // 0: one page of every row
    std::optional<GridSort> sort = {};
    QList<GridFilterRow> filters = {}; // in the order the user set them
    // Asked because the sort or the filters were set (the first page again), not by the pager:
    // a server's list may find nothing new in it (the same filter typed again).
    bool forQuery = false;
};

// A page source's answer.
struct GridPage
{
    QList<GridRow> rows;
    int pageCount = 0;
    // Rows over all pages (after the filters), for "Showing 26 to 50 of 137 results"; -1 when
    // the source does not tell.
    qint64 totalRows = -1;
    // The records the rows were made from, each row naming its own by GridRow::source(); kept
    // with the rows so that both are replaced by the same answer. Empty for rows of no records.
    std::shared_ptr<const void> records = {};
    // The sums of `rows` by field, where the source made them beside the rows (on the worker
    // that made the rows); a footer sum not in it is added up when painted.
    QHash<QString, double> sums = {};
};

// A row stays when it satisfies every filter row. Texts compare without regard to case against
// what the cell shows (and, for numbers, their plain digits); the four orderings compare
// numbers and dates by value when the filter value reads as one, texts otherwise. A filter on a
// field no column has keeps nothing; "all" keeps a row that satisfies it in any column that is
// not hidden. The rows' comparisons are named by `titles`; a name that is none of them
// compares as "contains".
bool rowMatches(const GridRow &row, const QList<GridFilterRow> &filters,
                const QList<GridColumn> &columns, const ConditionTitles &titles = {});

// Sorts by the field's cells, keeping the order of equal rows: empty values first, then numbers
// and dates by value, then texts by character order; descending compares the second row with
// the first.
void sortRows(QList<GridRow> &rows, const GridSort &sort);

// The rows of held rows that a filter kept, by position, and the filters that kept them. A
// keystroke that adds to a filter's text can only keep fewer rows: the next filter then tests
// these alone instead of every held row. The holder forgets it when its rows change.
// It also keeps the texts of the columns the filters look at, laid end to end in lower case, so
// that each keystroke reads one block of memory instead of every row's cell and text where they
// lie (a year's rows spread over the heap: fetching them was most of a keystroke's time).
// And the sort keys of the last number or date column sorted, so that the same column sorted the
// other way (a title clicked again) reads no row.
struct FoldedTexts;
struct NumberKeys;
struct FilterMemo
{
    QList<GridFilterRow> filters;
    std::vector<qsizetype> kept;
    bool valid = false;
    std::vector<std::shared_ptr<const FoldedTexts>> folded;
    std::shared_ptr<const NumberKeys> sortKeys;
};

// Whether every row `after` keeps is one `before` kept: the same rows in the same order on the
// same fields and comparisons, rows added at the end, and each value the same or, for
// "contains", "starts with" and "ends with", holding the value before (without regard to case)
// as that comparison reads it.
bool filtersNarrow(const QList<GridFilterRow> &before, const QList<GridFilterRow> &after,
                   const ConditionTitles &titles = {});

// The in-memory page source: filters, sorts and cuts `all` as the request asks. A page past the
// last is empty; no rows give a page count of 0. With a memo of the same rows, a filter that
// narrows the one before tests only the rows that one kept; the memo is left holding this one.
GridPage clientPage(const QList<GridRow> &all, const QList<GridColumn> &columns,
                    const GridPageRequest &request, const ConditionTitles &titles = {},
                    FilterMemo *memo = nullptr);

// The sum of the field's numbers over `rows`, an empty value or a text counting as 0.
double fieldSum(const QList<GridRow> &rows, const QString &field);
// The sums of several fields in one walk over the rows: each row's cells are read while they are
// in cache, where one walk per field would fetch every row again (48,000 rows, a dozen sums).
QHash<QString, double> fieldSums(const QList<GridRow> &rows, const QStringList &fields);

} // namespace grid

// A cell's value moves by its bytes (texts and dates do), so a row's cells are moved as a block.
Q_DECLARE_TYPEINFO(grid::GridCell, Q_RELOCATABLE_TYPE);

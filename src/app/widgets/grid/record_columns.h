#pragma once

#include "app/data/json/codec.h"
#include "app/data/json/date_time_value.h"
#include "app/widgets/grid/grid_types.h"

#include <QFlags>

#include <concepts>
#include <functional>
#include <tuple>
#include <type_traits>

namespace grid {

namespace detail {
// The local date-time of a value marked local, the instant and wall clock of
// DateTimeValue::dateTime() without its zone lookup for every value (see the .cpp).
QDateTime wallClock(const DateTimeValue &dateTime);
} // namespace detail

// A record's member as a cell value: texts as texts, numbers as numbers, dates as dates; an
// absent optional is an empty cell.
inline GridValue gridValue(const QString &text)
{
    return text;
}
inline GridValue gridValue(const QDateTime &dateTime)
{
    return dateTime;
}
inline GridValue gridValue(const DateTimeValue &dateTime)
{
    return dateTime.isValid() ? GridValue(detail::wallClock(dateTime)) : GridValue();
}
template<typename T>
requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>) GridValue gridValue(T number)
{
    return double(number);
}
template<typename T>
GridValue gridValue(const std::optional<T> &value)
{
    return value ? gridValue(*value) : GridValue();
}
inline GridValue gridValue(GridValue value)
{
    return value;
}

// What a column does differently from its kind's plain look, a word each, joined with |:
// `money | right | total`.
namespace look {
enum Look : unsigned {
    centre = 1,  // title and cells centred
    right = 2,   // cells to the right
    money = 4,   // "1,234.5": grouped, at most two decimals
    number = 8,  // "1,234": grouped whole numbers
    date = 16,   // "dd-MM-yyyy"
    total = 32,  // the page's sum under the column, and in the exports
    frozen = 64, // kept in view at the start while the grid scrolls sideways
    hidden = 128,
    noMenu = 256,      // neither sorted nor filtered (a value the server does not hold)
    paisa = 512,       // "1234.50": an amount to the paisa, two decimals, not grouped
    totalLabel = 1024, // "Total" under the column, beside the sums
    noFilter = 2048,   // sorted by its title but given no filter field
};
Q_DECLARE_FLAGS(Looks, Look)
} // namespace look

namespace detail {

template<typename T>
struct Unwrapped
{
    using Type = T;
};
template<typename T>
struct Unwrapped<std::optional<T>>
{
    using Type = T;
};

// What a column shows of a value of type V: numbers as numbers, dates as dates, the rest as
// text; a format word changes it.
template<typename V>
constexpr ColumnType kindOf()
{
    using T = typename Unwrapped<std::remove_cvref_t<V>>::Type;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
        return ColumnType::number;
    else if constexpr (std::is_same_v<T, DateTimeValue> || std::is_same_v<T, QDateTime>)
        return ColumnType::date;
    else
        return ColumnType::text;
}

// The key of `member` in R's field table, as the server spells it (and sorts and filters by).
template<typename R, typename M>
QString fieldKey(M R::*member)
{
    QString key;
    std::apply(
        [&](const auto &...entry) {
            const auto one = [&](const auto &e) {
                using E = std::remove_cvref_t<decltype(e)>;
                if constexpr (std::is_same_v<typename E::Record, R> &&
                              std::is_same_v<typename E::Member, M>) {
                    if (e.member == member)
                        key = QString::fromUtf8(e.key.data(), qsizetype(e.key.size()));
                }
            };
            (one(entry), ...);
        },
        R::fields());
    Q_ASSERT_X(!key.isEmpty(), "RecordColumns", "a column's member is not in the field table");
    return key;
}

void applyLooks(GridColumn &column, look::Looks looks);

// Runs `make(from, to)` over [0, count) in parts of `part`, on the calling thread and on the
// program's pool threads that are idle at once, and returns when every part is made. The caller
// makes every part no worker took, so a busy pool only makes it slower, never waits on it. An
// exception from a part is thrown here once every part that was begun has ended.
void inParts(qsizetype count, qsizetype part,
             const std::function<void(qsizetype, qsizetype)> &make);

} // namespace detail

// The two columns most lists open with: the record's id, kept in the row for the actions but
// hidden, and "S/n", the record's position in the list; both stay in view while the grid scrolls.
inline GridColumn idColumn(double width)
{
    return {.title = QStringLiteral("ID"),
            .field = QStringLiteral("id"),
            .width = width,
            .minWidth = width,
            .hidden = true,
            .frozen = true};
}
inline GridColumn serialColumn(double width)
{
    return {.title = QStringLiteral("S/n"),
            .field = QStringLiteral("sn"),
            .type = ColumnType::number,
            .pattern = QStringLiteral("#,###"),
            .width = width,
            .minWidth = width,
            .alignment = Qt::AlignCenter,
            .frozen = true};
}

// The column table of a grid over records of type R, a column in a line: its title, the
// member it shows (its key comes from R's field table, so a server sorts and filters by the name
// it knows), its width in percent of the window, which is also its least width, its looks and
// the theme colour of its text.
//
//     using namespace grid::look;
//     using S = SaleModel;
//     grid::RecordColumns<S> c;
//     c.id(10).serial(8);
//     c.add(u"Invoice No"_s, &S::voucherNo, 20, frozen);
//     c.add(u"Customer"_s, u"customer"_s, 25, &customerName);
//     c.add(u"Total"_s, &S::finalTotal, 15, money | right | total, &ThemeRoles::success);
//     c.actions(12, {grid::RowAction::edit(), grid::RowAction::print()});
//
// A member's kind gives the column's (numbers, dates, texts); a column that reads through a
// function shows text unless a look says otherwise.
template<typename R>
class RecordColumns
{
public:
    using Getter = std::function<GridValue(const R &)>;

    // The column of a data member, keyed as R's field table names it.
    template<typename M>
    RecordColumns &add(QString title, M R::*member, double width, look::Looks looks = {},
                       QColor ThemeRoles::*colour = nullptr) requires(!std::is_function_v<M>)
    {
        return add(std::move(title), detail::fieldKey(member), width, member, looks, colour);
    }

    // A column under a key of its own, read by a member, a const member function or a function
    // of the record.
    template<typename F>
    requires std::invocable<const F &, const R &> RecordColumns &
    add(QString title, QString key, double width, F reader, look::Looks looks = {},
        QColor ThemeRoles::*colour = nullptr)
    {
        using V = std::invoke_result_t<const F &, const R &>;
        GridColumn column{.title = std::move(title),
                          .field = std::move(key),
                          .type = detail::kindOf<V>(),
                          .width = width,
                          .minWidth = width,
                          .textColor = colour};
        detail::applyLooks(column, looks);
        return add(std::move(column), Getter([reader = std::move(reader)](const R &r) {
                       return gridValue(std::invoke(reader, r));
                   }));
    }

    // The column in full, for what the looks do not say. A column without a getter stays
    // empty, except "sn", the record's position in the list counted from 1 (on a server's page,
    // its position over all pages).
    RecordColumns &add(GridColumn column, Getter getter = {})
    {
        m_columns.append(std::move(column));
        m_getters.push_back(std::move(getter));
        m_layout.reset();
        return *this;
    }
    template<typename M>
    RecordColumns &add(GridColumn column, M R::*member) requires(!std::is_function_v<M>)
    {
        return add(std::move(column), [member](const R &r) { return gridValue(r.*member); });
    }
    template<typename V>
    RecordColumns &add(GridColumn column, V (R::*getter)() const)
    {
        return add(std::move(column), [getter](const R &r) { return gridValue((r.*getter)()); });
    }

    // The hidden id (kept in the row for its actions) and "S/n", both frozen at the start.
    RecordColumns &id(double width) requires requires(const R &r) { gridValue(r.id); }
    {
        return add(idColumn(width), [](const R &r) { return gridValue(r.id); });
    }
    RecordColumns &serial(double width) { return add(serialColumn(width)); }
    // "S/n" counts from 1 on each page, rather than over every page (the second page of 25
    // opening at 26).
    RecordColumns &numberEachPage()
    {
        m_eachPage = true;
        return *this;
    }
    // A column drawn as pieces (chips, icons, check boxes, coloured texts) that `pieces` makes of
    // the record and the text of its cell whenever the cell is painted; `value` is what the
    // column sorts, filters and exports by.
    template<typename F, typename P>
    requires std::invocable<const F &, const R &> RecordColumns &drawn(GridColumn column, F value,
                                                                       P pieces)
    {
        column.pieces = piecesOf(std::move(pieces));
        return add(std::move(column), Getter([value = std::move(value)](const R &r) {
                       return gridValue(std::invoke(value, r));
                   }));
    }
    // The same over the cell a column without a reader holds ("sn", the record's position).
    template<typename P>
    RecordColumns &drawn(GridColumn column, P pieces)
    {
        column.pieces = piecesOf(std::move(pieces));
        return add(std::move(column));
    }
    // The row's buttons, in order; the first is what Enter on the row runs.
    RecordColumns &actions(double width, QList<RowAction> actions)
    {
        return add({.title = QStringLiteral("•••"),
                    .field = QStringLiteral("action"),
                    .width = width,
                    .minWidth = width,
                    .alignment = Qt::AlignCenter,
                    .actions = std::move(actions)});
    }
    // The same `pixels` wide however wide the window is: buttons side by side that must not
    // crowd each other on a narrow window.
    RecordColumns &actionsInPixels(int pixels, QList<RowAction> buttons)
    {
        actions(pixels, std::move(buttons));
        m_columns.last().widthInPixels = true;
        return *this;
    }

    // The columns added so far may shrink below their widths (down to the grid's own least) in
    // a scaled grid: their widths become proportions, for a grid that must show every column
    // in the room it has (a picker in a dialog).
    RecordColumns &shrinkable()
    {
        for (GridColumn &column : m_columns)
            column.minWidth = 0;
        return *this;
    }

    const QList<GridColumn> &columns() const { return m_columns; }

    // The row of one record; `source` is its index in the records the page keeps.
    GridRow row(const R &record, qint64 position, qsizetype source = -1) const
    {
        GridRow row(layout());
        for (int i = 0; i < int(m_columns.size()); ++i) {
            const Getter &getter = m_getters[std::size_t(i)];
            if (getter)
                row.setAt(i, GridCell(getter(record)));
            else if (m_columns[i].field == u"sn")
                row.setAt(i, GridCell(double(position)));
        }
        row.setSource(source);
        return row;
    }

    // One row per record in list order, `sn` counting from `firstPosition`, each row naming its
    // record's index in `records`. `spread`: a long list is made on the idle pool threads too;
    // without, on the calling thread alone (work behind what is on screen, which must leave the
    // other cores to the window's thread).
    QList<GridRow> rows(const QList<R> &records, qint64 firstPosition = 1, bool spread = true) const
    {
        const qint64 first = m_eachPage ? 1 : firstPosition;
        QList<GridRow> out;
        if (records.size() < rowsInPartsFrom || !spread) {
            out.reserve(records.size());
            for (qsizetype i = 0; i < records.size(); ++i)
                out.append(row(records[i], first + i, i));
            return out;
        }
        // A long list (a report's tens of thousands of lines) is made on more than one core:
        // on one, making its rows is most of the wait before a tab's first page shows.
        layout(); // made once, before the parts read it
        out.resize(records.size());
        GridRow *made = out.data();
        detail::inParts(records.size(), rowsInPartsFrom / 2,
                        [this, &records, made, first](qsizetype from, qsizetype to) {
                            for (qsizetype i = from; i < to; ++i)
                                made[i] = row(records[i], first + i, i);
                        });
        return out;
    }

    // From this many records, rows() makes them in parts on more than one thread.
    static constexpr qsizetype rowsInPartsFrom = 4'096;

    // The rows' shared field keys, made on first use: a table handed to a worker has it made
    // first, on the thread that owns the table.
    std::shared_ptr<const GridRowLayout> layout() const
    {
        if (!m_layout) {
            QStringList fields;
            for (const GridColumn &column : m_columns)
                fields.append(column.field);
            m_layout = std::make_shared<const GridRowLayout>(fields);
        }
        return m_layout;
    }

private:
    template<typename P>
    static std::function<QList<CellPiece>(const void *, const QString &)> piecesOf(P pieces)
    {
        static_assert(
            std::is_invocable_r_v<QList<CellPiece>, const P &, const R &, const QString &>,
            "pieces(record, cell text) makes the cell's pieces");
        return [pieces = std::move(pieces)](const void *record, const QString &text) {
            return record ? QList<CellPiece>(
                                std::invoke(pieces, *static_cast<const R *>(record), text))
                          : QList<CellPiece>();
        };
    }

    QList<GridColumn> m_columns;
    std::vector<Getter> m_getters;
    bool m_eachPage = false;
    mutable std::shared_ptr<const GridRowLayout> m_layout;
};

} // namespace grid

Q_DECLARE_OPERATORS_FOR_FLAGS(grid::look::Looks)

#pragma once

#include "app/data/json/date_time_value.h"
#include "app/widgets/grid/grid_types.h"

#include <concepts>
#include <functional>
#include <type_traits>

namespace grid {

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
    return dateTime.isValid() ? GridValue(dateTime.dateTime()) : GridValue();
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

// The column table of a grid over records of type R: each column names the member or getter it
// shows, so a screen declares what it shows and this turns its records into rows.
//
//     RecordColumns<SaleModel> columns;
//     columns.add(grid::serialColumn(10))
//         .add({.title = u"Invoice No"_s, .field = u"voucherNo"_s, .frozen = true},
//              &SaleModel::voucherNo)
//         .add({.title = u"Customer"_s, .field = u"customer"_s},
//              [](const SaleModel &s) { return GridValue(customerName(s)); });
template<typename R>
class RecordColumns
{
public:
    using Getter = std::function<GridValue(const R &)>;

    // A column without a getter stays empty, except "sn", the record's position in the list
    // counted from 1 (on a server's page, its position over all pages).
    RecordColumns &add(GridColumn column, Getter getter = {})
    {
        m_columns.append(std::move(column));
        m_getters.push_back(std::move(getter));
        m_layout.reset();
        return *this;
    }

    // A column showing a data member: `&R::openingBalance`.
    template<typename M>
    RecordColumns &add(GridColumn column, M R::*member) requires(!std::is_function_v<M>)
    {
        return add(std::move(column), [member](const R &r) { return gridValue(r.*member); });
    }

    // A column showing what a const member function returns: `&R::displayName`.
    template<typename V>
    RecordColumns &add(GridColumn column, V (R::*getter)() const)
    {
        return add(std::move(column), [getter](const R &r) { return gridValue((r.*getter)()); });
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
    // record's index in `records`.
    QList<GridRow> rows(const QList<R> &records, qint64 firstPosition = 1) const
    {
        QList<GridRow> out;
        out.reserve(records.size());
        for (qsizetype i = 0; i < records.size(); ++i)
            out.append(row(records[i], firstPosition + i, i));
        return out;
    }

private:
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

    QList<GridColumn> m_columns;
    std::vector<Getter> m_getters;
    mutable std::shared_ptr<const GridRowLayout> m_layout;
};

} // namespace grid

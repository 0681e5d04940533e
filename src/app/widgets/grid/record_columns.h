#pragma once

#include "app/widgets/grid/grid_types.h"

#include <functional>

namespace grid {

// The column table of a grid over records of type R: each column names its getter, so a screen
// declares what it shows and this turns its records into rows.
//
//     RecordColumns<SaleModel> columns;
//     columns.add({.title = u"S/n"_s, .field = u"sn"_s, .frozen = true})
//         .add({.title = u"Invoice No"_s, .field = u"voucherNo"_s, .frozen = true},
//              [](const SaleModel &s) { return GridValue(s.voucherNo.value_or(QString())); });
template<typename R>
class RecordColumns
{
public:
    using Getter = std::function<GridValue(const R &)>;

    // A column without a getter stays empty, except "sn", the row's position counted from 1.
    RecordColumns &add(GridColumn column, Getter getter = {})
    {
        m_columns.append(std::move(column));
        m_getters.push_back(std::move(getter));
        m_layout.reset();
        return *this;
    }

    const QList<GridColumn> &columns() const { return m_columns; }

    GridRow row(const R &record, int position) const
    {
        GridRow row(layout());
        for (int i = 0; i < int(m_columns.size()); ++i) {
            const Getter &getter = m_getters[std::size_t(i)];
            if (getter)
                row.setAt(i, GridCell(getter(record)));
            else if (m_columns[i].field == u"sn")
                row.setAt(i, GridCell(double(position)));
        }
        return row;
    }

    // One row per record in list order, `sn` counting from 1.
    QList<GridRow> rows(const QList<R> &records) const
    {
        QList<GridRow> out;
        out.reserve(records.size());
        int position = 0;
        for (const R &record : records)
            out.append(row(record, ++position));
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

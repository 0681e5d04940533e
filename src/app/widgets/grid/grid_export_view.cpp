#include "app/widgets/grid/grid_export_view.h"

#include "app/widgets/grid/grid_report_rows.h"

using namespace Qt::StringLiterals;

namespace grid {

namespace {

grid_export::ColumnKind kindOf(ColumnType type)
{
    switch (type) {
    case ColumnType::number: return grid_export::ColumnKind::number;
    case ColumnType::date: return grid_export::ColumnKind::date;
    case ColumnType::text: break;
    }
    return grid_export::ColumnKind::text;
}

grid_export::ExportCell exportCell(const GridCell &cell)
{
    return std::visit([](const auto &value) { return grid_export::ExportCell(value); },
                      cell.value());
}

} // namespace

grid_export::ExportTable exportTable(const GridState &state, const QStringList &totalFields)
{
    return exportTable(state, visibleColumns(state), totalFields);
}

grid_export::ExportTable exportTable(const GridState &state, const QList<GridColumn> &columns,
                                     const QStringList &totalFields)
{
    grid_export::ExportTable table;
    for (const GridColumn &column : columns)
        table.columns.push_back({column.title, kindOf(column.type), column.pattern});

    const QList<GridRow> rows = state.rows();
    table.rows.reserve(std::size_t(rows.size()));
    for (const GridRow &row : rows) {
        grid_export::ExportRow out;
        out.cells.reserve(std::size_t(columns.size()));
        for (const GridColumn &column : columns)
            out.cells.push_back(exportCell(row.cell(column.field)));
        table.rows.push_back(std::move(out));
    }

    if (!totalFields.isEmpty() && !columns.isEmpty()) {
        grid_export::ExportRow totals;
        totals.cells.resize(std::size_t(columns.size()));
        totals.cells[0] = u"Total:"_s;
        for (int c = 0; c < int(columns.size()); ++c) {
            if (totalFields.contains(columns[c].field))
                totals.cells[std::size_t(c)] = fieldSum(rows, columns[c].field);
        }
        table.footerRows.push_back(std::move(totals));
    }
    return table;
}

} // namespace grid

#include "app/widgets/grid/grid_report_rows.h"

#include "app/widgets/grid/grid_export_view.h"

using namespace Qt::StringLiterals;

namespace grid {

QList<GridColumn> visibleColumns(const GridState &state)
{
    // A row's buttons are no data.
    QList<GridColumn> columns = state.shownColumns();
    columns.removeIf([](const GridColumn &c) { return c.hasActions(); });
    return columns;
}

QList<GridColumn> spreadsheetColumns(const GridState &state)
{
    QList<GridColumn> columns = state.columns();
    columns.removeIf(
        [](const GridColumn &c) { return c.hasActions() || (c.hidden && !c.exportedWhenHidden); });
    return columns;
}

QStringList getColumnTitles(const GridState &state)
{
    QStringList titles;
    for (const GridColumn &column : visibleColumns(state))
        titles.append(column.title);
    return titles;
}

QList<GridRow> exportRows(const GridState &state)
{
    QList<GridRow> rows = state.rows();
    if (rows.isEmpty() && !state.filterRows().isEmpty())
        return state.heldRows();
    return rows;
}

std::vector<std::optional<QString>> mapPlutoRowToList(const QList<GridColumn> &columns,
                                                      const GridRow &row)
{
    std::vector<std::optional<QString>> out;
    out.reserve(std::size_t(columns.size()));
    for (const GridColumn &column : columns) {
        const GridCell &cell = row.cell(column.field);
        if (std::holds_alternative<std::monostate>(cell.value()))
            out.emplace_back(std::nullopt);
        else
            out.emplace_back(cellText(cell, column));
    }
    return out;
}

std::optional<double> reportColumnTotal(const QList<GridRow> &rows, const QString &field,
                                        QString *offending)
{
    double total = 0;
    for (const GridRow &row : rows) {
        const GridValue &id = row.cell(u"id"_s).value();
        if (std::holds_alternative<std::monostate>(id) ||
            (std::holds_alternative<QString>(id) && std::get<QString>(id).isEmpty()))
            continue;
        const GridValue &value = row.cell(field).value();
        if (const auto *number = std::get_if<double>(&value)) {
            total += *number;
        } else if (!std::holds_alternative<std::monostate>(value)) {
            if (offending)
                *offending = std::holds_alternative<QString>(value)
                                 ? std::get<QString>(value)
                                 : std::get<QDateTime>(value).toString(Qt::ISODate);
            return std::nullopt;
        }
    }
    return total;
}

grid_export::ExportTable spreadsheetTable(const GridState &state, const QStringList &sumFields)
{
    const QList<GridColumn> columns = spreadsheetColumns(state);
    grid_export::ExportTable table = exportTable(state, columns, {});
    if (sumFields.isEmpty())
        return table;
    const QList<GridRow> rows = state.rows();
    grid_export::ExportRow totals;
    totals.cells.resize(std::max<std::size_t>(1, std::size_t(columns.size())));
    totals.cells[0] = u"Total:"_s;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        if (!sumFields.contains(columns[c].field))
            continue;
        // A count under its column (the days marked "Yes") is written as the grid shows it.
        if (columns[c].footer == FooterKind::count && !columns[c].countOf.isEmpty()) {
            totals.cells[std::size_t(c)] = double(countedRows(rows, columns[c]));
            continue;
        }
        QString offending;
        const std::optional<double> total = reportColumnTotal(rows, columns[c].field, &offending);
        if (!total)
            throw grid_export::ExportError(
                u"\"%1\" in the column \"%2\" is not a number, so the column cannot be totalled."_s
                    .arg(offending, columns[c].title));
        totals.cells[std::size_t(c)] = *total;
    }
    table.footerRows.push_back(std::move(totals));
    return table;
}

grid_export::ExportTable csvTable(const GridState &state)
{
    // The columns as the spreadsheet takes them; numbers and dates stay typed, so the writer
    // shows them as the grid does and never takes "-1,250.50" for a formula.
    grid_export::ExportTable table = exportTable(state);
    table.rows.clear();
    const QList<GridColumn> columns = visibleColumns(state);
    const QList<GridRow> rows = exportRows(state);
    table.rows.reserve(std::size_t(rows.size()));
    for (const GridRow &row : rows) {
        grid_export::ExportRow out;
        out.cells.reserve(std::size_t(columns.size()));
        for (const GridColumn &column : columns)
            out.cells.push_back(
                std::visit([](const auto &value) { return grid_export::ExportCell(value); },
                           row.cell(column.field).value()));
        table.rows.push_back(std::move(out));
    }
    return table;
}

} // namespace grid

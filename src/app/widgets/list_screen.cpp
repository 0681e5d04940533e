#include "app/widgets/list_screen.h"

#include "app/widgets/filter_panel.h"

using namespace Qt::StringLiterals;

ListScreenBinding::ListScreenBinding(ScreenBase *screen, DataGrid *grid, ListScreenOptions options)
    : QObject(screen)
    , m_screen(screen)
    , m_grid(grid)
    , m_filter(options.filter)
{
    if (options.body)
        screen->setBody(grid);
    screen->setGrid(grid);
    exportOptions.title = options.title.isEmpty() ? screen->title() : options.title;
    for (const grid::GridColumn &column : grid->state().columns()) {
        // The sums, and the counts of a text (the days marked "Yes"), go under the rows.
        if (column.footer == grid::FooterKind::sum ||
            (column.footer == grid::FooterKind::count && !column.countOf.isEmpty()))
            exportOptions.totalFields.append(column.field);
    }
    if (m_filter)
        screen->addAction(u"Filter"_s, u"filter"_s, [this] { openFilter(); });
    if (options.exports) {
        screen->addAction(options.pdfTitle, u"pdf"_s, this, &ListScreenBinding::exportPdf,
                          {.fold = u"more"_s,
                           .sheetTitle = u"Export to PDF"_s,
                           .onSmall = options.exportsOnSmall});
        screen->addAction(u"Excel"_s, u"excel"_s, this, &ListScreenBinding::exportExcel,
                          {.fold = u"more"_s,
                           .sheetTitle = u"Export to Excel"_s,
                           .onSmall = options.exportsOnSmall});
    }
}

QCoro::Task<QString> ListScreenBinding::exportTo(grid_export::ExportFormat format)
{
    if (!m_grid)
        co_return QString();
    GridState state = m_grid->state();
    if (exportOptions.everyFilteredRow)
        state = state.withRows(state.filteredRows(m_grid->conditionTitles()));
    co_return co_await grid::exportGrid(std::move(state), format, exportOptions);
}

QCoro::Task<> ListScreenBinding::exportPdf()
{
    co_await exportTo(grid_export::ExportFormat::pdf);
}

QCoro::Task<> ListScreenBinding::exportExcel()
{
    co_await exportTo(grid_export::ExportFormat::xlsx);
}

CustomDialogue *ListScreenBinding::openFilter()
{
    return m_filter ? openFilterPanel(*m_filter, m_screen) : nullptr;
}

#pragma once

#include "app/widgets/grid/grid_export_action.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

namespace api {
class ListFilter;
}
class CustomDialogue;

struct ListScreenOptions
{
    // The exports' title (the files' name and the PDF's heading); empty: the screen's title.
    QString title = {};
    // "PDF" and "Excel" in the title bar, folded into one button on a small window.
    bool exports = true;
    // The PDF export's title in the title bar, as the screen spells it ("Pdf" on some lists).
    QString pdfTitle = QStringLiteral("PDF");
    // False: the exports are offered on a large window only.
    bool exportsOnSmall = true;
    // "Filter" in the title bar opens this list's filter panel.
    const api::ListFilter *filter = nullptr;
    // The grid becomes the screen's body (a screen of tabs places its grids itself).
    bool body = true;
    // A server's pages: what the grid's sort, filters, page and page size ask of the list.
    grid::ServerPaging paging = {};
};

// What bindList leaves on a list screen: the exports' options and the actions' handlers.
class ListScreenBinding : public QObject
{
    Q_OBJECT
public:
    ListScreenBinding(ScreenBase *screen, DataGrid *grid, ListScreenOptions options);

    // Where the exports go and what opens them (the system's viewer unless set); the title and
    // the summed columns come from the screen.
    grid::GridExportOptions exportOptions;
    // Writes what the grid shows; the written file's path, empty when nothing was written.
    QCoro::Task<QString> exportTo(grid_export::ExportFormat format);
    CustomDialogue *openFilter();

private:
    QCoro::Task<> exportPdf();
    QCoro::Task<> exportExcel();

    QPointer<ScreenBase> m_screen;
    QPointer<DataGrid> m_grid;
    const api::ListFilter *m_filter;
};

// The one call of a list screen: `grid` follows the controller's `list` (its loading, empty
// and error states, Retry and the screen's refresh load the list again) and becomes the body;
// the title bar gets "Filter" for the options' filter and the exports, whose totals are the
// columns that sum. Over a server's pages the grid's sort, filters, page and size are the
// list's query; over a list loaded whole they are the grid's own.
//
//     auto *grid = new RecordGrid<DayRegisterModel>(DayRegisterController::columns());
//     m_list = bindList(this, grid, &c->registers, {.filter = &c->filter});
//     m_list = bindList(this, grid, &c->vouchers, {.paging = {.keepsPage = true}});
template<typename R, typename L>
ListScreenBinding *bindList(ScreenBase *screen, RecordGrid<R> *grid, L *list,
                            ListScreenOptions options = {})
{
    if constexpr (std::is_same_v<L, api::PagedList<R>>)
        grid->follow(list, std::move(options.paging));
    else
        grid->follow(list);
    return new ListScreenBinding(screen, grid, std::move(options));
}

#pragma once

#include "app/widgets/grid/record_grid.h"
#include "app/widgets/report_frame/report_frame_controller.h"
#include "app/widgets/report_frame/report_look.h"
#include "app/widgets/screen_base.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>

class CustomDialogue;
class CustomFilterBox;

namespace report_frame {

// Whether a row of the grid counts in the footers' sums and the workbook's totals; none: every
// row does. A report whose rows break a figure down (a product's lines under it) counts the
// figure once.
using CountedRows = std::function<bool(const grid::GridRow &)>;

// What the exports write of a grid: every row its filters keep in shown order, each counted in
// the totals line (a report's rows are all amounts of the report, whether or not they carry a
// record's id) unless `counted` refuses it, dates as the "dd-MM-yyyy" text the grid shows.
GridState exportState(const GridState &state, const grid::ConditionTitles &titles,
                      const CountedRows &counted = {});

// Writes `grid`'s export as `exports` says (the small window's CSV when `small`); the written
// file's path, empty when nothing was written.
QCoro::Task<QString> exportGrid(const DataGrid *grid, Exports exports, ExportTarget target,
                                Export which, bool small, CountedRows counted = {});

// `grid` shows its loading state while any of `busy` is set and `lines` from their first page
// once none is, also after a failed load that left them as they were: the rows a report makes
// itself of what it loaded, when it has made them.
template<typename R>
void followLines(RecordGrid<R> *grid, const RxList<R> *lines, QList<const Rx<bool> *> busy)
{
    const auto show = [grid, lines, busy] {
        for (const Rx<bool> *flag : busy) {
            if ((*flag)()) {
                grid->showLoading();
                return;
            }
        }
        grid->setRecords(lines->get());
    };
    for (const Rx<bool> *flag : busy)
        QObject::connect(flag, &RxBase::changed, grid, show);
    QObject::connect(lines, &RxBase::changed, grid, show);
    show();
}

} // namespace report_frame

// The page of a period report: the title bar (the title at the start, "Filter", "PDF", Excel;
// on a small window the filter button and the sheet of "Export to PDF" and "Export to Excel"),
// the grid over the report's rows with its filter row, its loading, empty and error states and
// its footers, and the filter panel over the report's fields with Reset and Filter. A report's
// screen is this page given its grid, made in the page (a grid has a style sheet of its own, so
// each move into a parent styles its whole tree again):
//
//     auto *view = new ReportFrameView(c, look, small);
//     view->showRows(new RecordGrid<HsnSummaryModel>(columns, view), &c->rows);
class ReportFrameView : public ScreenBase
{
    Q_OBJECT
public:
    ReportFrameView(ReportFrameController *controller, report_frame::Look look, bool small,
                    QWidget *parent = nullptr);

    // The grid follows the report's rows (their loading, empty and error states, Retry and a
    // refresh load them again) and becomes the page's body, or `body` (a page that holds it)
    // does.
    template<typename R>
    void showRows(RecordGrid<R> *grid, api::RecordList<R> *rows, QWidget *body = nullptr)
    {
        grid->follow(rows);
        setBody(body ? body : grid);
        setGrid(grid);
        attach(grid);
    }

    // Rows the report makes itself of what it loaded (one product's lines of the documents)
    // rather than a list the grid follows: the grid shows its loading state while any of `busy`
    // is set and `lines` from the first page once none is; a failed load, which leaves the lines
    // as they were, shows them again. `body` (the grid, or a page that holds it) becomes the
    // page's body.
    template<typename R>
    void showLines(RecordGrid<R> *grid, const RxList<R> *lines, QList<const Rx<bool> *> busy,
                   QWidget *body = nullptr)
    {
        report_frame::followLines(grid, lines, std::move(busy));
        setBody(body ? body : grid);
        setGrid(grid);
        attach(grid);
    }
    // The exports' title as it stands when they are written (one named after the chosen
    // product); the look's titles when unset.
    void setExportTitle(std::function<QString()> title) { m_exportTitle = std::move(title); }

    DataGrid *table() const { return m_grid; }
    const report_frame::Look &look() const { return m_look; }
    // A text of the report's own under the column of `field` (a count of the records the rows
    // came from), written again whenever `changes` changes.
    void setFooterText(const QString &field, std::function<QString()> text, const RxBase &changes);

    // The filter panel over the report's fields; a report with lists of its own under them
    // opens its own.
    virtual CustomDialogue *openFilterMenuHandler();
    // The panel's fields, Reset and Filter kept above the grid (a large window's report whose
    // filter stays on the page): collapsible, closed unless `expanded`; the title bar's "Filter"
    // gives way to it. The caller puts it in the body.
    CustomFilterBox *inlineFilter(bool expanded = false);
    // The rows the paged footers and the workbook's totals add up; every row unless set.
    void setCountedRows(report_frame::CountedRows counted) { m_counted = std::move(counted); }
    // Writes the export; the written file's path, empty when nothing was written.
    QCoro::Task<QString> exportTo(report_frame::Export which);
    report_frame::ExportTarget exportTarget;

private:
    void attach(DataGrid *grid);
    void sumEveryFilteredRow();

    QPointer<ReportFrameController> m_controller;
    report_frame::Look m_look;
    bool m_small;
    DataGrid *m_grid = nullptr;
    // The paged grid's sums over every row its filters keep, by field.
    QHash<QString, QString> m_sums;
    QHash<QString, std::function<QString()>> m_ownTexts;
    report_frame::CountedRows m_counted;
    std::function<QString()> m_exportTitle;
};

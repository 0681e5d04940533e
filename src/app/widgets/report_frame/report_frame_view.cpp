#include "app/widgets/report_frame/report_frame_view.h"
#include "app/widgets/report_frame/report_filters.h"

#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_filter_box.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/grid/export_helper.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/picker/picker_field.h"

using namespace Qt::StringLiterals;

namespace report_frame {

GridState exportState(const GridState &state, const grid::ConditionTitles &titles,
                      const CountedRows &counted)
{
    QList<grid::GridRow> rows = state.filteredRows(titles);
    QList<grid::GridColumn> dates;
    for (const grid::GridColumn &column : state.columns()) {
        if (column.type == grid::ColumnType::date)
            dates.append(column);
    }
    const QString id = u"id"_s;
    for (grid::GridRow &row : rows) {
        // The workbook's totals leave out a row without an id.
        if (counted && !counted(row))
            row.set(id, grid::GridValue());
        else if (row.cell(id).isEmpty())
            row.set(id, grid::GridValue(u"row"_s));
        for (const grid::GridColumn &column : dates) {
            const grid::GridCell &cell = row.cell(column.field);
            if (!cell.isEmpty())
                row.set(column.field, grid::GridValue(grid::cellText(cell, column)));
        }
    }
    return state.withRows(std::move(rows));
}

} // namespace report_frame

ReportFrameView::ReportFrameView(ReportFrameController *controller, report_frame::Look look,
                                 bool small, QWidget *parent)
    : ScreenBase(small && !look.smallTitle.isEmpty() ? look.smallTitle : look.title, parent)
    , m_controller(controller)
    , m_look(std::move(look))
    , m_small(small)
{
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    addAction(u"Filter"_s, u"filter"_s, [this] { openFilterMenuHandler(); }, {.ownButton = true});
    const auto exporting = [this](report_frame::Export which) {
        return [this, which] {
            startTask(
                [](QPointer<ReportFrameView> view, report_frame::Export which) -> QCoro::Task<> {
                    if (view)
                        co_await view->exportTo(which);
                }(QPointer(this), which));
        };
    };
    addAction(u"PDF"_s, u"pdf"_s, exporting(report_frame::Export::pdf),
              {.fold = u"more"_s, .sheetTitle = u"Export to PDF"_s});
    addAction(u"Excel"_s, u"excel"_s, exporting(report_frame::Export::excel),
              {.fold = u"more"_s, .sheetTitle = u"Export to Excel"_s});
}

void ReportFrameView::attach(DataGrid *grid)
{
    m_grid = grid;
    // A filter field takes the font of the header it is made in as the header stands then, and
    // the header has the titles' font only once it is styled: Qt sets a sheet's font on a
    // widget and its own parts when it styles them, not on widgets laid in them before. Styled
    // first, a report's filter fields are in the titles' font; a page moved into its place
    // styles the table again all the same, and its show then finds it styled.
    grid->view()->ensurePolished();
    grid->setFilterRowVisible(true);
    grid->setStyleOptions({.borderRadius = 10});
    const bool paged = m_look.paging == report_frame::Paging::paged;
    grid->setPageSize(paged ? 25 : 0);
    grid->footer()->setTextSource([this](const grid::GridColumn &column) -> std::optional<QString> {
        const auto own = m_ownTexts.constFind(column.field);
        if (own != m_ownTexts.cend())
            return (*own)();
        if (m_look.paging == report_frame::Paging::paged && column.footer == grid::FooterKind::sum)
            return m_sums.value(column.field, formatting::twoDecimals(0));
        return std::nullopt;
    });
    // A page's sums would tell a user the takings of 25 rows as if they were the report's.
    if (paged) {
        connect(grid, &DataGrid::pageShown, this, &ReportFrameView::sumEveryFilteredRow);
        // A long list's first page may show before its other rows are made.
        connect(grid, &DataGrid::heldRowsTaken, this, &ReportFrameView::sumEveryFilteredRow);
    }
}

void ReportFrameView::sumEveryFilteredRow()
{
    const GridState state = m_grid->state();
    QList<grid::GridRow> rows = state.filteredRows(m_grid->conditionTitles());
    if (m_counted)
        rows.removeIf([this](const grid::GridRow &row) { return !m_counted(row); });
    m_sums.clear();
    for (const grid::GridColumn &column : state.columns()) {
        if (column.footer == grid::FooterKind::sum)
            m_sums.insert(column.field,
                          formatting::twoDecimals(grid::fieldSum(rows, column.field)));
    }
    m_grid->footer()->update();
}

void ReportFrameView::setFooterText(const QString &field, std::function<QString()> text,
                                    const RxBase &changes)
{
    m_ownTexts.insert(field, text);
    connect(&changes, &RxBase::changed, this, [this] {
        if (m_grid)
            m_grid->footer()->update();
    });
}

CustomDialogue *ReportFrameView::openFilterMenuHandler()
{
    ReportFrameController *c = m_controller;
    if (!c)
        return nullptr;
    if (auto *party = qobject_cast<CustomerReportController *>(c))
        bindPicker<CustomerDropDownSearch>(party->customer,
                                           QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
    bindPeriod(c->period);
    return report_frame::openFilters(c, this);
}

CustomFilterBox *ReportFrameView::inlineFilter(bool expanded)
{
    ReportFrameController *c = m_controller;
    if (!c)
        return nullptr;
    setActionShown(u"Filter"_s, false);
    if (auto *party = qobject_cast<CustomerReportController *>(c))
        bindPicker<CustomerDropDownSearch>(party->customer,
                                           QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
    bindPeriod(c->period);
    CustomFilterBox *box = report_frame::filterBox(c, expanded);
    box->setObjectName(u"reportFilterBox"_s);
    return box;
}

QCoro::Task<QString> ReportFrameView::exportTo(report_frame::Export which)
{
    report_frame::Exports exports = m_look.exports;
    if (m_exportTitle) {
        exports.excelTitle = m_exportTitle();
        exports.pdfTitle = exports.excelTitle;
    }
    QCoro::Task<QString> writing = report_frame::exportGrid(
        m_grid, std::move(exports), exportTarget, which, m_small, m_counted);
    co_return co_await std::move(writing);
}

namespace report_frame {

QCoro::Task<QString> exportGrid(const DataGrid *grid, Exports exports, ExportTarget target,
                                Export which, bool small, CountedRows counted)
{
    if (!grid)
        co_return QString();
    const GridState state = exportState(grid->state(), grid->conditionTitles(), counted);
    grid::ExportHelper helper;
    helper.folder = target.folder;
    helper.businessName = target.businessName;
    helper.open = target.open;
    helper.onPanelShown = target.onPanelShown;
    if (which == Export::excel) {
        if (small && !exports.smallCsvTitle.isEmpty()) {
            QCoro::Task<QString> writing = helper.exportCSV(exports.smallCsvTitle, state);
            co_return co_await std::move(writing);
        }
        QCoro::Task<QString> writing =
            helper.plutoToExcel(exports.excelTitle, state, exports.totalFields);
        co_return co_await std::move(writing);
    }
    if (exports.landscapePdf) {
        QCoro::Task<QString> writing = helper.exportSimplePdf(exports.pdfTitle, state);
        co_return co_await std::move(writing);
    }
    QCoro::Task<QString> writing = helper.plutoToPdf(exports.pdfTitle, state);
    co_return co_await std::move(writing);
}

} // namespace report_frame

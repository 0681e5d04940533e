#pragma once

#include "app/data/api/api_result.h"
#include "app/widgets/grid/grid_style.h"
#include "app/widgets/grid/grid_types.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/pagination_widget_v2.h"

#include <QPointer>
#include <QTableView>
#include <QWidget>

#include <QCoroTask>

#include <functional>
#include <memory>

class GridFilterHeader;
class GridFooter;
class GridStatePanel;
class QThreadPool;
class QTimer;

// What a grid on screen currently holds, readable by its controller, its footers and the
// exports, also after the grid is gone (the last values stay). A default handle is the empty
// placeholder: no columns, no rows.
class GridState
{
public:
    struct Data
    {
        QList<grid::GridColumn> columns; // frozen first, as the grid lays them out
        QList<grid::GridRow> rows;       // the page on screen, in shown order
        QList<grid::GridFilterRow> filters;
        std::optional<grid::GridSort> sort;
        int page = 0; // 1 for the first; 0 before the first answer
        int pageCount = 0;
        int pageSize = 0; // 0: one page of every row
        qint64 totalRows = -1;
        // Client mode: every row the grid holds, before filters, sort and paging; empty for a
        // grid that asks the server, which holds only the page on screen.
        QList<grid::GridRow> heldRows;
        // The width each column was last laid out at, in pixels, by index into `columns`.
        QList<int> widths;
        // Whether the sum footer under the rows is shown.
        bool footerShown = false;
    };

    GridState() = default;
    explicit GridState(std::shared_ptr<const Data> data)
        : m_data(std::move(data))
    {}

    bool isPlaceholder() const { return !m_data; }
    QList<grid::GridColumn> columns() const
    {
        return m_data ? m_data->columns : QList<grid::GridColumn>();
    }
    // The columns that are drawn, in shown order.
    QList<grid::GridColumn> shownColumns() const;
    QList<grid::GridRow> rows() const { return m_data ? m_data->rows : QList<grid::GridRow>(); }
    // The filter rows as (field, operator, value), in the order the user set them.
    QList<grid::GridFilterRow> filterRows() const
    {
        return m_data ? m_data->filters : QList<grid::GridFilterRow>();
    }
    std::optional<grid::GridSort> sort() const { return m_data ? m_data->sort : std::nullopt; }
    int page() const { return m_data ? m_data->page : 0; }
    int pageCount() const { return m_data ? m_data->pageCount : 0; }
    int pageSize() const { return m_data ? m_data->pageSize : 0; }
    qint64 totalRows() const { return m_data ? m_data->totalRows : -1; }
    // The rows held before the filters (client mode), else the page on screen.
    QList<grid::GridRow> heldRows() const;
    // Client mode: every held row that passes the filters, in the sort's order, over all pages;
    // a grid that asks the server has only the page on screen. `titles` name the comparisons
    // the filter rows use.
    QList<grid::GridRow> filteredRows(const grid::ConditionTitles &titles) const;
    // The same state with `rows` in place of the page on screen (an export of every page).
    GridState withRows(QList<grid::GridRow> rows) const;
    // The width the column of `field` is laid out at now, in pixels; 0 when it is not laid out.
    int currentWidth(const QString &field) const;
    bool isFooterShown() const { return m_data && m_data->footerShown; }

private:
    std::shared_ptr<const Data> m_data;
};

// The table part of the grid: a QTableView with leading columns frozen in an overlay view that
// shares its model and selection, so they stay in view while the rest scrolls sideways.
class GridTableView : public QTableView
{
    Q_OBJECT
public:
    explicit GridTableView(QWidget *parent = nullptr);

    QTableView *frozenView() const { return m_frozen; }
    GridFilterHeader *filterHeader() const { return m_header; }
    GridFilterHeader *frozenFilterHeader() const { return m_frozenHeader; }
    // Lays the overlay out again after the columns changed.
    void updateFrozen();
    int frozenWidth() const;
    // The panel shown over the rows (not the header) in place of them.
    void setOverlay(QWidget *overlay);
    // Row height, colours, typefaces, corners and the Escape key of both views.
    void setGridStyle(const grid::GridStyle &style);
    // The column of the rows' buttons and how many a row has; -1 for none. Tab then walks the
    // buttons row by row (and leaves the grid after the last), Enter on a row runs its first
    // button, or the one the keyboard is on, and Space that one.
    void setActionColumn(int column, int count);
    // Which button of the current row the keyboard is on; -1 when it is on none.
    int actionFocus() const { return m_actionFocus; }
    // Rows under a wash of the grid's background, in both views: the page on screen while the
    // next one loads. The wash comes after dimDelayMs: an answer within it leaves the rows as
    // they were (a flash of dimming on each quick answer reads as flicker, and costs the window
    // a repaint of every row).
    void setDimmed(bool dimmed);
    // Whether the wash is on the rows.
    bool isDimmed() const { return m_dimmed; }
    static constexpr int dimDelayMs = 150;
    QColor washColour() const { return m_wash; }
    // The lines between cells: filled by both views themselves (see data_grid.cpp).
    QColor lineColour() const { return m_lines; }

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

Q_SIGNALS:
    void actionRequested(int row, int action);
    // Enter on a row of a grid to choose from (single selection).
    void rowChosen(int row);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void resizeEvent(QResizeEvent *event) override;
    void updateGeometries() override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void placeOverlays();
    void roundCorners();
    bool stepAction(bool back);
    void focusAction(int row, int action);

    QTableView *m_frozen = nullptr;
    std::function<bool(QAbstractItemView &)> m_escape;
    qreal m_radius = 0;
    QColor m_wash;
    QColor m_lines;
    bool m_dimmed = false;
    QTimer *m_dimming = nullptr;
    int m_actionColumn = -1;
    int m_actionCount = 0;
    int m_actionFocus = -1;
    GridFilterHeader *m_header = nullptr;
    GridFilterHeader *m_frozenHeader = nullptr;
    QPointer<QWidget> m_overlay;
};

// The data grid every list and report is declared on: a column table, a page source, and the
// grid does the rest (frozen columns, filter row, sorting by the headers, sum footer, pager,
// loading, empty and error states).
//
// Pages come from the rows handed to setClientRows() (filtered, sorted and cut in memory), or
// from a page owner that asks the server (a controller's list, which RecordGrid follows). The
// grid never sorts or filters the rows it holds: a change of the sort or of a filter asks for
// page 1 again. Client rows of many thousands are filtered, sorted and cut on a worker: the
// page on screen stays until the latest request's page is ready, which is then shown in one step
// (a request superseded meanwhile is never shown).
class DataGrid : public QWidget
{
    Q_OBJECT
public:
    enum class LoadState { idle, loading, content, empty, error };
    // Who answers the pages in server mode: it gets every request (a later one supersedes an
    // earlier one there, not here).
    using PageOwner = std::function<void(const grid::GridPageRequest &)>;

    explicit DataGrid(QList<grid::GridColumn> columns, QWidget *parent = nullptr);
    ~DataGrid() override;

    // Client mode: every row in memory; each request is answered at once. `records` are what
    // the rows were made from (see GridPage::records). Page 1 is asked for again, unless
    // `keepPage`, when the page on screen is (the last one when the list got shorter): a list
    // that changes under the user's eyes does not move them.
    // `sums` are the rows' sums by field when the caller made them (see GridPage::sums).
    // `first`: their page, cut by firstCutter() where the rows were made; shown at once if the
    // grid still asks for that page as it did then.
    struct FirstCut;
    void setClientRows(QList<grid::GridRow> rows, std::shared_ptr<const void> records = {},
                       bool keepPage = false, QHash<QString, double> sums = {},
                       std::shared_ptr<const FirstCut> first = {});
    // Cuts, on the worker that makes a long list's rows, the page setClientRows(…, keepPage)
    // will show: one worker's wait between a list handed over and its page, not two. Holds its
    // own copies of what it reads; call on the window's thread, run anywhere.
    using FirstCutter = std::function<std::shared_ptr<const FirstCut>(
        const QList<grid::GridRow> &rows, const QHash<QString, double> &sums)>;
    FirstCutter firstCutter(bool keepPage) const;
    // The fields the footer sums, for a row maker that adds them up beside the rows.
    QStringList footerSumFields() const;
    // A long list's page in list order needs only its own rows: it can be shown before the
    // others are made. Which rows of `total` the page setClientRows(…, keepPage) would show
    // are (the last page when the list got shorter); none when the list is shorter than
    // clientPagesOffThreadFrom, the grid is sorted or filtered, shows every row on one page,
    // pages a server's list, or was not shown yet.
    struct LeadingSlice
    {
        int page = 1;
        qsizetype from = 0;
        qsizetype to = 0; // past the last
    };
    std::optional<LeadingSlice> leadingSlice(qsizetype total, bool keepPage) const;
    // Shows `rows`, those of `slice` in list order, as that page of `total` rows made from
    // `records`. The setClientRows() of the same records that follows takes the whole list
    // without showing the page again (heldRowsTaken() tells it); a page, sort or filter asked
    // for meanwhile is answered then, over the whole list. Until then state() holds the page
    // alone.
    void showLeadingPage(const LeadingSlice &slice, QList<grid::GridRow> rows, qsizetype total,
                         std::shared_ptr<const void> records);
    // Where the rest of a leading page's list is made: one thread behind the window's, so the
    // frame that shows the page (and the replies decoded meanwhile) go first. A job run there
    // calls stayBehindThePage() first.
    static QThreadPool *behindThePage();
    static void stayBehindThePage();
    // Lets go of `held` on the thread behind every other, when this is the last hold on it: the
    // records a page was made from, read on a worker (thousands of them took the window's thread
    // milliseconds to free). Only for what holds nothing of the window's thread.
    static void releaseBehind(std::shared_ptr<const void> held);
    // Server mode: the owner answers with showServerPage(), showLoading() and showFailure().
    void setPageOwner(PageOwner owner);
    void showServerPage(int page, const grid::GridPage &answer,
                        const PaginationWidgetV2::Values &pager);
    // The loading state: skeleton rows in place of the rows, or, while rows are shown, those
    // rows, dimmed after a moment (GridTableView::setDimmed), until the answer replaces them.
    void showLoading();
    // The failure's text and Retry in place of the rows, unless rows are shown: they stay.
    void showFailure(const QString &text);
    // What Retry and refresh() do instead of asking for the page on screen again (a followed
    // list's own load), and what the first show does instead of asking for page 1 (its first
    // load, when it has none yet).
    void setReload(std::function<void()> reload) { m_reload = std::move(reload); }
    void setStart(std::function<void()> start) { m_start = std::move(start); }
    // Rows a page; 0 is one page of every row, and then no pager is shown.
    void setPageSize(int size);
    int pageSize() const { return m_pageSize; }
    void setMode(RecordTableModel::Mode mode);
    // The grid's look is getPlutoTableStyle of these knobs (the defaults until a screen sets
    // them), made again whenever the theme changes.
    void setStyleOptions(const PlutoTableStyleOptions &options);
    const grid::GridStyle &gridStyle() const { return m_style; }
    void setFilterRowVisible(bool visible);
    bool isFilterRowVisible() const;

    // What the filter menu calls its comparisons, and so what the rows' `op` and the server's
    // "filter" say; set before the user filters (the filter fields are made anew).
    void setConditionTitles(grid::ConditionTitles titles);
    const grid::ConditionTitles &conditionTitles() const { return m_titles; }

    // Both ask for page 1 again.
    void setFilterRows(QList<grid::GridFilterRow> filters);
    void setSort(std::optional<grid::GridSort> sort);

    void requestPage(int page);
    // Asks again for the page on screen (page 1 before any answer), or the followed list's own
    // load: the retry of the error state.
    void refresh();

    GridState state() const { return GridState(m_state); }
    // The record a row of the page on screen was made from, as the grid's owner keeps it
    // (RecordGrid sets the lookup); null without one. Drawn columns make their pieces of it.
    const void *recordOf(int row) const { return m_recordOf ? m_recordOf(row) : nullptr; }
    void setRecordLookup(std::function<const void *(int row)> lookup)
    {
        m_recordOf = std::move(lookup);
    }
    // Where, on the screen, the button or piece last pressed stands (a row's menu opens under
    // it); empty before any.
    QRect lastActionRect() const { return m_lastActionRect; }
    // The records the rows on screen were made from; replaced only together with the rows.
    const std::shared_ptr<const void> &pageRecords() const { return m_pageRecords; }
    LoadState loadState() const { return m_loadState; }
    QString errorText() const;

    RecordTableModel *model() const { return m_model; }
    GridTableView *view() const { return m_view; }
    PaginationWidgetV2 *pager() const { return m_pager; }
    GridFooter *footer() const { return m_footer; }
    GridStatePanel *statePanel() const { return m_panel; }
    // The footer's text under a column, "" when it has none.
    QString footerText(int column) const;

    // The filter row's delay between the last keystroke and the request.
    static constexpr int filterDelayMs = 300;
    // Client rows from which a page is filtered, sorted and cut on a worker: a year's 250,000
    // rows take the window's thread several frames to sort, a few thousand well under one.
    static constexpr qsizetype clientPagesOffThreadFrom = 10000;
    static constexpr int titleHeight = 45;

Q_SIGNALS:
    // The first page is on screen: from now on state() follows the grid.
    void loaded(const GridState &state);
    // Every answer shown.
    void pageShown();
    // The rows held beyond the page on screen came without the page being shown again: a
    // leading page's list (showLeadingPage) is all made, and what state() holds of it is whole.
    void heldRowsTaken();
    void loadStateChanged(DataGrid::LoadState state);
    // Select mode: the user chose a row of the page (a tap, or Enter on the current row).
    void rowActivated(int row);
    // A button of a row-action column (GridColumn::actions), or a piece with a key of a drawn
    // column (GridColumn::pieces), was pressed, by its key.
    void actionTriggered(int row, const QString &key);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyStyle();
    void applyColumns();
    void applyWidths();
    void sortClicked(int column);
    void filterEdited(int column, const QString &op, const QString &value, bool allFields);
    // `pager`: the owner's values; none, the grid's own count of the page.
    void showPage(int page, const grid::GridPage &answer,
                  const PaginationWidgetV2::Values *pager = nullptr);
    void showError(const QString &text);
    void setLoadState(LoadState state);
    void updateState(const std::function<void(GridState::Data &)> &change);
    void syncFilterEditors();
    void triggerAction(int row, int action);
    grid::GridPageRequest makeRequest(int page) const;
    // A client page; `toLast`: a page past the new last one is the last one (rows that got fewer
    // under a page kept on screen).
    void requestClientPage(int page, bool toLast);
    void cutOnWorker(int page, bool toLast);
    // Shows `first` if it is the page asked for now; false when it is not (or there is none).
    bool showFirstCut(int page, const FirstCut *first);
    // The first page asked again because the sort or the filters were set.
    void requestForQuery();

    struct FilterSlot
    {
        int column = -1; // the editor's column; -1 for a filter set from code on "all"
        grid::GridFilterRow row;
    };

    RecordTableModel *m_model = nullptr;
    GridTableView *m_view = nullptr;
    GridFooter *m_footer = nullptr;
    PaginationWidgetV2 *m_pager = nullptr;
    GridStatePanel *m_panel = nullptr;
    QTimer *m_filterTimer = nullptr;

    std::optional<QList<grid::GridRow>> m_clientRows;
    // Of m_clientRows; read by a worker cutting a page, so replaced, never changed.
    std::shared_ptr<const grid::FilterMemo> m_filterMemo;
    // The latest client request: only its page is shown.
    quint64 m_clientSerial = 0;
    // A worker is cutting a page; a request made meanwhile waits, the latest one only.
    bool m_cutting = false;
    struct WaitingCut
    {
        int page = 1;
        bool toLast = false;
    };
    std::optional<WaitingCut> m_waitingCut;
    // A leading page is on screen and the rest of its list's rows are being made: requests
    // wait (m_waitingCut) until they come.
    struct Leading
    {
        const void *records = nullptr;
    };
    std::optional<Leading> m_leading;
    std::shared_ptr<const void> m_clientRecords;
    QHash<QString, double> m_clientSums;
    std::shared_ptr<const void> m_pageRecords;
    PageOwner m_owner;
    std::function<void()> m_reload;
    std::function<void()> m_start;
    std::function<const void *(int)> m_recordOf;
    QRect m_lastActionRect;
    QList<FilterSlot> m_filters;
    grid::ConditionTitles m_titles;
    std::optional<grid::GridSort> m_sort;
    int m_pageSize = 25;
    // A click that ticked a box of the check column chooses no row.
    bool m_clickTicked = false;
    bool m_everShown = false;
    bool m_forQuery = false;
    bool m_loaded = false;
    LoadState m_loadState = LoadState::idle;
    std::shared_ptr<GridState::Data> m_state;
    PlutoTableStyleOptions m_styleOptions;
    grid::GridStyle m_style;
    bool m_restylePending = false;
};

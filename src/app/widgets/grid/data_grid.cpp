#include "app/widgets/grid/data_grid.h"

#include "app/data/api/failure_toast.h"
#include "app/theme/theme_data.h"
#include "app/utils/background_process_handler.h"
#include "app/utils/let_go_behind.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/pagination_widget_v2.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace grid;

namespace {

// Narrower than this a column shows nothing readable, whatever its percentage of a small window.
constexpr int minimumColumnWidth = 50;

// A long list of rows the grid no longer shows is let go behind every other thread: when it holds
// the last hold on its rows, freeing a year's quarter of a million rows is several frames' work,
// and a few thousand a millisecond or two. Cells hold only texts, numbers and dates, whose counts
// are atomic.
constexpr qsizetype releasedBehindFrom = 2000;

void releaseOffThread(QList<GridRow> rows)
{
    if (rows.size() < releasedBehindFrom)
        return;
    let_go_behind::run([rows = std::move(rows)]() mutable { rows = {}; });
}

QString cssColour(const QColor &colour)
{
    return u"rgba(%1, %2, %3, %4)"_s.arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

QString cssFont(const QFont &font)
{
    return u"font-family: \"%1\"; font-size: %2px; font-weight: %3;"_s.arg(font.family())
        .arg(font.pixelSize() > 0 ? font.pixelSize() : 13)
        .arg(font.weight());
}

// The style sheet of a grid's two views and their headers. A widget's own sheet wins over the
// application's, so this is all the grid's look.
QString gridStyleSheet(const GridStyle &style)
{
    const QString border = cssColour(style.borderColor);
    // The views' own grid pen is transparent: they fill their lines themselves (fillGridLines).
    return u"QTableView { background-color: %1; color: %2; gridline-color: transparent; "
           "border: 1px solid %4; border-radius: %5px; selection-background-color: %6; "
           "selection-color: %2; outline: 0; %7 }\n"
           "QTableView#frozenColumns { border: none; border-radius: 0px; }\n"
           "QTableView::item { border: none; padding: 0px %8px; }\n"
           "QTableView::item:focus { border: 1px solid %9; background-color: %6; "
           "padding: 0px %8px; }\n"
           "QHeaderView { background-color: %1; border: none; %12 }\n"
           "QHeaderView::section { background-color: %1; color: %10; border: none; "
           "border-right: 1px solid %3; border-bottom: 1px solid %3; padding: 0px %11px; %12 }\n"
           "QMenu { background-color: %13; color: %2; border-radius: %14px; }\n"
           "QToolButton { color: %15; }\n"_s
               .arg(cssColour(style.gridBackgroundColor), cssColour(style.cellTextColor), border,
                    cssColour(style.gridBorderColor))
               .arg(style.gridBorderRadius)
               .arg(cssColour(style.activatedColor), cssFont(style.cellTextStyle))
               .arg(style.cellHorizontalPadding)
               .arg(cssColour(style.activatedBorderColor), cssColour(style.columnTextColor))
               .arg(style.columnTitleHorizontalPadding)
               .arg(cssFont(style.columnTextStyle), cssColour(style.menuBackgroundColor))
               .arg(style.popupBorderRadius)
               .arg(cssColour(style.iconColor));
}

// How much of the grid's background lies over rows that are being loaded again: they stay
// readable as what was there, plainly not what is.
constexpr int dimmedAlpha = 150;

// The lines between cells where QTableView draws them, filled as one-pixel rectangles. The
// view's own lines went through the raster engine's line drawing a pixel at a time: a sixth of
// a page's paint for a grid's few dozen lines. The view keeps its grid on (so each cell keeps
// its one-pixel gap) with a transparent pen, which the raster engine skips, and the same pixels
// are filled here, after the cells, region rectangle by rectangle as the view would: each line
// across the whole rectangle, and where the rectangle is one pixel thin (the view's line there
// has no length) the one pixel its stroke leaves below and right of the line's point.
void fillGridLines(QTableView *view, const QRegion &region, const QColor &colour)
{
    const QHeaderView *across = view->horizontalHeader();
    const QHeaderView *down = view->verticalHeader();
    if (!view->showGrid() || !colour.isValid() || !view->model() || across->count() == 0 ||
        down->count() == 0)
        return;
    const bool rightToLeft = view->isRightToLeft();
    const int lastX = across->length() - across->offset() - (rightToLeft ? 0 : 1);
    const int lastY = down->length() - down->offset() - 1;
    QPainter painter(view->viewport());
    for (QRect dirty : region) {
        dirty.setBottom(std::min(dirty.bottom(), lastY));
        if (rightToLeft)
            dirty.setLeft(std::max(dirty.left(), view->viewport()->width() - lastX));
        else
            dirty.setRight(std::min(dirty.right(), lastX));
        if (!dirty.isValid())
            continue;
        int left = across->visualIndexAt(dirty.left());
        int right = across->visualIndexAt(dirty.right());
        if (rightToLeft)
            std::swap(left, right);
        if (left == -1)
            left = 0;
        if (right == -1)
            right = across->count() - 1;
        int bottom = down->visualIndexAt(dirty.bottom());
        if (bottom == -1)
            bottom = down->count() - 1;
        const int top = down->visualIndexAt(dirty.top());
        if (top == -1 || top > bottom)
            continue;
        while (bottom > 0 && down->isSectionHidden(down->logicalIndex(bottom)))
            --bottom;
        for (int visual = top; visual <= bottom; ++visual) {
            const int row = down->logicalIndex(visual);
            if (down->isSectionHidden(row))
                continue;
            const int y = view->rowViewportPosition(row) + view->rowHeight(row) - 1;
            painter.fillRect(dirty.width() > 1 ? QRect(dirty.left(), y, dirty.width(), 1)
                                               : QRect(dirty.left() + 1, y + 1, 1, 1),
                             colour);
        }
        for (int visual = left; visual <= right; ++visual) {
            const int column = across->logicalIndex(visual);
            if (across->isSectionHidden(column))
                continue;
            int x = view->columnViewportPosition(column);
            if (!rightToLeft)
                x += view->columnWidth(column) - 1;
            painter.fillRect(dirty.height() > 1 ? QRect(x, dirty.top(), 1, dirty.height())
                                                : QRect(x + 1, dirty.top() + 1, 1, 1),
                             colour);
        }
    }
}

void washRows(QWidget *viewport, const QRect &dirty, const QColor &wash)
{
    QPainter painter(viewport);
    painter.fillRect(dirty, wash);
}

// The frozen columns' view: dimmed with the rest of the rows.
class FrozenView : public QTableView
{
public:
    using QTableView::QTableView;
    const GridTableView *owner = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QTableView::paintEvent(event);
        if (owner)
            fillGridLines(this, event->region(), owner->lineColour());
        if (owner && owner->isDimmed())
            washRows(viewport(), event->rect(), owner->washColour());
    }
};

} // namespace

QThreadPool *DataGrid::behindThePage()
{
    // Its own threads: a lowered one cannot be raised again for the pool's other work.
    static QThreadPool pool;
    static const bool once = [] {
        pool.setMaxThreadCount(1);
        return true;
    }();
    Q_UNUSED(once)
    return &pool;
}

void DataGrid::stayBehindThePage()
{
    let_go_behind::lowerThisThread(10, QThread::LowPriority);
}

void DataGrid::releaseBehind(std::shared_ptr<const void> held)
{
    if (!held || held.use_count() > 1)
        return;
    let_go_behind::run([held = std::move(held)]() mutable { held.reset(); });
}

QList<GridColumn> GridState::shownColumns() const
{
    QList<GridColumn> shown;
    if (!m_data)
        return shown;
    for (const GridColumn &column : m_data->columns) {
        if (!column.hidden)
            shown.append(column);
    }
    return shown;
}

QList<GridRow> GridState::heldRows() const
{
    if (!m_data)
        return {};
    return m_data->heldRows.isEmpty() ? m_data->rows : m_data->heldRows;
}

QList<GridRow> GridState::filteredRows(const grid::ConditionTitles &titles) const
{
    if (!m_data || m_data->heldRows.isEmpty())
        return rows();
    QList<GridRow> kept;
    for (const GridRow &row : m_data->heldRows)
        if (m_data->filters.isEmpty() ||
            grid::rowMatches(row, m_data->filters, m_data->columns, titles))
            kept.append(row);
    if (const std::optional<grid::GridSort> &sort = m_data->sort;
        sort && sort->order != grid::SortOrder::none)
        grid::sortRows(kept, *sort);
    return kept;
}

GridState GridState::withRows(QList<grid::GridRow> rows) const
{
    auto data = std::make_shared<Data>(m_data ? *m_data : Data{});
    data->rows = std::move(rows);
    return GridState(std::move(data));
}

int GridState::currentWidth(const QString &field) const
{
    if (!m_data)
        return 0;
    for (qsizetype c = 0; c < m_data->columns.size() && c < m_data->widths.size(); ++c) {
        if (m_data->columns[c].field == field)
            return m_data->widths[c];
    }
    return 0;
}

GridTableView::GridTableView(QWidget *parent)
    : QTableView(parent)
{
    m_header = new GridFilterHeader(this);
    setHorizontalHeader(m_header);
    setThemeRole(this, u"grid"_s);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(GridStyle().rowHeight);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);

    auto *frozen = new FrozenView(this);
    frozen->owner = this;
    m_frozen = frozen;
    m_frozenHeader = new GridFilterHeader(m_frozen);
    m_frozen->setHorizontalHeader(m_frozenHeader);
    setThemeRole(m_frozen, u"gridFrozen"_s);
    m_frozen->setObjectName(u"frozenColumns"_s);
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->verticalHeader()->hide();
    m_frozen->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->verticalHeader()->setDefaultSectionSize(GridStyle().rowHeight);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_frozen->setWordWrap(false);
    m_frozen->setFrameShape(QFrame::NoFrame);
    viewport()->stackUnder(m_frozen);

    m_dimming = new QTimer(this);
    m_dimming->setSingleShot(true);
    m_dimming->setInterval(dimDelayMs);
    connect(m_dimming, &QTimer::timeout, this, [this] {
        m_dimmed = true;
        viewport()->update();
        m_frozen->viewport()->update();
    });

    // The two views scroll their rows together.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_frozen->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(m_frozen->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
    connect(m_header, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (model() && column < model()->columnCount() && !m_frozen->isColumnHidden(column)) {
            m_frozen->setColumnWidth(column, size);
            placeOverlays();
        }
    });
}

int GridTableView::frozenWidth() const
{
    if (!model())
        return 0;
    int width = 0;
    for (int column = 0; column < model()->columnCount(); ++column) {
        if (!m_frozen->isColumnHidden(column))
            width += columnWidth(column);
    }
    return width;
}

void GridTableView::updateFrozen()
{
    if (m_frozen->model() != model()) {
        m_frozen->setModel(model());
        m_frozen->setSelectionModel(selectionModel());
    }
    m_frozen->setSelectionBehavior(selectionBehavior());
    m_frozen->setSelectionMode(selectionMode());
    const auto *grid = qobject_cast<const RecordTableModel *>(model());
    if (!grid)
        return;
    const QList<GridColumn> &columns = grid->columns();
    bool any = false;
    for (int column = 0; column < int(columns.size()); ++column) {
        const bool frozen = columns[column].frozen && !columns[column].hidden;
        m_frozen->setColumnHidden(column, !frozen);
        if (frozen) {
            m_frozen->setColumnWidth(column, columnWidth(column));
            any = true;
        }
    }
    m_frozenHeader->setFilterVisible(m_header->isFilterVisible());
    m_frozen->setVisible(any);
    placeOverlays();
}

void GridTableView::setOverlay(QWidget *overlay)
{
    m_overlay = overlay;
    overlay->setParent(this);
    placeOverlays();
}

void GridTableView::setGridStyle(const GridStyle &style)
{
    for (QTableView *view : {static_cast<QTableView *>(this), m_frozen}) {
        view->verticalHeader()->setDefaultSectionSize(style.rowHeight);
        view->verticalHeader()->setMinimumSectionSize(std::min(style.rowHeight, 20));
        view->horizontalHeader()->setSectionResizeMode(
            style.columnsResizable ? QHeaderView::Interactive : QHeaderView::Fixed);
    }
    // Qt restyles the whole grid for any sheet it is given, the same one too, and the grid is
    // styled again on every move into a styled parent and every change of the application's
    // palette, nearly always to the sheet it has.
    if (QString sheet = gridStyleSheet(style); sheet != styleSheet())
        setStyleSheet(sheet);
    m_lines = style.borderColor;
    m_wash = style.gridBackgroundColor;
    m_wash.setAlpha(dimmedAlpha);
    m_escape = style.escapeAction;
    m_radius = style.gridBorderRadius;
    roundCorners();
}

// The sheet rounds the border; the header and rows, square, are cut to it.
void GridTableView::roundCorners()
{
    if (m_radius <= 0) {
        clearMask();
        return;
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void GridTableView::setActionColumn(int column, int count)
{
    m_actionColumn = count > 0 ? column : -1;
    m_actionCount = count;
    m_actionFocus = -1;
}

void GridTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (current.column() != m_actionColumn)
        m_actionFocus = -1;
    else if (m_actionFocus < 0)
        m_actionFocus = 0;
    viewport()->update();
}

void GridTableView::focusAction(int row, int action)
{
    const QModelIndex cell = model()->index(row, m_actionColumn);
    m_actionFocus = action;
    setCurrentIndex(cell);
    m_actionFocus = action;
    scrollTo(cell);
    viewport()->update();
}

// Tab goes from a row's cells to its first button, through its buttons, then to the next row's;
// Shift+Tab back. False past either end, where the focus leaves the grid.
bool GridTableView::stepAction(bool back)
{
    const int rows = model() ? model()->rowCount() : 0;
    if (rows == 0)
        return false;
    const QModelIndex at = currentIndex();
    if (!at.isValid()) {
        focusAction(back ? rows - 1 : 0, back ? m_actionCount - 1 : 0);
        return true;
    }
    if (at.column() == m_actionColumn) {
        const int next = m_actionFocus + (back ? -1 : 1);
        if (next >= 0 && next < m_actionCount) {
            m_actionFocus = next;
            viewport()->update();
            return true;
        }
    } else if (!back) {
        focusAction(at.row(), 0);
        return true;
    }
    const int row = at.row() + (back ? -1 : 1);
    if (row < 0 || row >= rows)
        return false;
    focusAction(row, back ? m_actionCount - 1 : 0);
    return true;
}

// Only the keyboard's way into the grid (Tab, Backtab) starts at its first cell. Focus given back
// when a dialog closes, or set by the program, picks no cell: the user chose none, and Escape
// would spend itself letting that cell go instead of leaving the page.
void GridTableView::focusInEvent(QFocusEvent *event)
{
    const bool keyboard =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    const bool hadCell = currentIndex().isValid();
    QTableView::focusInEvent(event);
    if (!keyboard && !hadCell && currentIndex().isValid() && selectionModel())
        selectionModel()->clearCurrentIndex();
}

void GridTableView::setDimmed(bool dimmed)
{
    if (dimmed) {
        if (!m_dimmed && !m_dimming->isActive())
            m_dimming->start();
        return;
    }
    m_dimming->stop();
    if (!m_dimmed)
        return;
    m_dimmed = false;
    viewport()->update();
    m_frozen->viewport()->update();
}

void GridTableView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    fillGridLines(this, event->region(), m_lines);
    if (m_dimmed)
        washRows(viewport(), event->rect(), m_wash);
}

void GridTableView::keyPressEvent(QKeyEvent *event)
{
    if (m_actionColumn >= 0 && state() != EditingState) {
        const int key = event->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            if (stepAction(key == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier)))
                return event->accept();
            m_actionFocus = -1;
            viewport()->update();
            return event->ignore();
        }
        const QModelIndex at = currentIndex();
        const bool onButton = at.isValid() && at.column() == m_actionColumn && m_actionFocus >= 0;
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && at.isValid()) {
            Q_EMIT actionRequested(at.row(), onButton ? m_actionFocus : 0);
            return event->accept();
        }
        if (key == Qt::Key_Space && onButton) {
            Q_EMIT actionRequested(at.row(), m_actionFocus);
            return event->accept();
        }
    }
    if (event->key() == Qt::Key_Escape) {
        if (m_escape && m_escape(*this)) {
            event->accept();
            return;
        }
        event->ignore();
        return;
    }
    // In a grid to choose from, Enter chooses the current row, as a tap on it does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        currentIndex().isValid() && state() != EditingState &&
        selectionMode() == QAbstractItemView::SingleSelection) {
        Q_EMIT rowChosen(currentIndex().row());
        event->accept();
        return;
    }
    // Enter moves the active cell down, as Tab moves it to the next one.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        currentIndex().isValid() && state() != EditingState) {
        const QModelIndex below = model()->index(currentIndex().row() + 1, currentIndex().column());
        if (below.isValid())
            setCurrentIndex(below);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void GridTableView::placeOverlays()
{
    // Called by the base class while it is still being set up.
    if (!m_frozen)
        return;
    const int frame = frameWidth();
    m_frozen->setGeometry(frame, frame, frozenWidth() + m_frozen->frameWidth() * 2,
                          viewport()->height() + horizontalHeader()->height());
    m_frozen->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    if (m_overlay) {
        m_overlay->setGeometry(viewport()->geometry());
        m_overlay->raise();
    }
}

void GridTableView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const auto *grid = qobject_cast<const RecordTableModel *>(model());
    const bool frozen = grid && index.isValid() && index.column() < int(grid->columns().size()) &&
                        grid->columns()[index.column()].frozen;
    if (frozen) {
        // A frozen column is always in view: only the rows move.
        QTableView::scrollTo(model()->index(index.row(), columnAt(frozenWidth())), hint);
        return;
    }
    QTableView::scrollTo(index, hint);
    // A cell that ended under the frozen columns is scrolled out from under them.
    if (index.isValid()) {
        const int hidden = frozenWidth() - columnViewportPosition(index.column());
        if (hidden > 0)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
    }
}

void GridTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    placeOverlays();
    roundCorners();
}

void GridTableView::updateGeometries()
{
    QTableView::updateGeometries();
    placeOverlays();
}

DataGrid::DataGrid(QList<GridColumn> columns, QWidget *parent)
    : QWidget(parent)
    , m_state(std::make_shared<GridState::Data>())
{
    m_model = new RecordTableModel(this);
    m_model->setColumns(std::move(columns));
    m_view = new GridTableView(this);
    auto *cells = new GridCellDelegate(this);
    m_view->setItemDelegate(cells);
    m_view->frozenView()->setItemDelegate(cells);
    m_view->setModel(m_model);
    m_view->viewport()->installEventFilter(this);
    m_view->frozenView()->viewport()->installEventFilter(this);
    applyStyle();
    m_footer = new GridFooter(m_view, m_model, this);
    m_pager = new PaginationWidgetV2(this);
    m_pager->setAttachedToTable(true);
    m_panel = new GridStatePanel(GridStatePanel::LoadingLook::skeleton);
    m_view->setOverlay(m_panel);
    m_panel->hide();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_view, 1);
    column->addWidget(m_footer);
    column->addWidget(m_pager);

    m_filterTimer = new QTimer(this);
    m_filterTimer->setSingleShot(true);
    m_filterTimer->setInterval(filterDelayMs);
    connect(m_filterTimer, &QTimer::timeout, this, &DataGrid::requestForQuery);

    for (GridFilterHeader *header : {m_view->filterHeader(), m_view->frozenFilterHeader()}) {
        connect(header, &QHeaderView::sectionClicked, this, &DataGrid::sortClicked);
        connect(header, &GridFilterHeader::filterEdited, this, &DataGrid::filterEdited);
        connect(header, &GridFilterHeader::fieldsMade, this, &DataGrid::syncFilterEditors);
    }
    connect(m_pager, &PaginationWidgetV2::pageChange, this, [this](int page, int size) {
        // "All" is every row, also after the list grows: a page size of 0 in memory, and the
        // owner's own "All" on a server.
        const bool all = m_pager->perPage()->currentText() == u"All" || size <= 0;
        m_pageSize = all ? 0 : size;
        requestPage(page + 1);
    });
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_footer,
            qOverload<>(&QWidget::update));
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, m_footer,
            qOverload<>(&QWidget::update));
    connect(m_panel, &GridStatePanel::retryRequested, this, &DataGrid::refresh);
    connect(m_model, &RecordTableModel::checkToggled, this, [this] { m_clickTicked = true; });
    const auto activate = [this](const QModelIndex &index) {
        const bool ticked = std::exchange(m_clickTicked, false);
        if (!index.isValid() || ticked)
            return;
        const QList<GridColumn> &columns = m_model->columns();
        if (index.column() < int(columns.size()) && columns[index.column()].hasActions())
            return;
        // A click that pressed a piece of a drawn cell (its check box) is no tap on the row.
        if (auto *drawn =
                qobject_cast<GridPieceDelegate *>(m_view->itemDelegateForColumn(index.column()));
            drawn && drawn->takeClick(index))
            return;
        if (m_model->mode() == RecordTableModel::Mode::select)
            Q_EMIT rowActivated(index.row());
    };
    connect(m_view, &QTableView::clicked, this, activate);
    connect(m_view->frozenView(), &QTableView::clicked, this, activate);
    connect(m_view, &GridTableView::actionRequested, this, &DataGrid::triggerAction);
    connect(m_view, &GridTableView::rowChosen, this, [this](int row) {
        if (m_model->mode() == RecordTableModel::Mode::select)
            Q_EMIT rowActivated(row);
    });

    applyColumns();
    setPageSize(m_pageSize);
}

DataGrid::~DataGrid() = default;

void DataGrid::applyColumns()
{
    const QList<GridColumn> &columns = m_model->columns();
    QList<int> scrolled;
    QList<int> frozen;
    bool footer = false;
    m_view->setActionColumn(-1, 0);
    for (int column = 0; column < int(columns.size()); ++column) {
        m_view->setColumnHidden(column, columns[column].hidden);
        if (columns[column].pieces) {
            auto *drawn = new GridPieceDelegate(columns[column], this, this);
            connect(drawn, &GridPieceDelegate::pressed, this,
                    [this](int row, const QString &key, const QRect &at) {
                        m_lastActionRect = at;
                        Q_EMIT actionTriggered(row, key);
                    });
            m_view->setItemDelegateForColumn(column, drawn);
            m_view->frozenView()->setItemDelegateForColumn(column, drawn);
        }
        if (columns[column].hasActions()) {
            auto *buttons = new GridActionDelegate(columns[column].actions, m_view, this);
            connect(buttons, &GridActionDelegate::pressed, this, &DataGrid::triggerAction);
            m_view->setItemDelegateForColumn(column, buttons);
            m_view->frozenView()->setItemDelegateForColumn(column, buttons);
            m_view->setActionColumn(column, int(columns[column].actions.size()));
            continue;
        }
        if (!columns[column].noMenu && !columns[column].noFilter)
            (columns[column].frozen ? frozen : scrolled).append(column);
        footer = footer || (!columns[column].hidden && columns[column].footer != FooterKind::none);
    }
    m_view->filterHeader()->setFilterColumns(scrolled);
    m_view->frozenFilterHeader()->setFilterColumns(frozen);
    m_footer->setVisible(footer);
    m_state->columns = columns;
    m_state->footerShown = footer;
    applyWidths();
}

void DataGrid::applyWidths()
{
    const QList<GridColumn> &columns = m_model->columns();
    const int reference = window()->width();
    const auto measure = [reference](double value, bool pixels) {
        return int(pixels ? value : value * reference / 100.0);
    };
    QList<int> widths;
    int total = 0;
    for (const GridColumn &c : columns) {
        int width = c.width > 0 ? measure(c.width, c.widthInPixels) : 120;
        width = std::max({width, measure(c.minWidth, c.widthInPixels), minimumColumnWidth});
        widths.append(width);
        if (!c.hidden)
            total += width;
    }
    // In scale mode the columns are stretched or shrunk together to the grid's width, keeping
    // their proportions; none goes below its least width, so a wide table may still scroll.
    // A column held at its least width leaves the others less room: they shrink further, so the
    // columns fit whenever their least widths do.
    const int available = m_view->viewport()->width();
    const auto leastOf = [&measure](const GridColumn &c) {
        return std::max(measure(c.minWidth, c.widthInPixels), minimumColumnWidth);
    };
    QList<bool> atLeast(columns.size(), false);
    double scale = 1.0;
    const bool scaling = m_style.scaleMode && total > 0 && available > 0;
    if (scaling) {
        for (bool held = true; held;) {
            held = false;
            int fixed = 0;
            int free = 0;
            for (int column = 0; column < int(columns.size()); ++column) {
                if (columns[column].hidden)
                    continue;
                if (atLeast[column])
                    fixed += leastOf(columns[column]);
                else
                    free += widths[column];
            }
            if (free <= 0)
                break;
            if (fixed >= available) {
                // The least widths alone fill the grid: it scrolls sideways whatever the rest
                // give up, so nothing is shrunk (a column without a least width of its own
                // would otherwise be squeezed to the grid's least, its text unreadable).
                scale = 1.0;
                atLeast.fill(false);
                break;
            }
            scale = std::max(0.0, double(available - fixed) / free);
            for (int column = 0; column < int(columns.size()); ++column) {
                if (!columns[column].hidden && !atLeast[column] &&
                    widths[column] * scale < leastOf(columns[column])) {
                    atLeast[column] = true;
                    held = true;
                }
            }
        }
    }
    const bool scaled = scaling && total != available;
    int used = 0;
    int last = -1;
    for (int column = 0; column < int(columns.size()); ++column) {
        if (columns[column].hidden)
            continue;
        const int least = leastOf(columns[column]);
        const int width = atLeast[column] ? least : std::max(int(widths[column] * scale), least);
        m_view->setColumnWidth(column, width);
        widths[column] = width;
        used += width;
        last = column;
    }
    // Before the sliver below: columns declared alike keep alike widths for the exports.
    m_state->widths = widths;
    // What rounding left goes to the last column, so no sliver of background shows.
    if (scaled && last >= 0 && used < available)
        m_view->setColumnWidth(last, m_view->columnWidth(last) + available - used);
    m_view->updateFrozen();
    m_footer->update();
}

void DataGrid::setClientRows(QList<GridRow> rows, std::shared_ptr<const void> records,
                             bool keepPage, QHash<QString, double> sums,
                             std::shared_ptr<const FirstCut> first)
{
    const std::optional<Leading> leading = std::exchange(m_leading, std::nullopt);
    if (std::optional<QList<GridRow>> before = std::exchange(m_clientRows, std::move(rows)))
        releaseOffThread(std::move(*before));
    m_clientSums = std::move(sums);
    m_filterMemo.reset();
    m_clientRecords = std::move(records);
    m_owner = {};
    // A page being cut from the rows before is not shown.
    ++m_clientSerial;
    if (!m_everShown)
        return;
    if (leading && leading->records == m_clientRecords.get()) {
        // The page on screen is this list's own: unless another was asked for meanwhile, the
        // rows are taken as they are, the page not shown again.
        if (std::optional<WaitingCut> asked = std::exchange(m_waitingCut, std::nullopt)) {
            requestClientPage(asked->page, asked->toLast);
            return;
        }
        QList<GridRow> heldBefore;
        updateState([&](GridState::Data &data) {
            heldBefore = std::exchange(data.heldRows, *m_clientRows);
        });
        releaseOffThread(std::move(heldBefore));
        Q_EMIT heldRowsTaken();
        return;
    }
    const int page = keepPage ? std::max(1, m_state->page) : 1;
    if (showFirstCut(page, first.get()))
        return;
    if (m_clientRows->size() >= clientPagesOffThreadFrom) {
        // Nothing on screen yet: the grid says it is loading until the page comes.
        if (m_model->rowCount() == 0)
            showLoading();
        requestClientPage(page, true);
        return;
    }
    requestPage(page);
    // Client pages are answered at once: a page past the new last one moves to the last.
    if (m_state->pageCount > 0 && m_state->page > m_state->pageCount)
        requestPage(m_state->pageCount);
}

std::optional<DataGrid::LeadingSlice> DataGrid::leadingSlice(qsizetype total, bool keepPage) const
{
    // A list of a few thousand rows is made within a frame or two on the worker; made behind a
    // page already shown, it only competed with the user's next step (measured on the device
    // models' filter and reset).
    if (!m_everShown || m_owner || m_pageSize <= 0 || total < clientPagesOffThreadFrom || m_sort ||
        !m_filters.isEmpty())
        return std::nullopt;
    const int pages = int((total + m_pageSize - 1) / m_pageSize);
    const int page = keepPage ? std::clamp(m_state->page, 1, pages) : 1;
    const qsizetype from = qsizetype(page - 1) * m_pageSize;
    return LeadingSlice{page, from, std::min(total, from + m_pageSize)};
}

void DataGrid::showLeadingPage(const LeadingSlice &slice, QList<GridRow> rows, qsizetype total,
                               std::shared_ptr<const void> records)
{
    // A page being cut from the rows before is not shown, nor one asked for before.
    ++m_clientSerial;
    m_waitingCut.reset();
    m_leading = Leading{records.get()};
    GridPage answer;
    answer.rows = std::move(rows);
    answer.pageCount = int((total + m_pageSize - 1) / m_pageSize);
    answer.totalRows = total;
    answer.records = std::move(records);
    // A page's footer adds up its own rows.
    answer.sums = fieldSums(answer.rows, footerSumFields());
    const GridPageRequest request = makeRequest(slice.page);
    QList<GridRow> heldBefore;
    updateState([&](GridState::Data &data) {
        data.filters = request.filters;
        data.sort = request.sort;
        data.pageSize = request.pageSize;
        heldBefore = std::exchange(data.heldRows, {});
    });
    releaseOffThread(std::move(heldBefore));
    showPage(slice.page, answer);
}

void DataGrid::setPageOwner(PageOwner owner)
{
    m_owner = std::move(owner);
    m_leading.reset();
    if (m_clientRows)
        releaseOffThread(*std::exchange(m_clientRows, std::nullopt));
    m_clientSums.clear();
    m_filterMemo.reset();
    m_clientRecords.reset();
    ++m_clientSerial;
    m_waitingCut.reset();
}

void DataGrid::showServerPage(int page, const GridPage &answer,
                              const PaginationWidgetV2::Values &pager)
{
    // The owner's size ("All" reads as 0) is what the next request asks for.
    if (!pager.limit.isEmpty())
        m_pageSize = pager.limit.toInt();
    showPage(page, answer, &pager);
}

void DataGrid::showLoading()
{
    setLoadState(LoadState::loading);
}

void DataGrid::showFailure(const QString &text)
{
    if (m_model->rowCount() > 0 || text.isEmpty())
        setLoadState(m_model->rowCount() > 0 ? LoadState::content : LoadState::empty);
    else
        showError(text);
}

void DataGrid::setPageSize(int size)
{
    m_pageSize = std::max(0, size);
    m_pager->setVisible(m_pageSize > 0);
    if (m_everShown && m_loaded)
        requestPage(1);
}

void DataGrid::setMode(RecordTableModel::Mode mode)
{
    m_model->setMode(mode);
    const bool select = mode == RecordTableModel::Mode::select;
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(select ? QAbstractItemView::SingleSelection
                                    : QAbstractItemView::NoSelection);
    m_view->updateFrozen();
}

void DataGrid::setStyleOptions(const PlutoTableStyleOptions &options)
{
    m_styleOptions = options;
    applyStyle();
}

void DataGrid::applyStyle()
{
    m_style = getPlutoTableStyle(m_styleOptions);
    m_view->setGridStyle(m_style);
    if (m_footer) // not while the grid is being made
        applyWidths();
}

// The application's palette and style sheet are set again when the theme or its mode changes:
// the grid's colours follow, once the change is complete (the theme's new colours may be
// registered only after the application was restyled).
void DataGrid::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if ((event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) &&
        m_view && !m_restylePending) {
        m_restylePending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_restylePending = false;
                applyStyle();
            },
            Qt::QueuedConnection);
    }
}

// The rows' width changes without the grid's when a scroll bar comes or goes.
bool DataGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        m_clickTicked = false;
    if (watched == m_view->viewport() && event->type() == QEvent::Resize && m_style.scaleMode)
        applyWidths();
    return QWidget::eventFilter(watched, event);
}

void DataGrid::setFilterRowVisible(bool visible)
{
    m_view->filterHeader()->setFilterVisible(visible);
    m_view->frozenFilterHeader()->setFilterVisible(visible);
    m_view->updateFrozen();
}

bool DataGrid::isFilterRowVisible() const
{
    return m_view->filterHeader()->isFilterVisible();
}

void DataGrid::setConditionTitles(ConditionTitles titles)
{
    m_titles = std::move(titles);
    for (GridFilterHeader *header : {m_view->filterHeader(), m_view->frozenFilterHeader()})
        header->setConditionTitles(m_titles);
    applyColumns();
}

void DataGrid::setFilterRows(QList<GridFilterRow> filters)
{
    m_filters.clear();
    for (GridFilterRow &filter : filters) {
        const int column = filter.field == filterAllFields ? -1 : m_model->columnOf(filter.field);
        m_filters.append({column, std::move(filter)});
    }
    syncFilterEditors();
    m_filterTimer->stop();
    requestForQuery();
}

void DataGrid::syncFilterEditors()
{
    for (GridFilterHeader *header : {m_view->filterHeader(), m_view->frozenFilterHeader()}) {
        for (const auto &entry : header->fields()) {
            const int column = entry.first;
            GridFilterField *field = entry.second;
            const auto slot =
                std::find_if(m_filters.cbegin(), m_filters.cend(),
                             [column](const FilterSlot &s) { return s.column == column; });
            field->setValue(slot == m_filters.cend() ? QString() : slot->row.value);
            if (slot != m_filters.cend())
                field->setOp(slot->row.op);
        }
    }
}

void DataGrid::setSort(std::optional<GridSort> sort)
{
    if (sort && sort->order == SortOrder::none)
        sort.reset();
    m_sort = std::move(sort);
    const int column = m_sort ? m_model->columnOf(m_sort->field) : -1;
    const Qt::SortOrder order =
        m_sort && m_sort->order == SortOrder::descending ? Qt::DescendingOrder : Qt::AscendingOrder;
    const bool frozen = column >= 0 && m_model->columns()[column].frozen;
    m_view->filterHeader()->setSortIndicator(frozen ? -1 : column, order);
    m_view->frozenFilterHeader()->setSortIndicator(frozen ? column : -1, order);
    requestForQuery();
}

void DataGrid::sortClicked(int column)
{
    if (column < 0 || column >= int(m_model->columns().size()) ||
        m_model->columns()[column].hasActions() || m_model->columns()[column].noMenu)
        return;
    // Each click on a title moves on: ascending, descending, unsorted.
    const QString &field = m_model->columns()[column].field;
    SortOrder next = SortOrder::ascending;
    if (m_sort && m_sort->field == field)
        next = m_sort->order == SortOrder::ascending ? SortOrder::descending : SortOrder::none;
    setSort(next == SortOrder::none ? std::nullopt
                                    : std::optional<GridSort>(GridSort{field, next}));
}

void DataGrid::filterEdited(int column, const QString &op, const QString &value, bool allFields)
{
    const QString field = allFields ? filterAllFields.toString() : m_model->columns()[column].field;
    const auto slot = std::find_if(m_filters.begin(), m_filters.end(),
                                   [column](const FilterSlot &s) { return s.column == column; });
    if (value.isEmpty()) {
        if (slot != m_filters.end())
            m_filters.erase(slot);
    } else if (slot != m_filters.end()) {
        slot->row = {field, op, value};
    } else {
        m_filters.append({column, {field, op, value}});
    }
    m_filterTimer->start();
}

void DataGrid::requestForQuery()
{
    m_forQuery = true;
    requestPage(1);
    m_forQuery = false;
}

GridPageRequest DataGrid::makeRequest(int page) const
{
    GridPageRequest request;
    request.page = page;
    request.forQuery = m_forQuery;
    request.pageSize = m_pageSize;
    request.sort = m_sort;
    for (const FilterSlot &slot : m_filters)
        request.filters.append(slot.row);
    return request;
}

void DataGrid::requestPage(int page)
{
    if (m_leading) {
        // The list on screen is not all made yet: asked of it once it is.
        m_waitingCut = WaitingCut{std::max(1, page), false};
        return;
    }
    if (m_clientRows) {
        requestClientPage(page, false);
        return;
    }
    GridPageRequest request = makeRequest(std::max(1, page));
    updateState([&request](GridState::Data &data) {
        data.filters = request.filters;
        data.sort = request.sort;
        data.pageSize = request.pageSize;
        data.heldRows = {};
    });
    if (m_owner)
        m_owner(request);
}

namespace {

// What a worker needs to cut a client page: its own handles on the rows, the columns and the
// memo, none of which the window's thread changes in place.
struct CutJob
{
    QList<GridRow> all;
    QList<GridColumn> columns;
    GridPageRequest request;
    ConditionTitles titles;
    std::shared_ptr<const FilterMemo> memo;
    QHash<QString, double> allSums;
    QStringList sumFields;
    bool toLast = false;
};

struct CutPage
{
    GridPage page;
    int pageNo = 1;
    std::shared_ptr<const FilterMemo> memo;
};

CutPage cutPage(CutJob job)
{
    CutPage out;
    FilterMemo memo = job.memo ? *job.memo : FilterMemo{};
    out.pageNo = job.request.page;
    out.page = clientPage(job.all, job.columns, job.request, job.titles, &memo);
    if (job.toLast && out.page.pageCount > 0 && out.pageNo > out.page.pageCount) {
        out.pageNo = job.request.page = out.page.pageCount;
        out.page = clientPage(job.all, job.columns, job.request, job.titles, &memo);
    }
    // A page of every row (whatever its order) has the sums made with the rows; any other page
    // is added up here, so the footer's first paint walks no rows.
    out.page.sums = out.page.rows.size() == job.all.size() && !job.allSums.isEmpty()
                        ? std::move(job.allSums)
                        : fieldSums(out.page.rows, job.sumFields);
    out.memo = std::make_shared<const FilterMemo>(std::move(memo));
    return out;
}

} // namespace

struct DataGrid::FirstCut
{
    GridPageRequest request; // as asked, before a page past the last moved to the last
    CutPage cut;
};

DataGrid::FirstCutter DataGrid::firstCutter(bool keepPage) const
{
    CutJob job{.columns = m_model->columns(),
               .request = makeRequest(keepPage ? std::max(1, m_state->page) : 1),
               .titles = m_titles,
               .sumFields = footerSumFields(),
               .toLast = true};
    return [job = std::move(job)](const QList<GridRow> &rows, const QHash<QString, double> &sums) {
        CutJob of = job;
        of.all = rows;
        of.allSums = sums;
        return std::make_shared<const FirstCut>(FirstCut{job.request, cutPage(std::move(of))});
    };
}

bool DataGrid::showFirstCut(int page, const FirstCut *first)
{
    if (!first)
        return false;
    // The sort, a filter or the page size changed while the rows were being made.
    const GridPageRequest now = makeRequest(page);
    const GridPageRequest &then = first->request;
    if (then.page != now.page || then.pageSize != now.pageSize || then.sort != now.sort ||
        then.filters != now.filters)
        return false;
    QList<GridRow> heldBefore;
    updateState([&](GridState::Data &data) {
        data.filters = now.filters;
        data.sort = now.sort;
        data.pageSize = now.pageSize;
        heldBefore = std::exchange(data.heldRows, *m_clientRows);
    });
    releaseOffThread(std::move(heldBefore));
    // A cut of the rows before, still on its worker, is dropped when it comes (the serial moved).
    m_waitingCut.reset();
    m_filterMemo = first->cut.memo;
    GridPage answer = first->cut.page;
    answer.records = m_clientRecords;
    showPage(first->cut.pageNo, answer);
    return true;
}

void DataGrid::requestClientPage(int page, bool toLast)
{
    const GridPageRequest request = makeRequest(std::max(1, page));
    QList<GridRow> heldBefore;
    updateState([&](GridState::Data &data) {
        data.filters = request.filters;
        data.sort = request.sort;
        data.pageSize = request.pageSize;
        heldBefore = std::exchange(data.heldRows, *m_clientRows);
    });
    releaseOffThread(std::move(heldBefore));
    ++m_clientSerial;
    if (m_clientRows->size() >= clientPagesOffThreadFrom) {
        cutOnWorker(request.page, toLast);
        return;
    }
    m_waitingCut.reset();
    FilterMemo memo = m_filterMemo ? *m_filterMemo : FilterMemo{};
    GridPage answer = clientPage(*m_clientRows, m_model->columns(), request, m_titles, &memo);
    m_filterMemo = std::make_shared<const FilterMemo>(std::move(memo));
    answer.records = m_clientRecords;
    // A page of every row (whatever its order) has the sums made with the rows; a filter
    // that keeps every row keeps them too.
    if (answer.rows.size() == m_clientRows->size())
        answer.sums = m_clientSums;
    showPage(request.page, answer);
}

// One page is cut at a time: requests made meanwhile wait as one, the latest, so a title
// clicked five times sorts twice, not five times at once.
void DataGrid::cutOnWorker(int page, bool toLast)
{
    if (m_cutting) {
        m_waitingCut = WaitingCut{page, toLast};
        return;
    }
    m_cutting = true;
    CutJob job{.all = *m_clientRows,
               .columns = m_model->columns(),
               .request = makeRequest(page),
               .titles = m_titles,
               .memo = m_filterMemo,
               .allSums = m_clientSums,
               .sumFields = footerSumFields(),
               .toLast = toLast};
    const quint64 serial = m_clientSerial;
    QCoro::connect(
        BackgroundProcessHandler::run(&cutPage, std::move(job)), this, [this, serial](CutPage cut) {
            m_cutting = false;
            if (serial != m_clientSerial) {
                // A request made while a leading page's list is being made waits for it.
                if (m_leading)
                    return;
                if (std::optional<WaitingCut> next = std::exchange(m_waitingCut, std::nullopt);
                    next && m_clientRows)
                    cutOnWorker(next->page, next->toLast);
                return;
            }
            m_waitingCut.reset();
            m_filterMemo = std::move(cut.memo);
            cut.page.records = m_clientRecords;
            showPage(cut.pageNo, cut.page);
        });
}

void DataGrid::triggerAction(int row, int action)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QList<GridColumn> &columns = m_model->columns();
    for (int c = 0; c < int(columns.size()); ++c) {
        const GridColumn &column = columns[c];
        if (column.hasActions() && action >= 0 && action < int(column.actions.size())) {
            QTableView *view = column.frozen ? m_view->frozenView() : m_view;
            if (auto *buttons =
                    qobject_cast<GridActionDelegate *>(view->itemDelegateForColumn(c))) {
                const QRect button =
                    buttons->buttonRect(view->visualRect(m_model->index(row, c)), action);
                m_lastActionRect =
                    QRect(view->viewport()->mapToGlobal(button.topLeft()), button.size());
            }
            Q_EMIT actionTriggered(row, column.actions[action].key);
            return;
        }
    }
}

void DataGrid::refresh()
{
    if (m_reload)
        m_reload();
    else
        requestPage(std::max(1, m_state->page));
}

void DataGrid::showPage(int page, const GridPage &answer, const PaginationWidgetV2::Values *pager)
{
    // The model and the state share the page before; once both hold the new one, this is the
    // last hold on it.
    QList<GridRow> before = m_state->rows;
    m_model->setRows(answer.rows);
    // Lay the views out now, not on the views' deferred timer: that timer fires after the first
    // paint, so a page that brings a scroll bar was painted twice over (a whole frame each at
    // 48,000 rows).
    m_view->doItemsLayout();
    m_view->frozenView()->doItemsLayout();
    m_footer->setSums(answer.sums);
    m_pageRecords = answer.records;
    const int size = m_pageSize > 0 ? m_pageSize : int(answer.rows.size());
    const qint64 total = answer.totalRows >= 0 ? answer.totalRows : qint64(answer.rows.size());
    updateState([&](GridState::Data &data) {
        data.rows = answer.rows;
        data.page = page;
        data.pageCount = answer.pageCount;
        data.totalRows = total;
    });
    releaseOffThread(std::move(before));
    if (pager) {
        m_pager->setValues(*pager);
    } else {
        PaginationWidgetV2::Values values;
        values.from = answer.rows.isEmpty() ? 0 : (page - 1) * size + 1;
        values.to = answer.rows.isEmpty() ? 0 : values.from + int(answer.rows.size()) - 1;
        values.totalDocs = total;
        values.currentPage = page - 1;
        values.limit = QString::number(m_pageSize);
        values.totalPages = answer.pageCount;
        m_pager->setValues(values);
    }
    m_footer->update();
    setLoadState(answer.rows.isEmpty() && answer.pageCount == 0 ? LoadState::empty
                                                                : LoadState::content);
    Q_EMIT pageShown();
    if (!m_loaded) {
        m_loaded = true;
        Q_EMIT loaded(state());
    }
}

void DataGrid::showError(const QString &text)
{
    m_panel->setErrorText(text);
    setLoadState(LoadState::error);
}

QString DataGrid::errorText() const
{
    return m_loadState == LoadState::error ? m_panel->errorText() : QString();
}

QStringList DataGrid::footerSumFields() const
{
    QStringList fields;
    for (const GridColumn &column : m_model->columns()) {
        if (column.footer == FooterKind::sum)
            fields.append(column.field);
    }
    return fields;
}

QString DataGrid::footerText(int column) const
{
    return m_footer->text(column);
}

void DataGrid::setLoadState(LoadState state)
{
    // Rows on screen stay while the next page loads, dimmed once it takes more than a moment:
    // the user keeps reading what was there, and a quick answer paints nothing in between (a
    // skeleton panel over the rows cost a paint of its own and the rows' again after it).
    const bool dimmed = state == LoadState::loading && m_model->rowCount() > 0;
    m_view->setDimmed(dimmed);
    switch (state) {
    case LoadState::idle:
    case LoadState::content: m_panel->hide(); break;
    case LoadState::loading:
        if (dimmed)
            m_panel->hide();
        else
            m_panel->showKind(GridStatePanel::Kind::loading);
        break;
    case LoadState::empty: m_panel->showKind(GridStatePanel::Kind::empty); break;
    case LoadState::error: m_panel->showKind(GridStatePanel::Kind::error); break;
    }
    if ((state == LoadState::loading && !dimmed) || state == LoadState::empty ||
        state == LoadState::error) {
        m_panel->show();
        m_panel->raise();
    }
    if (state == m_loadState)
        return;
    m_loadState = state;
    Q_EMIT loadStateChanged(state);
}

void DataGrid::updateState(const std::function<void(GridState::Data &)> &change)
{
    change(*m_state);
}

void DataGrid::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    applyWidths();
    if (!m_everShown) {
        m_everShown = true;
        if (m_clientRows || !m_start)
            requestPage(1);
        if (m_start)
            m_start();
    }
}

void DataGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyWidths();
}

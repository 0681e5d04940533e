#include "app/widgets/tile_grid.h"
#include "app/widgets/modal_layer.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

TileGrid::TileGrid(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(30);
}

// The tiles go while the grid is whole: a pressed one tells the grid it is gone.
TileGrid::~TileGrid()
{
    clearTiles();
}

void TileGrid::setColumns(int columns)
{
    columns = std::max(1, columns);
    if (columns == m_columns)
        return;
    m_columns = columns;
    // Which tile sits in which row changed, not what a tile shows: the tiles move to their new
    // cells, so one being pressed or typed into stays.
    updateOffsets();
    placeTiles();
}

void TileGrid::setSpacing(int spacing)
{
    m_spacing = std::max(0, spacing);
    updateOffsets();
    placeTiles();
}

void TileGrid::setRowHeight(RowHeight height)
{
    m_rowHeight = std::move(height);
    updateOffsets();
    placeTiles();
}

void TileGrid::setMaxTileWidth(int maxWidth, qreal widthToHeight)
{
    m_maxTileWidth = std::max(1, maxWidth);
    const qreal ratio = widthToHeight > 0 ? widthToHeight : 1.0;
    fitColumns();
    setRowHeight([this, ratio](qsizetype) { return int(columnWidth() / ratio); });
}

void TileGrid::fitColumns()
{
    if (m_maxTileWidth <= 0)
        return;
    const int room = viewport()->width() + m_spacing;
    const int per = m_maxTileWidth + m_spacing;
    setColumns(std::max(1, (room + per - 1) / per));
}

void TileGrid::setFactory(Factory factory)
{
    m_factory = std::move(factory);
    setCount(m_count);
}

void TileGrid::setRefill(Refill refill)
{
    m_refill = std::move(refill);
    if (!m_refill) {
        for (QPointer<QWidget> &tile : m_spare)
            delete tile.data();
        m_spare.clear();
    }
}

void TileGrid::setCount(qsizetype count)
{
    m_count = std::max<qsizetype>(0, count);
    if (m_refill) {
        // Every tile shows another record now: each is refilled where it stands, if still in
        // view, so a tile of the same place keeps its geometry and its laid-out parts.
        for (auto &[index, tile] : m_tiles)
            if (tile)
                m_stale.emplace(index, tile);
        m_tiles.clear();
    } else {
        clearTiles();
    }
    updateOffsets();
    placeTiles();
}

QWidget *TileGrid::tileAt(qsizetype index) const
{
    const auto found = m_tiles.find(index);
    return found != m_tiles.end() ? found->second.data() : nullptr;
}

QList<QWidget *> TileGrid::builtTiles() const
{
    QList<QWidget *> tiles;
    for (const auto &[index, tile] : m_tiles)
        if (tile)
            tiles.append(tile);
    return tiles;
}

void TileGrid::grow(qsizetype count)
{
    m_count = count;
    updateOffsets();
    placeTiles();
}

void TileGrid::scheduleCount(qsizetype count, Rebuild rebuild)
{
    m_keepOnGrowth = rebuild == Rebuild::onShrink;
    if (rebuild == Rebuild::onEveryChange)
        m_pendingRebuild = true;
    if (m_pendingCount < 0 && !m_waitingForRelease)
        QMetaObject::invokeMethod(this, &TileGrid::applyPending, Qt::QueuedConnection);
    m_pendingCount = count;
}

void TileGrid::applyPending()
{
    if (m_pendingCount < 0)
        return;
    // A popup or dialog the press opened takes its release: nothing is left to wait for.
    if (m_pressedOn && !QApplication::activePopupWidget() && !QApplication::activeModalWidget() &&
        !modal_layer::topIn(window())) {
        m_waitingForRelease = true;
        return;
    }
    m_pressedOn = nullptr;
    m_waitingForRelease = false;
    const qsizetype count = m_pendingCount;
    m_pendingCount = -1;
    if (!m_pendingRebuild && m_keepOnGrowth && count > m_count)
        grow(count);
    else if (m_pendingRebuild || count != m_count)
        setCount(count);
    m_pendingRebuild = false;
    if (m_pendingScrollToEnd) {
        m_pendingScrollToEnd = false;
        scrollToEnd();
    }
}

void TileGrid::pressGone()
{
    m_pressedOn = nullptr;
    if (m_waitingForRelease)
        QMetaObject::invokeMethod(this, &TileGrid::applyPending, Qt::QueuedConnection);
}

// The press may land on any widget of the tile (its own buttons take it), so each is watched.
void TileGrid::watchPresses(QWidget *tile)
{
    tile->installEventFilter(this);
    for (QWidget *part : tile->findChildren<QWidget *>())
        part->installEventFilter(this);
}

void TileGrid::scrollToEnd()
{
    if (m_pendingCount >= 0) {
        m_pendingScrollToEnd = true;
        return;
    }
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TileGrid::ensureVisible(qsizetype index)
{
    if (index < 0 || index >= m_count)
        return;
    const QRect cell = cellRect(index);
    QScrollBar *bar = verticalScrollBar();
    if (cell.top() < bar->value())
        bar->setValue(cell.top());
    else if (cell.bottom() > bar->value() + viewport()->height())
        bar->setValue(cell.bottom() - viewport()->height() + 1);
    placeTiles();
}

bool TileGrid::eventFilter(QObject *watched, QEvent *event)
{
    // Tiles that cover the whole view spare the viewport its own paint: theirs is the frame.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !viewport()->isAncestorOf(widget))
        return QAbstractScrollArea::eventFilter(watched, event);
    const bool isTile = widget->parentWidget() == viewport();
    if (event->type() == QEvent::Paint && isTile)
        buildMarginsAfterFrame();
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        m_pressedOn = watched;
        // A pressed tile scrolled away or closed gets no release.
        connect(watched, &QObject::destroyed, this, &TileGrid::pressGone, Qt::UniqueConnection);
    }
    if (event->type() == QEvent::Hide && watched == m_pressedOn)
        pressGone();
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *release = static_cast<QMouseEvent *>(event);
        // Once the release has made its click.
        if (release->buttons() == Qt::NoButton)
            pressGone();
        if (isTile && release->button() == Qt::LeftButton &&
            widget->rect().contains(release->position().toPoint()))
            Q_EMIT tileTapped(widget);
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

qsizetype TileGrid::rowCount() const
{
    return (m_count + m_columns - 1) / m_columns;
}

int TileGrid::columnWidth() const
{
    const int width = viewport()->width() - m_spacing * (m_columns - 1);
    return std::max(1, width / m_columns);
}

// Rows of the caller's heights are summed once per change of the list; square rows need no
// table, so a grid of 50,000 products lays out in constant time.
void TileGrid::updateOffsets()
{
    m_offsets.clear();
    if (m_rowHeight) {
        const qsizetype rows = rowCount();
        m_offsets.reserve(size_t(rows) + 1);
        int top = 0;
        for (qsizetype row = 0; row < rows; ++row) {
            m_offsets.push_back(top);
            top += std::max(1, m_rowHeight(row)) + m_spacing;
        }
        m_offsets.push_back(top);
    }
    const int viewHeight = viewport()->height();
    verticalScrollBar()->setPageStep(viewHeight);
    verticalScrollBar()->setRange(0, std::max(0, contentHeight() - viewHeight));
}

int TileGrid::rowTop(qsizetype row) const
{
    if (m_rowHeight)
        return m_offsets.empty() ? 0 : m_offsets[size_t(std::min<qsizetype>(row, rowCount()))];
    return int(row) * (columnWidth() + m_spacing);
}

qsizetype TileGrid::rowAt(int y) const
{
    if (m_rowHeight) {
        const auto after = std::upper_bound(m_offsets.begin(), m_offsets.end(), y);
        return std::max<qsizetype>(0, (after - m_offsets.begin()) - 1);
    }
    return std::max(0, y) / (columnWidth() + m_spacing);
}

int TileGrid::contentHeight() const
{
    const qsizetype rows = rowCount();
    return rows == 0 ? 0 : rowTop(rows) - m_spacing;
}

QRect TileGrid::cellRect(qsizetype index) const
{
    const qsizetype row = index / m_columns;
    const int column = int(index % m_columns);
    const int width = columnWidth();
    const int height = rowTop(row + 1) - rowTop(row) - m_spacing;
    return {column * (width + m_spacing), rowTop(row), width, height};
}

void TileGrid::clearTiles()
{
    for (auto &[index, tile] : m_tiles)
        delete tile.data();
    m_tiles.clear();
    for (auto &[index, tile] : m_stale)
        delete tile.data();
    m_stale.clear();
    for (QPointer<QWidget> &tile : m_spare)
        delete tile.data();
    m_spare.clear();
}

void TileGrid::retire(QWidget *tile)
{
    if (!tile)
        return;
    if (!m_refill) {
        delete tile;
        return;
    }
    tile->hide();
    m_spare.emplace_back(tile);
}

QWidget *TileGrid::makeTile(qsizetype index)
{
    QWidget *kept = nullptr;
    if (auto same = m_stale.find(index); same != m_stale.end()) {
        kept = same->second;
        m_stale.erase(same);
    }
    while (!kept && !m_spare.empty()) {
        kept = m_spare.back();
        m_spare.pop_back();
    }
    if (!kept && !m_stale.empty()) {
        kept = m_stale.begin()->second;
        m_stale.erase(m_stale.begin());
    }
    if (kept) {
        if (m_refill(kept, index))
            return kept;
        delete kept;
    }
    QWidget *made = m_factory(index);
    if (made) {
        made->setParent(viewport());
        watchPresses(made);
    }
    return made;
}

void TileGrid::placeTiles(bool margins)
{
    const int top = verticalScrollBar()->value();
    const int bottom = top + viewport()->height();
    qsizetype first = 0;
    qsizetype last = -1;
    qsizetype firstShown = 0;
    qsizetype lastShown = -1;
    if (m_count > 0 && m_factory && viewport()->height() > 0) {
        const qsizetype topRow = rowAt(top);
        const qsizetype bottomRow = std::min(rowCount() - 1, rowAt(bottom - 1));
        firstShown = topRow * m_columns;
        lastShown = std::min(m_count - 1, (bottomRow + 1) * m_columns - 1);
        // One row either side, so a wheel step shows built tiles at once.
        const qsizetype firstRow = std::max<qsizetype>(0, topRow - 1);
        const qsizetype lastRow = std::min(rowCount() - 1, bottomRow + 1);
        first = firstRow * m_columns;
        last = std::min(m_count - 1, (lastRow + 1) * m_columns - 1);
    }
    for (auto it = m_tiles.begin(); it != m_tiles.end();) {
        if (it->first < first || it->first > last || !it->second) {
            retire(it->second.data());
            it = m_tiles.erase(it);
        } else {
            ++it;
        }
    }
    m_marginsMissing = false;
    for (qsizetype index = first; index <= last; ++index) {
        auto found = m_tiles.find(index);
        if (found == m_tiles.end()) {
            if (!margins && (index < firstShown || index > lastShown)) {
                m_marginsMissing = true;
                continue;
            }
            QWidget *made = makeTile(index);
            if (!made)
                continue;
            found = m_tiles.emplace(index, made).first;
        }
        QWidget *tile = found->second;
        tile->setGeometry(cellRect(index).translated(0, -top));
        tile->show();
    }
    // What the change left over waits hidden for the rows either side or the next scroll.
    for (auto &[index, tile] : m_stale)
        retire(tile.data());
    m_stale.clear();
}

// The viewport's paint is the frame the rows in view went out in: the rows either side follow on
// the next turn, unless a change still to be built will place every tile anew anyway.
void TileGrid::buildMarginsAfterFrame()
{
    if (!m_marginsMissing || m_marginsPosted)
        return;
    m_marginsPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_marginsPosted = false;
            if (m_marginsMissing && m_pendingCount < 0)
                placeTiles(true);
        },
        Qt::QueuedConnection);
}

void TileGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    fitColumns();
    updateOffsets();
    placeTiles();
}

void TileGrid::scrollContentsBy(int, int)
{
    placeTiles();
}

bool TileGrid::viewportEvent(QEvent *event)
{
    const bool handled = QAbstractScrollArea::viewportEvent(event);
    if (event->type() == QEvent::Paint)
        buildMarginsAfterFrame();
    return handled;
}

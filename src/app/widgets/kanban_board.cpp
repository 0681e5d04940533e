#include "app/widgets/kanban_board.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/custom_loading.h"
#include "app/widgets/tile_grid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

const char *const columnKey = "kanbanColumn";
const char *const indexKey = "kanbanIndex";
const char *const handleKey = "kanbanHandle";

// How near the edge of the row or of a column's list the pointer scrolls it, and by how much a
// move there scrolls.
constexpr int edge = 40;
constexpr int edgeStep = 20;

} // namespace

KanbanBoard::KanbanBoard(QWidget *parent)
    : QScrollArea(parent)
    , m_row(new QWidget)
{
    setObjectName(QStringLiteral("kanbanBoard"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *row = new QHBoxLayout(m_row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(columnGap);
    row->addStretch(1);
    setWidget(m_row);
}

KanbanBoard::~KanbanBoard() = default;

void KanbanBoard::setFactories(HeaderFactory header, CardFactory card, CardHeight height)
{
    m_header = std::move(header);
    m_card = std::move(card);
    m_height = std::move(height);
}

void KanbanBoard::setColumnWidth(int width)
{
    m_columnWidth = std::max(80, width);
    for (const Column &column : std::as_const(m_columns)) {
        if (column.frame)
            column.frame->setFixedWidth(m_columnWidth);
    }
}

void KanbanBoard::setColumns(int count)
{
    cancelDrag();
    auto *row = static_cast<QHBoxLayout *>(m_row->layout());
    for (const Column &column : std::as_const(m_columns)) {
        if (column.frame) {
            row->removeWidget(column.frame);
            column.frame->hide();
            column.frame->deleteLater();
        }
    }
    m_columns.clear();
    for (int i = 0; i < count; ++i) {
        Column column;
        auto *frame = new QFrame;
        frame->setObjectName(QStringLiteral("kanbanColumn"));
        frame->setFixedWidth(m_columnWidth);
        auto *layout = new QVBoxLayout(frame);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        auto *body = new QStackedWidget;
        auto *cards = new TileGrid;
        cards->setObjectName(QStringLiteral("kanbanCards"));
        cards->setFrameShape(QFrame::NoFrame);
        cards->setSpacing(cardGap);
        cards->setRowHeight(
            [this, i](qsizetype index) { return m_height ? m_height(i, index) : 120; });
        cards->setFactory([this, i](qsizetype index) { return wrap(i, index).card; });
        connect(cards, &TileGrid::tileTapped, this, [this, i](QWidget *tile) {
            if (m_justDragged || !tile)
                return;
            Q_EMIT cardTapped(i, tile->property(indexKey).toLongLong());
        });
        body->addWidget(cards);
        auto *loading = new CustomLoading;
        loading->setObjectName(QStringLiteral("kanbanColumnBusy"));
        body->addWidget(loading);
        layout->addWidget(body, 1);
        column.frame = frame;
        column.body = body;
        column.cards = cards;
        m_columns.append(column);
        row->insertWidget(i, frame);
        // Shown now, not on the layout's next turn: the row's width counts it at once, so the
        // owner's scroll offset is kept when the columns are made anew.
        frame->show();
        makeHeader(i);
    }
}

void KanbanBoard::makeHeader(int column)
{
    Column &c = m_columns[column];
    if (c.header) {
        c.frame->layout()->removeWidget(c.header);
        c.header->hide();
        c.header->deleteLater();
    }
    c.header = m_header ? m_header(column) : nullptr;
    if (c.header) {
        static_cast<QVBoxLayout *>(c.frame->layout())->insertWidget(0, c.header);
        c.header->show();
    }
}

void KanbanBoard::setCardCount(int column, qsizetype count)
{
    if (column < 0 || column >= m_columns.size())
        return;
    if (m_drag.column == column)
        cancelDrag();
    m_columns[column].count = count;
    makeHeader(column);
    m_columns[column].cards->setCount(count);
}

qsizetype KanbanBoard::cardCount(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).count : 0;
}

void KanbanBoard::setColumnBusy(int column, bool busy)
{
    if (column < 0 || column >= m_columns.size())
        return;
    Column &c = m_columns[column];
    c.busy = busy;
    c.body->setCurrentIndex(busy ? 1 : 0);
    // A drag from or within a column that has become busy cannot land: the move it would make
    // is the one being sent.
    if (busy && (m_drag.column == column || m_drag.target == column))
        cancelDrag();
}

bool KanbanBoard::isColumnBusy(int column) const
{
    return column >= 0 && column < m_columns.size() && m_columns.at(column).busy;
}

int KanbanBoard::scrollOffset() const
{
    return horizontalScrollBar()->value();
}

void KanbanBoard::setScrollOffset(int offset)
{
    // The row's width is known once its columns are laid out.
    m_row->adjustSize();
    widget()->layout()->activate();
    horizontalScrollBar()->setRange(0, std::max(0, m_row->width() - viewport()->width()));
    horizontalScrollBar()->setValue(offset);
}

QWidget *KanbanBoard::columnWidget(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).frame.get() : nullptr;
}

QWidget *KanbanBoard::headerOf(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).header.get() : nullptr;
}

TileGrid *KanbanBoard::cardsOf(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).cards.get() : nullptr;
}

QWidget *KanbanBoard::cardAt(int column, qsizetype index) const
{
    const TileGrid *cards = cardsOf(column);
    return cards ? cards->tileAt(index) : nullptr;
}

int KanbanBoard::columnAt(QPoint pos) const
{
    const QPoint global = mapToGlobal(pos);
    for (int i = 0; i < m_columns.size(); ++i) {
        const QWidget *frame = m_columns.at(i).frame;
        if (frame && frame->isVisible() && frame->rect().contains(frame->mapFromGlobal(global)))
            return i;
    }
    return -1;
}

qsizetype KanbanBoard::slotAt(int column, int y) const
{
    const TileGrid *cards = cardsOf(column);
    if (!cards)
        return -1;
    const int contentY = y + cards->verticalScrollBar()->value();
    const qsizetype count = cards->count();
    // The cells lie top to bottom: the first whose middle is below the pointer.
    qsizetype low = 0, high = count;
    while (low < high) {
        const qsizetype mid = (low + high) / 2;
        if (cards->cellRect(mid).center().y() <= contentY)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

KanbanBoard::Card KanbanBoard::wrap(int column, qsizetype index)
{
    Card made = m_card ? m_card(column, index) : Card{};
    if (!made.card)
        return made;
    made.card->setProperty(columnKey, column);
    made.card->setProperty(indexKey, qlonglong(index));
    made.card->installEventFilter(this);
    if (made.handle) {
        made.handle->setProperty(handleKey, true);
        made.handle->setCursor(Qt::OpenHandCursor);
        made.handle->installEventFilter(this);
    }
    return made;
}

bool KanbanBoard::startsDrag(QObject *watched, int &column, qsizetype &index, bool &reorder) const
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    reorder = widget->property(handleKey).toBool();
    QWidget *card = widget;
    while (card && !card->property(columnKey).isValid())
        card = card->parentWidget();
    if (!card)
        return false;
    column = card->property(columnKey).toInt();
    index = card->property(indexKey).toLongLong();
    return column >= 0 && column < m_columns.size() && !m_columns.at(column).busy;
}

bool KanbanBoard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() != Qt::LeftButton || m_drag.column >= 0)
            break;
        m_justDragged = false;
        int column = -1;
        qsizetype index = -1;
        bool reorder = false;
        if (!startsDrag(watched, column, index, reorder))
            break;
        m_drag = Drag{};
        m_drag.column = column;
        m_drag.index = index;
        m_drag.reorder = reorder;
        m_drag.pressedAt = press->globalPosition().toPoint();
        if (QWidget *card = cardAt(column, index))
            m_drag.grabOffset = card->mapFromGlobal(m_drag.pressedAt);
        // The handle's press is the reorder's alone; a press elsewhere on the card is still the
        // card's own (its tap).
        return reorder;
    }
    case QEvent::MouseMove: {
        if (m_drag.column < 0)
            break;
        auto *move = static_cast<QMouseEvent *>(event);
        if (!(move->buttons() & Qt::LeftButton)) {
            cancelDrag();
            break;
        }
        moveDrag(move->globalPosition().toPoint());
        return m_drag.started;
    }
    case QEvent::MouseButtonRelease: {
        if (m_drag.column < 0)
            break;
        auto *release = static_cast<QMouseEvent *>(event);
        if (release->button() != Qt::LeftButton)
            break;
        const bool started = m_drag.started;
        finishDrag(release->globalPosition().toPoint());
        return started;
    }
    default: break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void KanbanBoard::moveDrag(QPoint global)
{
    if (!m_drag.started) {
        if ((global - m_drag.pressedAt).manhattanLength() < QApplication::startDragDistance())
            return;
        QWidget *card = cardAt(m_drag.column, m_drag.index);
        if (!card) {
            cancelDrag();
            return;
        }
        m_drag.started = true;
        m_justDragged = true;
        auto *ghost = new QLabel(this);
        ghost->setObjectName(QStringLiteral("kanbanDragCopy"));
        ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPixmap picture;
        // A reorder shows the card itself moving within its column.
        if (m_dragImage && !m_drag.reorder) {
            if (std::unique_ptr<QWidget> image{m_dragImage(m_drag.column, m_drag.index)}) {
                image->ensurePolished();
                if (image->layout())
                    image->layout()->activate();
                image->resize(image->width(), card->height());
                picture = image->grab();
            }
        }
        if (picture.isNull())
            picture = card->grab();
        ghost->setPixmap(picture);
        ghost->resize(picture.deviceIndependentSize().toSize());
        m_ghost = ghost;
        ghost->show();
        if (!m_drag.reorder)
            Q_EMIT cardDragged(m_drag.column, m_drag.index, true);
    }
    autoScroll(global);
    if (m_ghost) {
        m_ghost->move(mapFromGlobal(global) - m_drag.grabOffset);
        m_ghost->raise();
    }
    const int under = columnAt(mapFromGlobal(global));
    // A reorder stays in its own column.
    m_drag.target = m_drag.reorder ? m_drag.column : under;
    m_drag.slot = -1;
    if (m_drag.target >= 0 && m_drag.reorder) {
        const TileGrid *cards = cardsOf(m_drag.target);
        m_drag.slot = slotAt(m_drag.target, cards->viewport()->mapFromGlobal(global).y());
    }
    paintDropLine();
}

void KanbanBoard::finishDrag(QPoint global)
{
    if (!m_drag.started) {
        m_drag = Drag{};
        return;
    }
    moveDrag(global);
    const Drag drag = m_drag;
    cancelDrag();
    if (drag.target < 0 || isColumnBusy(drag.target))
        return;
    if (drag.reorder) {
        if (drag.slot >= 0 && drag.slot != drag.index && drag.slot != drag.index + 1)
            Q_EMIT cardReordered(drag.column, drag.index, drag.slot);
        return;
    }
    if (drag.target != drag.column)
        Q_EMIT cardMoved(drag.column, drag.index, drag.target);
}

void KanbanBoard::cancelDrag()
{
    const Drag ended = m_drag;
    m_drag = Drag{};
    if (ended.started && !ended.reorder)
        Q_EMIT cardDragged(ended.column, ended.index, false);
    // The copy takes no events, so it goes at once: the drop's own event is not its.
    delete m_ghost.get();
    m_ghost = nullptr;
    if (m_dropLine)
        m_dropLine->hide();
}

void KanbanBoard::paintDropLine()
{
    if (m_drag.target < 0) {
        if (m_dropLine)
            m_dropLine->hide();
        return;
    }
    const TileGrid *cards = cardsOf(m_drag.target);
    QWidget *frame = columnWidget(m_drag.target);
    if (!m_dropLine) {
        auto *line = new QWidget(this);
        line->setObjectName(QStringLiteral("kanbanDropLine"));
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, ThemeHelper::roles().primary);
        line->setPalette(palette);
        m_dropLine = line;
    }
    // Between two cards for a reorder; along the foot of the column's list for a move, where
    // the card will be shown once the stage has it.
    int y = 0;
    if (m_drag.reorder) {
        const int scroll = cards->verticalScrollBar()->value();
        if (m_drag.slot < cards->count())
            y = cards->cellRect(m_drag.slot).top() - scroll - cardGap / 2;
        else if (cards->count() > 0)
            y = cards->cellRect(cards->count() - 1).bottom() - scroll + cardGap / 2;
        y = std::clamp(y, 0, cards->viewport()->height() - 3);
    } else {
        y = std::min(cards->contentHeight(), cards->viewport()->height() - 3);
    }
    const QPoint at = cards->viewport()->mapTo(this, QPoint(0, y));
    m_dropLine->setGeometry(frame->mapTo(this, QPoint(0, 0)).x(), at.y(), frame->width(), 3);
    m_dropLine->show();
    m_dropLine->raise();
    if (m_ghost)
        m_ghost->raise();
}

void KanbanBoard::autoScroll(QPoint global)
{
    const QPoint at = viewport()->mapFromGlobal(global);
    QScrollBar *row = horizontalScrollBar();
    if (!m_drag.reorder) {
        if (at.x() < edge)
            row->setValue(row->value() - edgeStep);
        else if (at.x() > viewport()->width() - edge)
            row->setValue(row->value() + edgeStep);
    }
    const int column = m_drag.reorder ? m_drag.column : columnAt(mapFromGlobal(global));
    if (TileGrid *cards = cardsOf(column)) {
        const int y = cards->viewport()->mapFromGlobal(global).y();
        QScrollBar *bar = cards->verticalScrollBar();
        if (y < edge && y >= -edge)
            bar->setValue(bar->value() - edgeStep);
        else if (y > cards->viewport()->height() - edge && y <= cards->viewport()->height() + edge)
            bar->setValue(bar->value() + edgeStep);
    }
}

void KanbanBoard::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    if (m_drag.column >= 0)
        cancelDrag();
}

#pragma once

#include <QList>
#include <QPointer>
#include <QScrollArea>

#include <functional>

class QLabel;
class QStackedWidget;
class TileGrid;

// A board of columns side by side in a row that scrolls sideways, each a header over a list of
// cards. Only the cards in view (and a row either side) exist as widgets, so a column of
// hundreds of leads or tasks costs a screenful of cards.
//
// A card is dragged to another column by pressing anywhere on it outside its buttons; a card
// with a handle is reordered within its column by dragging the handle. While the pointer moves,
// a copy of the card follows it and a line marks where it would land; the cards themselves move
// only when the owner, told of the drop, gives the columns again. A column can be busy: a
// loading indicator takes the place of its cards, and nothing is dragged from or within it.
//
// The board keeps no records: the owner's factories make a column's header and each card from
// their positions, and the owner says how many cards a column holds.
class KanbanBoard : public QScrollArea
{
    Q_OBJECT
public:
    struct Card
    {
        QWidget *card = nullptr;
        // The child that reorders the card within its column; none keeps the card in its place.
        QWidget *handle = nullptr;
    };
    using HeaderFactory = std::function<QWidget *(int column)>;
    using CardFactory = std::function<Card(int column, qsizetype index)>;
    using CardHeight = std::function<int(int column, qsizetype index)>;

    explicit KanbanBoard(QWidget *parent = nullptr);
    ~KanbanBoard() override;

    void setFactories(HeaderFactory header, CardFactory card, CardHeight height);
    // What follows the pointer while a card is dragged to another column: the factory's widget,
    // drawn once and deleted (none, or no factory: a picture of the card itself).
    using DragImageFactory = std::function<QWidget *(int column, qsizetype index)>;
    void setDragImageFactory(DragImageFactory factory) { m_dragImage = std::move(factory); }
    void setColumnWidth(int width);
    int columnWidth() const { return m_columnWidth; }
    static constexpr int columnGap = 10;
    static constexpr int cardGap = 10;

    // Makes the columns anew, every one empty and not busy.
    void setColumns(int count);
    int columnCount() const { return int(m_columns.size()); }
    // The number of cards of a column; its cards are made anew, its header too.
    void setCardCount(int column, qsizetype count);
    qsizetype cardCount(int column) const;
    void setColumnBusy(int column, bool busy);
    bool isColumnBusy(int column) const;

    // The sideways scroll of the row of columns, in pixels from its start.
    int scrollOffset() const;
    void setScrollOffset(int offset);

    QWidget *columnWidget(int column) const;
    QWidget *headerOf(int column) const;
    TileGrid *cardsOf(int column) const;
    // A card while it is built (in or near the view), else null.
    QWidget *cardAt(int column, qsizetype index) const;
    // The column under `pos` (the board's coordinates), or -1.
    int columnAt(QPoint pos) const;
    // The place (0 to the column's card count) a drop at `y` of the column's card list lands in:
    // before the first card whose middle lies below it.
    qsizetype slotAt(int column, int y) const;
    // While a card is dragged: the column it would land in (-1 outside any) and, for a reorder,
    // the place.
    bool isDragging() const { return m_drag.column >= 0 && m_drag.started; }
    int dropColumn() const { return isDragging() ? m_drag.target : -1; }
    qsizetype dropSlot() const { return isDragging() && m_drag.reorder ? m_drag.slot : -1; }

Q_SIGNALS:
    // The card was dropped on another column than its own (a drop on its own column is none).
    void cardMoved(int fromColumn, qsizetype index, int toColumn);
    // The card was dragged by its handle to `slot` of its own column (counted with the card still
    // in its place); never sent for a drop that leaves it where it was.
    void cardReordered(int column, qsizetype from, qsizetype slot);
    // A press and release on a card that dragged nothing.
    void cardTapped(int column, qsizetype index);
    // A card's drag towards another column began (true) or ended (false), so that its owner can
    // show the card's place as such; the card may have been made anew meanwhile (cardAt).
    void cardDragged(int column, qsizetype index, bool dragging);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Column
    {
        QPointer<QWidget> frame;
        QPointer<QStackedWidget> body;
        QPointer<TileGrid> cards;
        QPointer<QWidget> header;
        qsizetype count = 0;
        bool busy = false;
    };
    struct Drag
    {
        int column = -1;
        qsizetype index = -1;
        bool reorder = false;
        bool started = false;
        QPoint pressedAt;  // global
        QPoint grabOffset; // where in the card it was taken
        int target = -1;
        qsizetype slot = -1;
    };

    void makeHeader(int column);
    Card wrap(int column, qsizetype index);
    bool startsDrag(QObject *watched, int &column, qsizetype &index, bool &reorder) const;
    void moveDrag(QPoint global);
    void finishDrag(QPoint global);
    void cancelDrag();
    void paintDropLine();
    void autoScroll(QPoint global);

    HeaderFactory m_header;
    CardFactory m_card;
    CardHeight m_height;
    DragImageFactory m_dragImage;
    int m_columnWidth = 280;
    QWidget *m_row;
    QList<Column> m_columns;
    Drag m_drag;
    bool m_justDragged = false;
    QPointer<QLabel> m_ghost;
    QPointer<QWidget> m_dropLine;
};

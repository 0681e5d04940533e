#pragma once

#include "app/core/rx.h"

#include <QAbstractScrollArea>
#include <QPointer>

#include <concepts>

#include <functional>
#include <map>
#include <vector>

// A scrolling grid of widget tiles, `columns` to a row, of which only the rows in view (and one
// either side) exist as widgets: a list of tens of thousands of records costs the widgets of one
// screenful, and adding a record builds at most the tiles that come into view.
//
// The row either side is built only after the frame that shows the rows in view, on the next
// turn of the event loop: a new page is on screen a row's tiles sooner, and the row is ready by
// the time a wheel step reaches it.
//
// The tiles are made by the caller's factory from an index of the list it follows; a tile that
// scrolls out of view is deleted, so a tile keeps no state of its own (the records do). With a
// refill, a tile no longer needed is hidden and kept instead, and the next tile to come into view
// (after a scroll or a change of the list) is that kept one refilled with its record: a change
// makes only the tiles the view holds more of than before. A tile
// being pressed outlives a change of the list until the button is let go: the press and its
// release reach the one widget, so the click the user began on what they saw is not lost.
class TileGrid : public QAbstractScrollArea
{
    Q_OBJECT
public:
    using Factory = std::function<QWidget *(qsizetype index)>;
    // The height of the row holding `index`'s tiles; rows of one list may differ.
    using RowHeight = std::function<int(qsizetype row)>;
    // Makes `tile` show the record of `index` as a tile newly made for it would; false when it
    // cannot (a tile of another kind), and the tile is made anew.
    using Refill = std::function<bool(QWidget *tile, qsizetype index)>;
    // When the tiles of a followed list are made anew.
    enum class Rebuild {
        onEveryChange, // the records may change in place (a list replaced by a search)
        onCountChange, // tiles follow their own record's values (edits keep the focus)
        // As onCountChange, for a list that grows at its end (lines added one by one): a new
        // record builds its own tile and the others stay; a shorter list builds them anew.
        onShrink,
    };

    explicit TileGrid(QWidget *parent = nullptr);
    ~TileGrid() override;

    void setColumns(int columns);
    int columns() const { return m_columns; }
    void setSpacing(int spacing);
    // Square cells (as tall as a column is wide) unless a row height is given.
    void setRowHeight(RowHeight height);
    // Tiles at most `maxWidth` wide, as many to a row as that allows (at least one), each
    // `widthToHeight` as wide as it is tall: the columns follow the grid's width.
    void setMaxTileWidth(int maxWidth, qreal widthToHeight);
    void setFactory(Factory factory);
    void setRefill(Refill refill);

    // The tiles of `list` (an RxList, or a controller's api::PagedList or api::RecordList: the
    // page it holds), each made from its record, remade as `rebuild` says whenever the list
    // changes. The tiles are made on the next turn of the event loop: a list that changes before
    // its companions (the inputs of each line) is read once they agree, and a burst of changes
    // costs one build.
    template<typename T, typename L>
    requires std::derived_from<L, RxBase> && requires(const L &l)
    {
        {
            l.at(0)
            } -> std::convertible_to<const T &>;
    }
    void follow(const L &list, std::function<QWidget *(const T &, qsizetype)> make, Rebuild rebuild)
    {
        setFactory([&list, make = std::move(make)](qsizetype index) -> QWidget * {
            return index < list.size() ? make(list.at(index), index) : nullptr;
        });
        QObject::connect(&list, &RxBase::changed, this,
                         [this, &list, rebuild] { scheduleCount(list.size(), rebuild); });
        setCount(list.size());
    }

    // The number of tiles; every tile built so far is made anew.
    void setCount(qsizetype count);
    qsizetype count() const { return m_count; }

    // The tile of `index` while it is built (in or near the view), else null.
    QWidget *tileAt(qsizetype index) const;
    // The tiles that exist now, in index order.
    QList<QWidget *> builtTiles() const;
    // After the tiles of a change that is still to be built, when one is.
    void scrollToEnd();
    // Scrolls as little as needed to show the tile of `index` whole, building it.
    void ensureVisible(qsizetype index);
    // The content's height and the geometry of a tile's cell in content coordinates.
    int contentHeight() const;
    QRect cellRect(qsizetype index) const;

Q_SIGNALS:
    // A press and release of the left button inside a tile (not taken by a button of its own).
    void tileTapped(QWidget *tile);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *event) override;

private:
    void scheduleCount(qsizetype count, Rebuild rebuild);
    void applyPending();
    void watchPresses(QWidget *tile);
    void pressGone();
    void grow(qsizetype count);
    int rowTop(qsizetype row) const;
    qsizetype rowAt(int y) const;
    qsizetype rowCount() const;
    int columnWidth() const;
    void updateOffsets();
    void clearTiles();
    // Hides a tile no longer in view and keeps it for a refill, or deletes it without one.
    void retire(QWidget *tile);
    QWidget *makeTile(qsizetype index);
    // Places the built tiles and builds those in view; the rows either side too with `margins`.
    void placeTiles(bool margins = false);
    void buildMarginsAfterFrame();

    void fitColumns();

    int m_columns = 1;
    int m_spacing = 0;
    int m_maxTileWidth = 0; // 0: the columns are set by hand
    qsizetype m_count = 0;
    qsizetype m_pendingCount = -1; // a change waiting for the next turn
    bool m_pendingRebuild = false;
    bool m_keepOnGrowth = false;
    bool m_pendingScrollToEnd = false;
    bool m_marginsMissing = false; // a row either side of the view is still to be built
    bool m_marginsPosted = false;
    // The widget of a tile that a mouse button went down on, until it is let go; a change of the
    // list meanwhile waits for the release.
    QPointer<QObject> m_pressedOn;
    bool m_waitingForRelease = false;
    RowHeight m_rowHeight;
    Factory m_factory;
    Refill m_refill;
    // Tiles of the list before its change, by their old index, until they are refilled.
    std::map<qsizetype, QPointer<QWidget>> m_stale;
    std::vector<QPointer<QWidget>> m_spare; // hidden, waiting to be refilled
    std::vector<int> m_offsets;             // row tops, one past the last row's end at the back
    std::map<qsizetype, QPointer<QWidget>> m_tiles;
};

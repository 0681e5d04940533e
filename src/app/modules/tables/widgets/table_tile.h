#pragma once

#include "app/data/models/table_model.h"

#include <QRect>
#include <QWidget>

#include <functional>

// One restaurant table drawn with its chairs: a rounded table top with the table's name and
// chair labels, a bar for each chair around it. Chair n is lit (the primary colour) while the
// table holds at least n orders, faded (its 20 % tint) otherwise. Tables of 2, 3, 4 and 6 chairs
// are drawn; any other count is an empty box of no size that nothing can tap.
//
// The board tile adds a strip under the table whose icon tells a table with orders from a free
// one; only the strip reacts to a tap. The picker tile reacts anywhere and fills its table top
// with the header tint while selected.
class TableTile : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { board, picker };

    TableTile(TableModel table, Kind kind, std::function<void()> onTap, bool selected = false,
              QWidget *parent = nullptr);

    // The board tile: a table with orders opens their summary dialog, a free one a new order.
    static TableTile *getTableWidget(const TableModel &table, bool isSmall, bool isMedium,
                                     QWidget *parent = nullptr);
    // The POS screen's picker tile: a tap anywhere hands the table to `onSelect`.
    static TableTile *getTableWidgetPOSView(const TableModel &table,
                                            std::function<void(const TableModel &)> onSelect,
                                            bool selected, QWidget *parent = nullptr);

    static bool isDrawn(const TableModel &table);
    const TableModel &table() const { return m_table; }
    // How many chairs are lit; 0 for a table that is not drawn.
    int litChairs() const;
    bool isChairLit(int chair) const { return chair >= 1 && chair <= litChairs(); }
    // Where the strip is (board tiles), and where a tap counts.
    QRect stripRect() const;
    QRect tapRect() const;
    // The table top and the bar and label of chair n, in the tile's coordinates.
    QRect tableTopRect() const;
    QRect chairBarRect(int chair) const;
    QRect chairLabelRect(int chair) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int chairs() const;
    int drawingWidth() const;

    TableModel m_table;
    Kind m_kind;
    std::function<void()> m_onTap;
    bool m_selected;
};

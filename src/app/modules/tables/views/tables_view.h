#pragma once

#include "app/widgets/screen_base.h"

#include <QList>

class QScrollArea;
class ResponsiveWidget;
class SegmentedControlWithActions;
class TableTile;
class TablesController;

// Tiles laid out left to right, wrapping into lines, 20 px apart.
class TileFlow : public QWidget
{
    Q_OBJECT
public:
    explicit TileFlow(QWidget *parent = nullptr);

    void setTiles(const QList<QWidget *> &tiles);
    const QList<QWidget *> &tiles() const { return m_tiles; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Places the tiles for `width` (when `apply`) and answers the height they take.
    int arrange(int width, bool apply) const;

    QList<QWidget *> m_tiles;
};

// The legend: which colour stands for which state of a table. The large layout's entries are
// bordered boxes, the small layout's small raised ones with other titles.
class TableCategoryLabels : public QWidget
{
    Q_OBJECT
public:
    explicit TableCategoryLabels(bool isSmall, QWidget *parent = nullptr);
    QStringList titles() const { return m_titles; }

private:
    QStringList m_titles;
};

// The board of one window size: the legend, the group tabs and the tiles of the selected group.
// The medium flag only narrows the order dialog's inset.
class TablesBoardView : public QWidget
{
    Q_OBJECT
public:
    TablesBoardView(TablesController *controller, bool isSmall, bool isMedium,
                    QWidget *parent = nullptr);

    SegmentedControlWithActions *groupControl() const { return m_groups; }
    QList<TableTile *> tiles() const;
    TableTile *tile(const QString &name) const;
    bool isSmall() const { return m_small; }
    bool isMedium() const { return m_medium; }

private:
    void showGroups();
    void showTiles();

    TablesController *m_controller;
    bool m_small;
    bool m_medium;
    QWidget *m_groupHolder;
    SegmentedControlWithActions *m_groups = nullptr;
    TileFlow *m_flow;
};

// "/tables": the restaurant's tables, one group at a time, with the open dine-in orders lit on
// their chairs. Large, medium and small by the window's width.
class TablesView : public ScreenBase
{
    Q_OBJECT
public:
    explicit TablesView(QWidget *parent = nullptr);

    ResponsiveWidget *responsive() const { return m_responsive; }
    // The board of the size in force.
    TablesBoardView *board() const;

private:
    TablesController *m_controller;
    ResponsiveWidget *m_responsive;
};

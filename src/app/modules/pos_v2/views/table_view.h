#pragma once

#include <QPointer>
#include <QWidget>

class CustomExpansionTile;
class PosV2Controller;
class TableTile;
class TablesController;
class QVBoxLayout;

// The order's table picker: one collapsible tile per table group, at most one open, each
// holding the group's tables as picker tiles lit while the order holds them. A tap toggles the
// table in the order. It redraws whenever the tables or the controller's view change.
class TableView : public QWidget
{
    Q_OBJECT
public:
    explicit TableView(PosV2Controller &controller, QWidget *parent = nullptr);

    // The group tiles, in the groups' order, and the table tiles of one group.
    QList<CustomExpansionTile *> groupTiles() const;
    QList<TableTile *> tableTiles(int group) const;

private:
    void rebuild();

    QPointer<PosV2Controller> m_controller;
    QPointer<TablesController> m_tables;
    QVBoxLayout *m_groups = nullptr;
    QList<CustomExpansionTile *> m_tiles;
};

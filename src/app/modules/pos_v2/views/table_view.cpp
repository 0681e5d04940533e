#include "app/modules/pos_v2/views/table_view.h"

#include "app/core/container.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/tables/controllers/tables_controller.h"
#include "app/modules/tables/views/tables_view.h"
#include "app/modules/tables/widgets/table_tile.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/layout_builder.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TableView::TableView(PosV2Controller &controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
{
    m_tables = Container::find<TablesController>();
    if (!m_tables)
        m_tables = Container::put(new TablesController);
    controller.generateExpantionKeys(m_tables ? int(m_tables->tablesByGroup.size()) : 0);

    m_groups = ui::column({}, ui::space::normal);
    ui::setLayout(this, ui::column({m_groups, ui::stretch()}, 0));
    rebuild();
    rx::observe(this, {&controller.viewRefresh}, &TableView::rebuild);
    rx::observe(this, {&controller.tableExpansionControllers}, [this] {
        const QList<bool> &open = m_controller->tableExpansionControllers.get();
        for (qsizetype i = 0; i < m_tiles.size(); ++i)
            m_tiles[i]->setExpanded(i < open.size() && open[i]);
    });
    if (m_tables) {
        rx::observe(this, {&m_tables->tablesByGroup}, [this] {
            m_controller->generateExpantionKeys(int(m_tables->tablesByGroup.size()));
            rebuild();
        });
    }
}

QList<CustomExpansionTile *> TableView::groupTiles() const
{
    return m_tiles;
}

QList<TableTile *> TableView::tableTiles(int group) const
{
    QList<TableTile *> out;
    if (group < 0 || group >= m_tiles.size())
        return out;
    if (auto *flow = m_tiles[group]->body()->findChild<TileFlow *>()) {
        for (QWidget *tile : flow->tiles())
            out.append(static_cast<TableTile *>(tile));
    }
    return out;
}

void TableView::rebuild()
{
    if (!m_controller)
        return;
    // A tap on a table rebuilds the picker from inside that table's own event: the old tiles go
    // once the event is over.
    for (CustomExpansionTile *tile : std::as_const(m_tiles)) {
        tile->hide();
        m_groups->removeWidget(tile);
        tile->deleteLater();
    }
    m_tiles.clear();
    if (!m_tables)
        return;

    PosV2Controller *c = m_controller;
    const QList<bool> &open = c->tableExpansionControllers.get();
    const QList<TableGroup> &groups = m_tables->tablesByGroup.get();
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const QList<TableModel> &tables = groups[g].tables;
        QString title;
        if (const std::optional<TableGroupModel> parent = tables.value(0).parentGroup)
            title = parent->name.value_or(QString());
        auto *flow = new TileFlow;
        QList<QWidget *> tiles;
        for (const TableModel &table : tables) {
            tiles.append(TableTile::getTableWidgetPOSView(
                table, [c](const TableModel &t) { c->tableSelectHandler(t); },
                c->isTableSelected(table)));
        }
        flow->setTiles(tiles);
        auto *tile = new CustomExpansionTile(title, {flow}, {}, true, this);
        tile->setExpanded(g < open.size() && open[g]);
        const int index = int(g);
        connect(tile, &CustomExpansionTile::expansionChanged, this, [this, index](bool expanded) {
            if (!m_controller)
                return;
            if (expanded) {
                m_controller->collapseOtherTiles(index);
            } else if (index < m_controller->tableExpansionControllers.size() &&
                       m_controller->tableExpansionControllers.at(index)) {
                m_controller->tableExpansionControllers.replace(index, false);
            }
        });
        m_groups->addWidget(tile);
        m_tiles.append(tile);
    }
}

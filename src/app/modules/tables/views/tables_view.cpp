#include "app/modules/tables/views/tables_view.h"

#include "app/modules/tables/controllers/tables_controller.h"
#include "app/modules/tables/widgets/table_tile.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/segmented_control_with_actions.h"

#include <QBoxLayout>
#include <QPainter>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

constexpr int tileSpacing = 20;

// One legend entry: a rounded square of the state's colour and its title, in a bordered box.
class TableCategoryLabel : public QWidget
{
public:
    TableCategoryLabel(const QString &title, QColor ThemeRoles::*colour, int width, bool small)
        : m_colour(colour)
        , m_small(small)
    {
        auto *text = new CustomText(title, CustomText::style(small ? 11 : 12, 400));
        ui::setLayout(this, ui::row({ui::gap(18), text}, ui::space::tight),
                      small ? QMargins{6, 4, 8, 4} : QMargins{8, 6, 8, 6});
        if (width > 0)
            setFixedWidth(width);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ThemeRoles roles = ThemeHelper::roles();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(roles.border, 1));
        painter.setBrush(m_small ? roles.surface : Qt::transparent);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(roles.*m_colour);
        const int side = 14;
        painter.drawRoundedRect(QRectF(m_small ? 6 : 8, (height() - side) / 2.0, side, side), 3, 3);
    }

private:
    QColor ThemeRoles::*m_colour;
    bool m_small;
};

} // namespace

TileFlow::TileFlow(QWidget *parent)
    : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TileFlow::setTiles(const QList<QWidget *> &tiles)
{
    qDeleteAll(m_tiles);
    m_tiles = tiles;
    for (QWidget *tile : m_tiles) {
        tile->setParent(this);
        tile->show();
    }
    arrange(width(), true);
    updateGeometry();
}

int TileFlow::arrange(int width, bool apply) const
{
    int x = 0;
    int y = 0;
    int lineHeight = 0;
    for (QWidget *tile : m_tiles) {
        const QSize size = tile->sizeHint();
        if (size.isEmpty()) {
            if (apply)
                tile->setGeometry(0, 0, 0, 0);
            continue;
        }
        if (x > 0 && x + size.width() > width) {
            x = 0;
            y += lineHeight + tileSpacing;
            lineHeight = 0;
        }
        if (apply)
            tile->setGeometry(x, y, size.width(), size.height());
        x += size.width() + tileSpacing;
        lineHeight = std::max(lineHeight, size.height());
    }
    return y + lineHeight;
}

int TileFlow::heightForWidth(int width) const
{
    return arrange(width, false);
}

QSize TileFlow::sizeHint() const
{
    return {320, arrange(std::max(320, width()), false)};
}

void TileFlow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(width(), true);
}

TableCategoryLabels::TableCategoryLabels(bool isSmall, QWidget *parent)
    : QWidget(parent)
{
    struct Entry
    {
        QString title;
        QColor ThemeRoles::*colour;
        int width;
    };
    const QList<Entry> entries =
        isSmall ? QList<Entry>{{u"Blank Table"_s, &ThemeRoles::control, 0},
                               {u"Running Table"_s, &ThemeRoles::primary, 0},
                               {u"Paid Table"_s, &ThemeRoles::success, 0},
                               {u"N/A Table"_s, &ThemeRoles::danger, 0},
                               {u"Reserved Table"_s, &ThemeRoles::warning, 0}}
                : QList<Entry>{{u"Running Table"_s, &ThemeRoles::primary, 120},
                               {u"Blank Table"_s, &ThemeRoles::primaryTint20, 120},
                               {u"Paid Table"_s, &ThemeRoles::success, 120},
                               {u"Not Available Table"_s, &ThemeRoles::danger, 150},
                               {u"Reserved Table"_s, &ThemeRoles::warning, 120}};
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(isSmall ? 6 : 10);
    if (!isSmall)
        row->addStretch(1);
    for (const Entry &entry : entries) {
        m_titles.append(entry.title);
        row->addWidget(new TableCategoryLabel(entry.title, entry.colour, entry.width, isSmall));
    }
}

TablesBoardView::TablesBoardView(TablesController *controller, bool isSmall, bool isMedium,
                                 QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_small(isSmall)
    , m_medium(isMedium)
    , m_groupHolder(new QWidget)
    , m_flow(new TileFlow)
{
    auto *holderRow = new QHBoxLayout(m_groupHolder);
    holderRow->setContentsMargins(0, 0, 0, 0);
    auto *legend = new TableCategoryLabels(isSmall);
    QWidget *legendRow = legend;
    if (isSmall) {
        auto *legendScroll = new QScrollArea;
        legendScroll->setWidget(legend);
        legendScroll->setFrameShape(QFrame::NoFrame);
        legendScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        legendScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        legendScroll->setFixedHeight(legend->sizeHint().height() + 2);
        legendRow = legendScroll;
    }
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_flow);
    if (isSmall) {
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    const int pad = isSmall ? 12 : 20;
    ui::setLayout(
        this,
        ui::column({legendRow, m_groupHolder, ui::gap(ui::space::tight), ui::Item(scroll).grow(1)}),
        {pad, pad, pad, pad});
    showGroups();
    showTiles();
    rx::observe(this, {&controller->tablesByGroup}, [this] {
        showGroups();
        showTiles();
    });
    rx::observe(this, {&controller->selectedGroupIndex}, [this] {
        if (m_groups)
            m_groups->setSelectedIndex(m_controller->selectedGroupIndex());
        showTiles();
    });
}

void TablesBoardView::showGroups()
{
    delete m_groups;
    QVariantList names;
    for (const QString &name : m_controller->getTableGroups())
        names.append(name);
    TablesController *c = m_controller;
    m_groups = new SegmentedControlWithActions(names, c->selectedGroupIndex(),
                                               [c](int index) { c->selectedGroupIndex = index; });
    m_groups->setObjectName(u"tableGroups"_s);
    auto *row = static_cast<QHBoxLayout *>(m_groupHolder->layout());
    row->insertWidget(0, m_groups);
    if (row->count() == 1)
        row->addStretch(1);
}

void TablesBoardView::showTiles()
{
    QList<QWidget *> tiles;
    for (const TableModel &table : m_controller->selectedTables())
        tiles.append(TableTile::getTableWidget(table, m_small, m_medium));
    m_flow->setTiles(tiles);
}

QList<TableTile *> TablesBoardView::tiles() const
{
    QList<TableTile *> out;
    for (QWidget *tile : m_flow->tiles())
        out.append(static_cast<TableTile *>(tile));
    return out;
}

TableTile *TablesBoardView::tile(const QString &name) const
{
    for (TableTile *tile : tiles()) {
        if (tile->table().name == name)
            return tile;
    }
    return nullptr;
}

TablesView::TablesView(QWidget *parent)
    : ScreenBase(u"Tables"_s, parent)
    , m_controller(controller<TablesController>())
{
    TablesController *c = m_controller;
    addAction(u"POS"_s, u"shop"_s, [] {
        TablesController::openPosV2(TablesController::newOrderArguments(std::nullopt));
    });
    addAction(u"ALL ORDERS"_s, u"receipts"_s, [] { PageStack::push(routes::orders); });
    addAction(u"SETTINGS"_s, u"settings"_s, [] { PageStack::push(routes::tableManagement); });
    addAction(u"Refresh"_s, u"refresh"_s, [c] { c->refreshOrders(); });
    m_responsive = new ResponsiveWidget(
        [c](QWidget *parent) { return new TablesBoardView(c, false, false, parent); },
        [c](QWidget *parent) { return new TablesBoardView(c, false, true, parent); },
        [c](QWidget *parent) { return new TablesBoardView(c, true, false, parent); });
    setBody(m_responsive);
    bindBusy(c->isLoading);
}

TablesBoardView *TablesView::board() const
{
    return qobject_cast<TablesBoardView *>(m_responsive->currentWidget());
}

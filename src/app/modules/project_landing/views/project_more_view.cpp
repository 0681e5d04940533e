#include "app/modules/project_landing/views/project_more_view.h"

#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/named_colours.h"
#include "app/widgets/settings_button.h"

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int tileGap = 20;

} // namespace

ProjectMoreView::ProjectMoreView(QWidget *parent)
    : QWidget(parent)
    , m_flow(new QWidget)
{
    setObjectName(u"projectMore"_s);
    using named_colours::Tile;
    struct Entry
    {
        QString title;
        QString icon;
        Tile colours;
        QStringView route;
    };
    const QList<Entry> entries{
        {u"Groups"_s, u":/assets/icons/projects.svg"_s, Tile::magenta, routes::projectGroups},
        {u"Stages"_s, u":/assets/icons/tasks.svg"_s, Tile::violet, routes::projectStages},
        {u"Stage Groups"_s, u":/assets/icons/journal.svg"_s, Tile::amber,
         routes::projectStageGroups},
    };
    for (const Entry &entry : entries) {
        const auto [start, end] = named_colours::tile(entry.colours);
        const QString route = entry.route.toString();
        auto *tile = new SettingsButton({.title = entry.title,
                                         .icon = entry.icon,
                                         .startColor = start,
                                         .endColor = end,
                                         .onTap = [route] { PageStack::push(route); }},
                                        m_flow);
        tile->setObjectName(u"moreTile:"_s + entry.title);
        m_tiles.append(tile);
    }
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(16);
    column->addWidget(new CustomText(u"More"_s, CustomText::style(18, 500)));
    column->addWidget(m_flow);
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}

void ProjectMoreView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

// The tiles left to right, a new row when the next does not fit.
void ProjectMoreView::place()
{
    const int room = std::max(1, width() - 40);
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (SettingsButton *tile : std::as_const(m_tiles)) {
        const QSize size = tile->sizeHint();
        if (x > 0 && x + size.width() > room) {
            x = 0;
            y += rowHeight + tileGap;
            rowHeight = 0;
        }
        tile->setGeometry(x, y, size.width(), size.height());
        x += size.width() + tileGap;
        rowHeight = std::max(rowHeight, size.height());
    }
    m_flow->setMinimumHeight(y + rowHeight);
}

#include "app/modules/help_support/widgets/my_expansion_tile.h"

#include "app/helpers/layout_support.h"
#include "app/modules/help_support/widgets/support_parts.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/color_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MyExpansionTile::MyExpansionTile(const QString &title, QList<QWidget *> children, QWidget *parent)
    : QWidget(parent)
    , m_arrow(new QToolButton)
    , m_children(std::move(children))
{
    setObjectName(u"expansionTile"_s);
    m_arrow->setObjectName(u"expansionArrow"_s);
    m_arrow->setAccessibleName(title);
    m_arrow->setAutoRaise(true);
    m_arrow->setCursor(Qt::PointingHandCursor);
    m_arrow->setIconSize(QSize(22, 22));
    connect(m_arrow, &QToolButton::clicked, this, &MyExpansionTile::toggle);
    auto *column = ui::column(
        {ui::row(
            {ui::Item(support::text(title, 14, 500, {}, u"expansionTitle"_s)).grow(1), m_arrow})},
        6);
    for (QWidget *child : m_children) {
        child->hide();
        column->addWidget(child);
    }
    ui::setLayout(this, column, QMargins(0, 6, 0, 6));
    layout_support::followTheme(this, [this] { refresh(); });
    refresh();
}

QString MyExpansionTile::arrowIcon() const
{
    return m_expanded ? u"chevron_up"_s : u"chevron_down"_s;
}

void MyExpansionTile::toggle()
{
    m_expanded = !m_expanded;
    for (QWidget *child : m_children)
        child->setVisible(m_expanded);
    refresh();
}

void MyExpansionTile::refresh()
{
    const QColor colour = m_expanded ? support::accent() : ThemeHelper::textColor();
    m_arrow->setIcon(QIcon(layout_support::icon(arrowIcon(), colour, 22, this)));
    update();
}

void MyExpansionTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(getBorderColor(!ThemeHelper::isDark(), false), 1));
    p.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
}

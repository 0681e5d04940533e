#include "app/widgets/floating_add_button.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/svg_picture.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>

FloatingAddButton::FloatingAddButton(QWidget *parent, int bottomMargin)
    : QAbstractButton(parent)
    , m_bottomMargin(bottomMargin)
{
    setObjectName(QStringLiteral("floatingAdd"));
    setText(QStringLiteral("+"));
    setAccessibleName(QStringLiteral("+"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(diameter, diameter);
    if (parent)
        parent->installEventFilter(this);
    place();
    raise();
}

void FloatingAddButton::setGlyph(const QString &svgAsset, QColor ThemeRoles::*fill,
                                 const QString &name)
{
    m_glyph = svgAsset;
    m_fill = fill ? fill : &ThemeRoles::primary;
    setText(name);
    setAccessibleName(name);
    setToolTip(name);
    update();
}

void FloatingAddButton::keepAbove(QWidget *below)
{
    if (m_above)
        m_above->removeEventFilter(this);
    m_above = below;
    if (below)
        below->installEventFilter(this);
    place();
}

bool FloatingAddButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded)) {
        place();
        raise();
    } else if (watched == m_above &&
               (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        place();
    }
    return QAbstractButton::eventFilter(watched, event);
}

void FloatingAddButton::place()
{
    QWidget *p = parentWidget();
    if (!p)
        return;
    constexpr int gap = 16;
    int top = p->height() - diameter - gap - m_bottomMargin;
    if (m_above && m_above->isVisibleTo(p) && p->isAncestorOf(m_above))
        top = std::min(top, m_above->mapTo(p, QPoint(0, 0)).y() - diameter - gap);
    move(p->width() - diameter - gap, top);
}

void FloatingAddButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ThemeRoles &roles = ThemeHelper::roles();
    QColor fill = roles.*m_fill;
    if (isDown())
        fill = fill.darker(115);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
    const QPointF c = QRectF(rect()).center();
    if (!m_glyph.isEmpty()) {
        const QSizeF side(24, 24);
        p.drawImage(QRectF(c - QPointF(12, 12), side),
                    SvgPicture::renderAsset(m_glyph, side, devicePixelRatioF(), roles.onPrimary));
    } else {
        QPen pen(roles.onPrimary, 3, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(c.x() - 10, c.y()), QPointF(c.x() + 10, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - 10), QPointF(c.x(), c.y() + 10));
    }
    if (hasFocus()) {
        p.setPen(QPen(roles.onPrimary, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(rect().adjusted(4, 4, -4, -4));
    }
}

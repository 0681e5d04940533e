#include "app/widgets/page_dots.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

PageDots::PageDots(int count, int current, Look look, QWidget *parent)
    : QWidget(parent)
    , m_count(count)
    , m_current(current)
    , m_look(std::move(look))
{
    setObjectName(u"pageDots"_s);
    setFixedHeight(m_look.height + 10);
    setCursor(Qt::PointingHandCursor);
}

void PageDots::setCurrent(int index)
{
    if (index == m_current)
        return;
    m_current = index;
    update();
}

QList<QRect> PageDots::places() const
{
    const int total =
        m_count > 0 ? (m_count - 1) * (m_look.width + m_look.gap) + m_look.currentWidth : 0;
    int x = (width() - total) / 2;
    QList<QRect> places;
    for (int i = 0; i < m_count; ++i) {
        const int w = i == m_current ? m_look.currentWidth : m_look.width;
        places.append(QRect(x, (height() - m_look.height) / 2, w, m_look.height));
        x += w + m_look.gap;
    }
    return places;
}

QColor PageDots::colourOf(int index) const
{
    return m_look.colour ? m_look.colour(index == m_current) : QColor();
}

void PageDots::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QList<QRect> dots = places();
    for (int i = 0; i < int(dots.size()); ++i) {
        painter.setBrush(colourOf(i));
        painter.drawRoundedRect(dots[i], m_look.height / 2.0, m_look.height / 2.0);
    }
}

void PageDots::mouseReleaseEvent(QMouseEvent *event)
{
    const QList<QRect> dots = places();
    // A dot is small: its whole column of the row, gaps shared with its neighbours, is its.
    for (int i = 0; i < int(dots.size()); ++i) {
        const QRect hit = dots[i].adjusted(-m_look.gap / 2, -height(), m_look.gap / 2, height());
        if (hit.contains(event->position().toPoint())) {
            Q_EMIT tapped(i);
            return;
        }
    }
}

#include "app/widgets/circular_progress.h"

#include "app/theme/theme_helper.h"

#include <QPainter>
#include <QTimerEvent>

#include <cmath>

namespace {

constexpr int frameMs = 33;
constexpr qreal turnMs = 1400;

} // namespace

CircularProgress::CircularProgress(int diameter, qreal strokeWidth, QWidget *parent)
    : QWidget(parent)
    , m_diameter(diameter)
    , m_stroke(strokeWidth)
{
    setFixedSize(diameter, diameter);
    m_clock.start();
}

void CircularProgress::setValue(std::optional<qreal> value)
{
    if (value)
        value = qBound<qreal>(0, *value, 1);
    if (value == m_value)
        return;
    m_value = value;
    updateTimer();
    update();
}

void CircularProgress::updateTimer()
{
    if (!m_value && isVisible()) {
        if (!m_timer.isActive())
            m_timer.start(frameMs, this);
    } else {
        m_timer.stop();
    }
}

void CircularProgress::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateTimer();
}

void CircularProgress::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

void CircularProgress::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timer.timerId())
        update();
    else
        QWidget::timerEvent(event);
}

void CircularProgress::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = m_tint ? m_tint() : ThemeHelper::primaryColor();
    const qreal inset = m_stroke / 2;
    const QRectF ring = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPen pen(primary, m_stroke, Qt::SolidLine, Qt::FlatCap);
    if (m_value) {
        QColor track = primary;
        track.setAlphaF(track.alphaF() * 0.15);
        painter.setPen(QPen(track, m_stroke));
        painter.drawEllipse(ring);
        painter.setPen(pen);
        // Qt measures arcs in 1/16 degree, counter-clockwise from three o'clock.
        painter.drawArc(ring, 90 * 16, -int(std::lround(*m_value * 360 * 16)));
        return;
    }
    const qreal phase = std::fmod(qreal(m_clock.elapsed()), turnMs) / turnMs;
    // The arc grows and shrinks while it turns, as the platform's indeterminate ring does; it
    // starts well open, so that a still picture reads as a ring.
    const qreal span = 40 + 230 * (0.5 - 0.5 * std::cos((phase + 0.35) * 2 * M_PI));
    const qreal start = 90 - phase * 720;
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawArc(ring, int(start * 16), -int(span * 16));
}

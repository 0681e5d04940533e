#include "app/modules/help_support/widgets/shake_widget.h"

#include <QEasingCurve>
#include <QTimer>

#include <algorithm>
#include <cmath>

ShakeWidget::ShakeWidget(QWidget *child, QTimer *frames, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_frames(frames ? frames : new QTimer(this))
    , m_steppedByHand(frames != nullptr)
{
    m_child->setParent(this);
    setSizePolicy(m_child->sizePolicy());
    m_frames->setInterval(frameMs);
    if (!m_steppedByHand)
        m_frames->setTimerType(Qt::PreciseTimer);
    connect(m_frames, &QTimer::timeout, this, &ShakeWidget::step);
}

qreal ShakeWidget::shake(qreal t)
{
    const qreal c = QEasingCurve(QEasingCurve::OutBounce).valueForProgress(std::clamp(t, 0.0, 1.0));
    return 2 * (0.5 - std::abs(0.5 - c));
}

void ShakeWidget::startWith(bool shouldShake, const QString &key)
{
    m_shouldShake = shouldShake;
    m_key = key;
}

void ShakeWidget::setShake(bool shouldShake, const QString &key)
{
    const bool newKey = key != m_key;
    m_shouldShake = shouldShake;
    m_key = key;
    if (!shouldShake) {
        m_frames->stop();
        m_offset = 0;
        place();
        return;
    }
    if (newKey)
        start();
}

bool ShakeWidget::isRunning() const
{
    return m_frames->isActive();
}

void ShakeWidget::start()
{
    m_steppedMs = 0;
    m_clock.start();
    m_offset = 0;
    place();
    m_frames->start();
}

void ShakeWidget::step()
{
    qint64 elapsed = 0;
    if (m_steppedByHand) {
        m_steppedMs += m_frames->interval();
        elapsed = m_steppedMs;
    } else {
        elapsed = m_clock.elapsed();
    }
    const qreal t = std::min<qreal>(1.0, qreal(elapsed) / durationMs);
    m_offset = offset * shake(t);
    if (t >= 1.0) {
        m_offset = 0;
        m_frames->stop();
    }
    place();
}

void ShakeWidget::place()
{
    m_child->setGeometry(rect().translated(int(std::lround(m_offset)), 0));
}

void ShakeWidget::resizeEvent(QResizeEvent *)
{
    place();
}

QSize ShakeWidget::sizeHint() const
{
    return m_child->sizeHint();
}

QSize ShakeWidget::minimumSizeHint() const
{
    return m_child->minimumSizeHint();
}

bool ShakeWidget::hasHeightForWidth() const
{
    return m_child->hasHeightForWidth();
}

int ShakeWidget::heightForWidth(int width) const
{
    return m_child->heightForWidth(width);
}

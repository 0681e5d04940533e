#include "app/modules/auth/widgets/long_press_button.h"

#include <QMouseEvent>

LongPressButton::LongPressButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    m_hold.setSingleShot(true);
    m_hold.setInterval(longPressMs);
    connect(&m_hold, &QTimer::timeout, this, [this] {
        m_fired = true;
        Q_EMIT longPressed();
    });
}

void LongPressButton::mousePressEvent(QMouseEvent *event)
{
    m_fired = false;
    if (m_enabled)
        m_hold.start();
    QPushButton::mousePressEvent(event);
}

void LongPressButton::mouseReleaseEvent(QMouseEvent *event)
{
    m_hold.stop();
    if (m_fired) {
        // The press was a long one: no click follows.
        setDown(false);
        event->accept();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

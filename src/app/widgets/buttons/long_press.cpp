#include "app/widgets/buttons/long_press.h"

#include <utility>

LongPress::LongPress(std::function<void()> action, int intervalMs)
    : m_action(std::move(action))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(intervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        m_ran = true;
        m_action();
    });
}

void LongPress::start()
{
    m_ran = false;
    if (m_action)
        m_timer.start();
}

bool LongPress::finish()
{
    m_timer.stop();
    return std::exchange(m_ran, false);
}

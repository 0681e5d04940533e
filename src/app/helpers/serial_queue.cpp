#include "app/helpers/serial_queue.h"

#include <QTimer>

void SerialQueue::handOver()
{
    if (m_waiting.empty()) {
        m_busy = false;
        return;
    }
    const std::coroutine_handle<> next = m_waiting.front();
    m_waiting.pop_front();
    QTimer::singleShot(0, this, [next] { next.resume(); });
}

#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <coroutine>
#include <memory>

// `co_await SignalWait(object, &Class::signal, timeout)`: true when the signal came, false when
// the time-out passed or the object was destroyed first.
//
// Written for signals that fire in bursts (a socket's state change and error in one turn): the
// first emission ends the wait and the rest find nothing connected. The coroutine is resumed
// from the event loop, never inside the emitter's own signal, so it may close or delete the
// emitter.
template<typename T, typename Signal>
class SignalWait
{
public:
    SignalWait(T *object, Signal signal, std::chrono::milliseconds timeout)
        : m_object(object)
        , m_signal(signal)
        , m_timeout(std::max(timeout, std::chrono::milliseconds(0)))
    {}
    // Moved only before the wait starts; the connections refer to the final object.
    SignalWait(SignalWait &&) noexcept = default;
    SignalWait &operator=(SignalWait &&) = delete;

    bool await_ready() const { return m_object.isNull(); }

    void await_suspend(std::coroutine_handle<> handle)
    {
        m_handle = handle;
        m_context = std::make_unique<QObject>();
        m_signalConnection =
            QObject::connect(m_object.data(), m_signal, m_context.get(), [this] { finish(true); });
        m_destroyedConnection = QObject::connect(m_object.data(), &QObject::destroyed,
                                                 m_context.get(), [this] { finish(false); });
        m_timer = std::make_unique<QTimer>();
        m_timer->setSingleShot(true);
        QObject::connect(m_timer.get(), &QTimer::timeout, m_context.get(),
                         [this] { finish(false); });
        m_timer->start(m_timeout);
    }

    bool await_resume() const { return m_signalled; }

private:
    void finish(bool signalled)
    {
        if (m_finished)
            return;
        m_finished = true;
        m_signalled = signalled;
        QObject::disconnect(m_signalConnection);
        QObject::disconnect(m_destroyedConnection);
        m_timer->stop();
        QMetaObject::invokeMethod(
            m_context.get(), [handle = m_handle] { handle.resume(); }, Qt::QueuedConnection);
    }

    QPointer<T> m_object;
    Signal m_signal;
    std::chrono::milliseconds m_timeout;
    std::coroutine_handle<> m_handle;
    std::unique_ptr<QObject> m_context;
    QMetaObject::Connection m_signalConnection;
    QMetaObject::Connection m_destroyedConnection;
    std::unique_ptr<QTimer> m_timer;
    bool m_finished = false;
    bool m_signalled = false;
};

#pragma once

#include <QObject>
#include <QPointer>

#include <coroutine>
#include <deque>
#include <utility>

// Runs coroutine steps one after another: `auto turn = co_await queue.acquire();` waits until
// every earlier holder has let go (its Turn went out of scope), in the order they asked. It
// keeps read-change-write sequences that wait in between from interleaving with each other.
//
// UI thread only. A waiter is resumed on a later turn of the event loop, never inside the
// previous holder's clean-up. When the queue is destroyed, waiters that have not had their turn
// are never resumed.
class SerialQueue : public QObject
{
public:
    using QObject::QObject;

    class Turn
    {
    public:
        Turn() = default;
        explicit Turn(SerialQueue *queue)
            : m_queue(queue)
        {}
        Turn(Turn &&other) noexcept
            : m_queue(std::exchange(other.m_queue, nullptr))
        {}
        Turn &operator=(Turn &&other) noexcept
        {
            if (this != &other) {
                release();
                m_queue = other.m_queue;
                other.m_queue = nullptr;
            }
            return *this;
        }
        Turn(const Turn &) = delete;
        Turn &operator=(const Turn &) = delete;
        ~Turn() { release(); }

    private:
        void release()
        {
            if (m_queue)
                m_queue->handOver();
            m_queue = nullptr;
        }
        QPointer<SerialQueue> m_queue;
    };

    class Awaiter
    {
    public:
        explicit Awaiter(SerialQueue *queue)
            : m_queue(queue)
        {}
        bool await_ready() noexcept
        {
            if (m_queue->m_busy)
                return false;
            m_queue->m_busy = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> waiter) { m_queue->m_waiting.push_back(waiter); }
        Turn await_resume() noexcept { return Turn(m_queue); }

    private:
        SerialQueue *m_queue;
    };

    Awaiter acquire() { return Awaiter(this); }
    bool isBusy() const { return m_busy; }

private:
    // The queue stays busy while the turn passes straight to the next waiter, so nobody can
    // slip in between.
    void handOver();

    bool m_busy = false;
    std::deque<std::coroutine_handle<>> m_waiting;
};

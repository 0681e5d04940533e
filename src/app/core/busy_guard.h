#pragma once

#include "app/core/rx.h"

#include <QPointer>

// Holds a controller's busy flag (`isLoading`) for the length of a scope: set on construction,
// cleared on every way out of the scope (the end, an early co_return, an exception, a failed
// await), so that no exit path leaves the screen covered. A coroutine that finds its controller
// gone after an await returns, and then the flag is gone as well: the guard follows it with a
// QPointer and touches nothing.
//
//     QPointer self(this);
//     BusyGuard busy(isLoading);
//     const auto reply = co_await Services::save(...);
//     if (!self)
//         co_return;
//
// keep() leaves the flag set on the way out, for a handler that replaces its own page: the busy
// layer stays until the page goes.
class BusyGuard
{
public:
    explicit BusyGuard(Rx<bool> &flag)
        : m_flag(&flag)
    {
        flag.set(true);
    }
    ~BusyGuard()
    {
        if (m_flag)
            static_cast<Rx<bool> *>(m_flag.data())->set(false);
    }
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;

    void keep() { m_flag.clear(); }
    // Clears the flag now instead of at the end of the scope.
    void release()
    {
        if (m_flag)
            static_cast<Rx<bool> *>(m_flag.data())->set(false);
        m_flag.clear();
    }

private:
    QPointer<RxBase> m_flag;
};

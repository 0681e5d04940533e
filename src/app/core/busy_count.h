#pragma once

#include "app/core/rx.h"

#include <QPointer>

// A busy flag that several loads of one screen hold at once (the till's product searches,
// look-ups, a customer made and the save): it stays set while any of them runs. Two BusyGuards
// on one flag would let the first load to end clear it under the others, and with it the
// screen's "Please wait" guard against a second save. Read it as any Rx<bool>.
//
//     BusyCount isLoading;
//     ...
//     BusyCount::Hold busy(isLoading);
//     const auto found = co_await ProductServices::searchProducts(text);
//
// A hold follows its flag with a QPointer: a handler that finds its controller gone after an
// await touches nothing on the way out.
class BusyCount : public Rx<bool>
{
public:
    BusyCount()
        : Rx<bool>(false)
    {}

    class Hold
    {
    public:
        explicit Hold(BusyCount &flag)
            : m_flag(&flag)
        {
            if (flag.m_running++ == 0)
                flag.set(true);
        }
        ~Hold() { release(); }
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

        // Ends this hold now instead of at the end of its scope.
        void release()
        {
            auto *flag = static_cast<BusyCount *>(m_flag.data());
            m_flag.clear();
            if (flag && --flag->m_running == 0)
                flag->set(false);
        }

    private:
        QPointer<RxBase> m_flag;
    };

private:
    int m_running = 0;
};

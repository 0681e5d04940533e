#pragma once

#include <QTimer>

#include <functional>

// A button's hold: started on the press, it runs its action once the press has lasted
// `intervalMs`; finished on the release, it says whether the action ran, in which case the
// release is not also a tap. Without an action a hold does nothing.
class LongPress
{
public:
    explicit LongPress(std::function<void()> action, int intervalMs = 500);

    void start();
    // Stops the hold; true when its action ran (and then forgets that it did).
    bool finish();

private:
    QTimer m_timer;
    std::function<void()> m_action;
    bool m_ran = false;
};

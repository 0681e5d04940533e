#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

// A page that answers a back request itself: it takes a step of its own (a screen with its own
// back handler) or refuses (the MPIN gate). True when it did, so that the page stack does not
// close it.
class BackRequestHandler
{
public:
    virtual bool handleBackRequest() = 0;

protected:
    ~BackRequestHandler() = default;
};

// Esc, the platform's Back key and Alt+Left (which the window also binds as a shortcut, since a
// focused button takes arrow keys). Backspace is not one: beside a half-filled form a
// stray Backspace would throw the entries away.
bool isBackRequest(const QKeyEvent *event);

// "Back" as the shared widgets mean it: one step back on the navigator that shows them. The
// widgets sit below the top-level navigator, so the window installs the step at start-up.
void setTopLevelBackHandler(std::function<void()> handler);

// Closes the dialog `from` is shown in; outside a dialog, goes back one step on the top-level
// navigator (nothing while no handler is installed).
void navigateBack(QWidget *from);

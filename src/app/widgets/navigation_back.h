#pragma once

#include <functional>

class QWidget;

// "Back" as the shared widgets mean it: one step back on the navigator that shows them. The
// widgets sit below the top-level navigator, so the window installs the step at start-up.
void setTopLevelBackHandler(std::function<void()> handler);

// Closes the dialog `from` is shown in; outside a dialog, goes back one step on the top-level
// navigator (nothing while no handler is installed).
void navigateBack(QWidget *from);

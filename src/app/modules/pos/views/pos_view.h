#pragma once

#include "app/widgets/navigation_back.h"
#include "app/widgets/screen_gate.h"

#include <functional>

class PosController;

// "/pos": the right the visit needs ("Add Sale", or "Edit Sale" for a stored sale), the guard that
// keeps a filled bill from being left by accident, and the one keyboard layout at every width.
class PosView
    : public ScreenGate
    , public BackRequestHandler
{
    Q_OBJECT
public:
    explicit PosView(QWidget *parent = nullptr);

    // Every back (Esc, the mouse's back button) goes through the guard.
    bool handleBackRequest() override;

    // Leaves the POS screen: at once with an empty bill, otherwise only after "All unsaved data
    // will be cleared" is answered Yes; `then` runs once the screen has gone.
    static void requestLeave(QWidget *context, std::function<void()> then = {});
};

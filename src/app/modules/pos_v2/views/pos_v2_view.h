#pragma once

#include "app/widgets/navigation_back.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/screen_gate.h"

#include <functional>

class PosV2Controller;

// "/pos-v2": the permission the visit needs, the guard that keeps a filled bill from being left
// by accident, and the layout the device's POS setting names.
class PosV2View
    : public ScreenGate
    , public BackRequestHandler
{
    Q_OBJECT
public:
    explicit PosV2View(QWidget *parent = nullptr);

    // Every back (key, mouse, the layouts' arrows) goes through the guard.
    bool handleBackRequest() override;

    // Leaves the POS screen: at once with an empty bill, otherwise only after "All unsaved data
    // will be cleared" is answered Yes; `then` runs once the screen has gone.
    static void requestLeave(QWidget *context, std::function<void()> then = {});

    // The layout view of a `posLayout` value: layout 2 or 3, and layout 1 for every other value;
    // made in `parent`.
    static QWidget *getPosLayout(qint64 posLayout, PosV2Controller &controller, QWidget *parent);
};

// Layout 1 by the width it is given: the large screen with four product columns from 1366, the
// medium one with three from 768, the small page below.
class PosLayout1View : public ResponsiveWidget
{
    Q_OBJECT
public:
    explicit PosLayout1View(PosV2Controller &controller, QWidget *parent = nullptr);
};

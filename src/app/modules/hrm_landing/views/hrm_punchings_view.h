#pragma once

#include "app/widgets/screen_base.h"

class HrmPunchingsController;
class QStackedWidget;

// "Punchings": the QR punches in a server grid, or as cards with the photo taken at each punch
// ("View" switches between them without asking again), over one pager; "Filter" narrows them
// by staff member, shift and period. A small window asks to switch to the desktop layout.
class HrmPunchingsView : public ScreenBase
{
    Q_OBJECT
public:
    HrmPunchingsView(HrmPunchingsController *controller, bool small, QWidget *parent = nullptr);

    // The grid (0) or the cards (1) on show.
    int shownMode() const;

private:
    QStackedWidget *m_modes = nullptr;
};

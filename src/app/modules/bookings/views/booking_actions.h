#pragma once

class BookingsController;
class ScreenBase;

namespace booking_views {

// The title-bar actions the calendar and the small window add beside the refresh: the exports
// of the page as the grid would show it ("Bookings"), folded on a small window.
void addExports(ScreenBase *screen, BookingsController *controller);
// The view switch (grid or calendar) and "New"; the switch only where there is room for it.
void addSwitchAndNew(ScreenBase *screen, BookingsController *controller, bool withSwitch);

} // namespace booking_views

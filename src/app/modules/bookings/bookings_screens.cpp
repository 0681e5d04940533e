#include "app/modules/bookings/bookings_screens.h"

#include "app/modules/bookings/controllers/bookings_controller.h"
#include "app/modules/bookings/views/bookings_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerBookingsScreens()
{
    AppPages::provideScreen(routes::bookings, [] { return new BookingsView; },
                            {ControllerKind::of<BookingsController>()});
}

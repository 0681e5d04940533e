#include "app/modules/add_bookings/add_bookings_screens.h"

#include "app/modules/add_bookings/controllers/add_bookings_controller.h"
#include "app/modules/add_bookings/views/add_bookings_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerAddBookingsScreens()
{
    AppPages::provideScreen(routes::addBookings, [] { return new AddBookingsView; },
                            {ControllerKind::of<AddBookingsController>()});
}

#pragma once

// "/add-bookings".
void registerAddBookingsScreens();

#pragma once

// "/bookings".
void registerBookingsScreens();

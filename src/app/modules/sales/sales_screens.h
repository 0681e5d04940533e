#pragma once

// The sales list's screen and the controller the session keeps for it.
void registerSalesScreens();

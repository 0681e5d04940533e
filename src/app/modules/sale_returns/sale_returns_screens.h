#pragma once

// "/sale-returns": its screen, with the controller its route registers.
void registerSaleReturnsScreens();

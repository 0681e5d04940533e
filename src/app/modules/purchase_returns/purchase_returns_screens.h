#pragma once

// "/purchase-returns" and the controller its route makes.
void registerPurchaseReturnsScreens();

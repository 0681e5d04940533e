#pragma once

// "/purchases" and the controller its route makes.
void registerPurchasesScreens();

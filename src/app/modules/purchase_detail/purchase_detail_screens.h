#pragma once

// "/purchase-detail" and the controller its route makes.
void registerPurchaseDetailScreens();

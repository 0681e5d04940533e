#pragma once

// "/expense-purchase-returns" and the controller its route makes.
void registerExpensePurchaseReturnsScreens();

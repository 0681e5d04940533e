#pragma once

// "/expense-purchase-detail" and the controller its route makes.
void registerExpensePurchaseDetailScreens();

#pragma once

// "/expense-purchases" and the controller its route makes.
void registerExpensePurchasesScreens();

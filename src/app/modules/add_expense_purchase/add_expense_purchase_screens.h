#pragma once

// "/add-expense-purchase" and the pages of its small layout.
void registerAddExpensePurchaseScreens();

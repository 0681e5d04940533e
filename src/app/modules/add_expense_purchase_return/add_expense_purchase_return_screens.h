#pragma once

void registerAddExpensePurchaseReturnScreens();

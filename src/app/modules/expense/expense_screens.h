#pragma once

// "/expense": the older expense page, and the entry page its "Add Expense" pushes.
void registerExpenseScreens();

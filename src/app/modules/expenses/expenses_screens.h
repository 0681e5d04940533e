#pragma once

// "/expenses": the expenses grid.
void registerExpensesScreens();

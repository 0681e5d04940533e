#pragma once

class QWidget;

// "/add-expense": the expense form.
void registerAddExpenseScreens();

namespace add_expense {

// The form in a side dialog at the window's right edge; Save keeps it open (expenses are not
// stored yet), Cancel and Esc close it.
void openDialog(QWidget *context);

} // namespace add_expense

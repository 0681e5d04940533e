#pragma once

class QWidget;

// "/add-expense-category": the expense category form.
void registerAddExpenseCategoryScreens();

namespace add_expense_category {

// The form in a side dialog at the window's right edge, a third of it wide (all of it on a small
// window): Save closes it once the server took the category.
void openDialog(QWidget *context);

} // namespace add_expense_category

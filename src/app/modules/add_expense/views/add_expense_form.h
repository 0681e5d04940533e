#pragma once

class AddExpenseController;
class QWidget;

namespace add_expense {

// The expense form's body: its fields, "Add Expense Category" and the "Project Wise" split (its
// entry row only from 768 up; a small window lists the lines).
QWidget *formBody(AddExpenseController *controller, bool small);

} // namespace add_expense

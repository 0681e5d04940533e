#include "app/modules/expenses/views/expenses_view.h"

#include "app/widgets/list_screen.h"

using namespace Qt::StringLiterals;

ExpensesView::ExpensesView(QWidget *parent)
    : ScreenBase(u"Expenses"_s, parent)
    , m_table(new RecordGrid<ExpenseRow>(ExpensesController::columns(), this))
{
    setObjectName(u"expensesView"_s);
    auto *c = controller<ExpensesController>();
    bindList(this, m_table, &c->expenses, {.filter = &c->filter});
    addAction(u"Add Expense Category"_s, u"plus"_s,
              [this] { ExpensesController::addExpenseCategoryHandler(this); });
    addAction(u"Add Expense"_s, u"plus"_s,
              [this] { ExpensesController::addNewExpenseHandler(this); });
}

#pragma once

#include "app/modules/expenses/controllers/expenses_controller.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

// "Expenses": the grid with its pager and the date filter, "Add Expense Category" and
// "Add Expense" in the title bar. The same page at every width.
class ExpensesView : public ScreenBase
{
    Q_OBJECT
public:
    explicit ExpensesView(QWidget *parent = nullptr);

    RecordGrid<ExpenseRow> *table() const { return m_table; }

private:
    RecordGrid<ExpenseRow> *m_table;
};

#pragma once

#include "app/modules/expense/controllers/expense_controller.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

class CustomText;

// "/expense": the From/To range with "Search", the table and its totals under it; "Add
// Expense" pushes the entry page, "Refresh" reads the table again.
class ExpenseView : public ScreenBase
{
    Q_OBJECT
public:
    explicit ExpenseView(QWidget *parent = nullptr);

    RecordGrid<ExpenseLineRow> *table() const { return m_table; }

private:
    void showTotals();

    RecordGrid<ExpenseLineRow> *m_table;
    QList<CustomText *> m_totals;
};

// The entry page of "/expense": date, category, amount, reference, narration, the amount paid and
// the account it came from, walked with the arrow keys. It keeps its own controller, so each
// visit starts blank.
class AddExpenseView : public ScreenBase
{
    Q_OBJECT
public:
    explicit AddExpenseView(QWidget *parent = nullptr);

    ExpenseController *controller() const { return m_controller; }

private:
    ExpenseController *m_controller;
};

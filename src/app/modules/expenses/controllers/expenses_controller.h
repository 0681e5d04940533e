#pragma once

#include "app/data/api/list_filter.h"
#include "app/data/api/paged_list.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>
#include <QString>

#include <optional>

class QWidget;

// One row of the expenses grid.
struct ExpenseRow
{
    std::optional<QString> id;
    QString date;
    QString title;
    QString narration;
    QString account;
    std::optional<double> amount;
};

// "/expenses": the grid of expenses, its date filter and the forms it opens. No server keeps
// expenses yet, so the list loads empty and shows its empty state.
class ExpensesController : public QObject
{
    Q_OBJECT
public:
    explicit ExpensesController(QObject *parent = nullptr);

    api::RecordList<ExpenseRow> expenses;
    // "Date:" in the filter panel, the chosen days after it as "(01-06-2024 to 30-06-2024)".
    PeriodField period{QStringLiteral("Date"), &periodText,
                       rule::hint(QStringLiteral("Select Date"))};
    api::ListFilter filter{expenses, {{period}}};

    static grid::RecordColumns<ExpenseRow> columns();
    static QString periodText(const DatePeriod::Range &range);

    // The side dialogs: the expense category form, and a new expense.
    static void addExpenseCategoryHandler(QWidget *context);
    static void addNewExpenseHandler(QWidget *context);
};

#include "app/modules/expenses/controllers/expenses_controller.h"

#include "app/modules/add_expense/add_expense_screens.h"
#include "app/modules/add_expense_category/add_expense_category_screens.h"
#include "app/theme/theme_helper.h"

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<api::Result<QList<ExpenseRow>>> noExpenses()
{
    co_return QList<ExpenseRow>{};
}

} // namespace

ExpensesController::ExpensesController(QObject *parent)
    : QObject(parent)
    // No server keeps expenses yet: the source is empty and never fails.
    , expenses(&noExpenses, api::FailureToast::off(), this)
{}

grid::RecordColumns<ExpenseRow> ExpensesController::columns()
{
    using namespace grid::look;
    using R = ExpenseRow;
    grid::RecordColumns<R> c;
    c.id(0).serial(5);
    grid::GridColumn date;
    date.title = u"Date"_s;
    date.field = u"date"_s;
    date.width = 10;
    date.minWidth = 10;
    date.alignment = Qt::AlignCenter;
    date.frozen = true;
    date.footer = grid::FooterKind::fixed;
    date.footerText = u"Total"_s;
    c.add(date, &R::date);
    c.add(u"Title"_s, u"title"_s, 10, &R::title);
    c.add(u"Note"_s, u"narration"_s, 15, &R::narration, centre);
    c.add(u"Account"_s, u"account"_s, 25, &R::account, centre);
    c.add(u"Amount"_s, u"amount"_s, 10, &R::amount, money | right, &ThemeRoles::success);
    c.actions(15, {grid::RowAction::edit(), grid::RowAction::remove()});
    return c;
}

QString ExpensesController::periodText(const DatePeriod::Range &range)
{
    return u"("_s + DatePeriod::text(range) + u")"_s;
}

void ExpensesController::addExpenseCategoryHandler(QWidget *context)
{
    add_expense_category::openDialog(context);
}

void ExpensesController::addNewExpenseHandler(QWidget *context)
{
    add_expense::openDialog(context);
}

#include "app/modules/add_expense/controllers/add_expense_controller.h"

#include "app/core/toast_center.h"
#include "app/helpers/entry_screen.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"
#include "app/widgets/entry_figure.h"

#include <QDate>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

double plus(double a, double b)
{
    const double terms[] = {a, b};
    return decimal_sum::sum(terms);
}

double round4(double value)
{
    return std::round(value * 10000.0) / 10000.0;
}

} // namespace

AddExpenseController::AddExpenseController(QObject *parent)
    : QObject(parent)
{
    dateController.load(QDate::currentDate());
}

QString AddExpenseController::title() const
{
    return isEdit() ? u"Edit Expense"_s : u"Add Expense"_s;
}

void AddExpenseController::setDataOnInit(bool edit)
{
    isEdit = edit;
}

void AddExpenseController::showProjectEntry()
{
    ProjectLine shown;
    shown.project = selectedProject;
    shown.amount = EntryFigure::readTyped(projectAmount());
    projectEntry = shown;
}

void AddExpenseController::chooseProject(const std::optional<ProjectModel> &project)
{
    selectedProject = project;
    if (project)
        projectAmountHandler();
    else
        showProjectEntry();
}

void AddExpenseController::setProjectAmount(const QString &typed)
{
    projectAmount = typed;
    showProjectEntry();
}

double AddExpenseController::amountUsedProject() const
{
    std::vector<double> terms;
    for (const ProjectLine &line : projectLines.get())
        terms.push_back(line.amount.value_or(0));
    return decimal_sum::sum(terms);
}

void AddExpenseController::projectAmountHandler()
{
    const double expense = EntryFigure::readTyped(amountController()).value_or(0);
    setProjectAmount(formatting::plainNumber(plus(expense, -amountUsedProject()) + 0.0));
}

bool AddExpenseController::addProjectWiseLineHandler()
{
    const auto refuse = [](const QString &text) {
        snackbarV2(AlertType::error, text);
        return false;
    };
    // A lone "." is no number: it is named rather than read as 0.
    const std::optional<double> typed = EntryFigure::readTyped(projectAmount());
    if (!typed)
        return refuse(entry_screen::notANumber(u"the project's Amount"));
    const std::optional<double> expense = EntryFigure::readTyped(amountController());
    if (!expense)
        return refuse(entry_screen::notANumber(u"Amount"));
    const double a = *typed;
    const double e = *expense;
    if (e == 0)
        return refuse(u"Expense Amount filed are required"_s);
    if (!selectedProject || selectedProject->id.value_or(QString()).isEmpty() || a == 0)
        return refuse(u"Project and amount fileds are required"_s);
    if (round4(a) > round4(e))
        return refuse(u"Please enter a amount less than or equal to salary"_s);
    if (round4(plus(amountUsedProject(), a)) > round4(e))
        return refuse(u"Amount fully used"_s);
    ProjectLine line;
    line.project = selectedProject;
    line.amount = a;
    projectLines.append(line);
    selectedProject.reset();
    setProjectAmount(QString());
    Q_EMIT projectLineAdded();
    return true;
}

void AddExpenseController::removeProjectHandler(qsizetype index)
{
    if (index >= 0 && index < projectLines.size())
        projectLines.removeAt(index);
}

QCoro::Task<bool> AddExpenseController::saveHandler()
{
    snackbarV2(AlertType::info, u"Saving expenses is not available yet"_s);
    co_return false;
}

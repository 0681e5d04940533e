#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/expense_category_model.h"
#include "app/data/models/transaction_model.h"

#include <QObject>

#include <QCoroTask>

#include <optional>

// One expense as it is entered: its title, day, amount, category, the cash or bank account that
// paid it, a note and its split over projects. No server keeps expenses yet: Save says so and
// keeps everything typed.
class AddExpenseController : public QObject
{
    Q_OBJECT
public:
    using ProjectLine = transaction_model::ProjectLine;

    explicit AddExpenseController(QObject *parent = nullptr);

    Rx<bool> isEdit{false};
    Rx<bool> isLoading{false};

    TextField titleController{QStringLiteral("Title"), rule::required};
    DateField dateController{QStringLiteral("Date"), rule::required};
    TextField amountController{QStringLiteral("Amount"), rule::required,
                               rule::filter(QStringLiteral("^\\d*\\.?\\d*$"))};
    // The server lists no expense categories yet: nothing can be picked here.
    PickerField<ExpenseCategoryModel> expenseCategory{
        QStringLiteral("Category"),
        [](const ExpenseCategoryModel &category) { return category.title.value_or(QString()); }};
    PickerField<AccountModel> paymentAccount{
        QStringLiteral("Payment Account"),
        [](const AccountModel &account) { return account.name.value_or(QString()); }};
    MultiLineField noteController{QStringLiteral("Note"), rule::lines(3)};
    FormGroup form{titleController, dateController, amountController,
                   expenseCategory, paymentAccount, noteController};

    RxList<ProjectLine> projectLines;
    std::optional<ProjectModel> selectedProject;
    Rx<QString> projectAmount;
    // The split's entry row as its table shows it.
    Rx<ProjectLine> projectEntry;

    QString title() const;
    void setDataOnInit(bool edit);

    void chooseProject(const std::optional<ProjectModel> &project);
    void setProjectAmount(const QString &typed);
    // What is left of the expense's amount goes to the chosen project.
    void projectAmountHandler();
    bool addProjectWiseLineHandler();
    void removeProjectHandler(qsizetype index);
    double amountUsedProject() const;

    // Saving is not built on the server: says so, keeps what was typed, and answers false.
    QCoro::Task<bool> saveHandler();
    QCoro::Task<> save() { co_await saveHandler(); }

Q_SIGNALS:
    void projectLineAdded();

private:
    void showProjectEntry();
};

#include "app/modules/add_expense_category/controllers/add_expense_category_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/expense_services.h"
#include "app/routes/page_stack.h"

#include <QPointer>

using namespace Qt::StringLiterals;

AddExpenseCategoryController::AddExpenseCategoryController(QObject *parent)
    : QObject(parent)
{}

const QStringList &AddExpenseCategoryController::parentAccountTypes()
{
    static const QStringList types{u"Expenses (Direct/Mfg.)"_s, u"Expenses (Indirect/Admin.)"_s,
                                   u"Indirect Expenses"_s, u"Direct Expenses"_s,
                                   u"Misc. Expenses"_s};
    return types;
}

QString AddExpenseCategoryController::title() const
{
    return isEdit() ? u"Edit Expense Category"_s : u"Add Expense Category"_s;
}

std::optional<ExpenseCategoryModel> AddExpenseCategoryController::getParentCategory() const
{
    if (!hasParentCategory())
        return std::nullopt;
    return parentCategory();
}

std::optional<ExpenseCategoryModel> AddExpenseCategoryController::buildCategory()
{
    if (!form.validate())
        return std::nullopt;
    const std::optional<AccountModel> &account = parentAccount();
    if (!account || account->id.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::warning, u"Please select parent account"_s);
        return std::nullopt;
    }
    const std::optional<ExpenseCategoryModel> parent = getParentCategory();
    if (hasParentCategory() && (!parent || parent->id.value_or(QString()).isEmpty())) {
        snackbarV2(AlertType::warning, u"Please select parent category"_s);
        return std::nullopt;
    }
    ExpenseCategoryModel category;
    category.title = nameController();
    category.description = descriptionController();
    // A category is a child exactly when it hangs under another category.
    category.isChild = hasParentCategory();
    category.parentAccount = account;
    if (parent)
        category.parentCategory = *parent;
    return category;
}

QCoro::Task<bool> AddExpenseCategoryController::onSaveHandler()
{
    // Editing stores nothing yet: there is no category to load into the form.
    if (isLoading() || isEdit())
        co_return false;
    const std::optional<ExpenseCategoryModel> category = buildCategory();
    if (!category)
        co_return false;
    QPointer self(this);
    BusyGuard busy(isLoading);
    const api::Result<bool> taken =
        api::failureToast(co_await ExpenseService::createExpenseCategory(
            QByteArray::fromStdString(expenseCategoryModelToJson(*category))));
    if (!self || !taken || !*taken)
        co_return false;
    snackbarV2(AlertType::success, u"Expense Category has been saved"_s);
    co_return true;
}

QCoro::Task<> AddExpenseCategoryController::saveHandler()
{
    QPointer self(this);
    if (co_await onSaveHandler() && self)
        PageStack::back();
}

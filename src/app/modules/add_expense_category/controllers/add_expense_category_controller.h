#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/expense_category_model.h"

#include <QObject>
#include <QStringList>

#include <QCoroTask>

#include <optional>

// The expense category form: its name and description, the expense account it hangs under and,
// switched on, the category above it. Holds no widget.
class AddExpenseCategoryController : public QObject
{
    Q_OBJECT
public:
    explicit AddExpenseCategoryController(QObject *parent = nullptr);

    // The expense heads a category may hang under, in the order the picker offers them.
    static const QStringList &parentAccountTypes();

    Rx<bool> isLoading{false};
    Rx<bool> isEdit{false};

    TextField nameController{QStringLiteral("Name"), rule::required};
    TextField descriptionController{QStringLiteral("Description"), rule::required};
    PickerField<AccountModel> parentAccount{
        QStringLiteral("Parent Account"),
        [](const AccountModel &account) { return account.name.value_or(QString()); }, rule::marked};
    CheckField hasParentCategory{QStringLiteral("Parent")};
    // Shown only while "Parent" is on. The server lists no categories, so nothing can be picked
    // here yet: a save with "Parent" on is refused until it can.
    PickerField<ExpenseCategoryModel> parentCategory{
        QStringLiteral("Parent Category"),
        [](const ExpenseCategoryModel &category) { return category.title.value_or(QString()); },
        rule::hint(QStringLiteral("Search Category"))};
    FormGroup form{nameController, descriptionController, parentAccount, hasParentCategory,
                   parentCategory};

    QString title() const;
    // The chosen parent while "Parent" is on, else none.
    std::optional<ExpenseCategoryModel> getParentCategory() const;
    // The category as it would be sent, or none with the refusal shown.
    std::optional<ExpenseCategoryModel> buildCategory();
    // Sends it; true once the server took it (the form then closes, saying so).
    QCoro::Task<bool> onSaveHandler();
    // The route's page: the same save, then back to the page before.
    QCoro::Task<> saveHandler();
};

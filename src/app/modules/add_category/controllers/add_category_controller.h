#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/category_model.h"
#include "app/data/models/tax_scheme_model.h"
#include "app/routes/arguments/inventory.h"

#include <QObject>

#include <QCoroTask>

#include <functional>
#include <optional>

// "/add-category": one product category added or edited by its id. The caller's function runs
// once when the form goes, saved or not. The form edits `category`, which the save sends whole,
// with the fields the form does not show as they came.
class AddCategoryController : public QObject
{
    Q_OBJECT
public:
    // Reads the route's arguments from the page stack.
    explicit AddCategoryController(QObject *parent = nullptr);
    AddCategoryController(const std::optional<route_args::AddCategory> &arguments, QObject *parent);
    ~AddCategoryController() override;

    // Set from the start until the tax schemes and, when editing, the category have come (or
    // failed), so that a late reply never overwrites what was typed; again while saving or
    // uploading.
    Rx<bool> isLoading{true};
    Rx<bool> isEdit{false};
    Rx<CategoryModel> category;
    RxList<TaxSchemeModel> taxSchemes;
    // Where the picture is on the server; empty: none.
    Rx<QString> imageUrl;

    TextField nameField{QStringLiteral("Name"), rule::required, rule::hint(QStringLiteral("Name"))};
    TextField categoryCodeField{QStringLiteral("Category Code"),
                                rule::hint(QStringLiteral("Category Code")),
                                rule::filter(QStringLiteral("^\\d*"))};
    TextField descriptionField{QStringLiteral("Description"),
                               rule::hint(QStringLiteral("Enter the Category descripton"))};
    CheckField isChild{QStringLiteral("Is Child")};
    CheckField isDigitalMenu{QStringLiteral("Digital Menu")};
    CheckField isPosHidden{QStringLiteral("Pos Hidden")};
    // The parent's name, chosen in the category tree; checked only while "Is Child" is on.
    TextField parentCategoryField{QStringLiteral("Select Parent Category"), rule::readOnly,
                                  rule::hint(QStringLiteral("Select Category"))};

    FormGroup form{nameField, categoryCodeField};
    FormGroup additional{descriptionField, isChild, isDigitalMenu, isPosHidden,
                         parentCategoryField};

    // Asks the user for a picture; the view gives the system's picker.
    std::function<QCoro::Task<std::optional<QString>>()> pickImage;

    // "Edit Category", or "Add New Category".
    QString title() const;

    QCoro::Task<> getData(QString id);
    QCoro::Task<> getTaxScemes();
    // A choice of the category tree: the first item's name and id become the parent.
    void chooseParent(const QString &name, const QString &id);

    // Checks, sends the category and goes back; true when the server took it.
    QCoro::Task<bool> save();
    QCoro::Task<> saveHandler();
    QCoro::Task<> pickProductImages();
    QCoro::Task<> imageUploadHandler(QString path);

private:
    QCoro::Task<> load(std::optional<QString> id);
    void fill(const CategoryModel &record);

    std::function<void()> m_callBack;
};

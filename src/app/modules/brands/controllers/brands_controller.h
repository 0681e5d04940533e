#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/brand_model.h"

#include <QObject>

#include <QCoroTask>

// The business's brands for as long as the user stays signed in, and the state of the add and
// edit dialog, which outlives the dialog itself: Cancel and a save clear it.
class BrandsController : public QObject
{
    Q_OBJECT
public:
    explicit BrandsController(QObject *parent = nullptr);

    // In server order, with the brands added since the last load at the end.
    api::RecordList<BrandModel> brands;
    Rx<bool> isEdit{false};
    Rx<bool> isSaving{false};
    QString id;
    // Sent as typed; a name that is empty or only blanks is refused under the field.
    TextField nameInput{QStringLiteral("Name"), rule::required, rule::named(QStringLiteral("Name")),
                        rule::hint(QStringLiteral("Name"))};
    FormGroup form{nameInput};

    // The start-up step "Brands" and every reload: the checklist line follows the load.
    void getBarndsHandler();
    // Creates the brand, or updates the one being edited; true when the server took it (the
    // dialog then closes).
    QCoro::Task<bool> brandAddHandler();
    // Creates a brand of that name and appends it without a reload; true when the server took
    // it ("Successfully added").
    QCoro::Task<bool> createBrand(QString name);
    void resetHandler();
    // Fills the dialog from the brand at `position` for an edit.
    void editButtonHandler(qsizetype position);
    // "Edit Brand" or "Add New Brand".
    QString dialogTitle() const;
};

// "/add-new-brand": a brand's name and a description, saved as the add dialog saves (the
// description goes nowhere: a brand keeps none).
class AddNewBrandController : public QObject
{
    Q_OBJECT
public:
    explicit AddNewBrandController(QObject *parent = nullptr);

    Rx<bool> isLoading{false};
    TextField nameInput{QStringLiteral("Name"), rule::required, rule::named(QStringLiteral("Name")),
                        rule::hint(QStringLiteral("Name"))};
    MultiLineField descriptionInput{QStringLiteral("Description"),
                                    rule::hint(QStringLiteral("Enter The  Description"))};
    FormGroup form{nameInput, descriptionInput};

    // Saves into the session's brands and goes back once saved.
    QCoro::Task<> saveHandler();
};

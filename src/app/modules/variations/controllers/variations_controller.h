#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/product_variation_model.h"
#include "app/helpers/picker_sources.h"
#include "app/routes/route.h"

#include <QObject>

#include <QCoroTask>

#include <optional>

// The business's variation masters for as long as the user stays signed in; the product form's
// variation picker offers them.
class VariationsController
    : public QObject
    , public VariationListSource
{
    Q_OBJECT
public:
    explicit VariationsController(QObject *parent = nullptr);

    const api::RecordList<VariationModel> &variationList() const override { return variations; }

    // In server order; its isLoading covers the list while it loads.
    api::RecordList<VariationModel> variations;

    // The start-up step "Variations" and every reload: the checklist line follows the load.
    void getData();
};

// The page that adds a master (opened without arguments) or edits the one it is given.
inline constexpr Route<VariationModel> addVariationPage{u"AddVariationView"};

// One opening of the add or edit page. The values are one text split at every comma as typed,
// and are sent even while "Fixed" is off (an edited master keeps its values that way).
class AddVariationController : public QObject
{
    Q_OBJECT
public:
    explicit AddVariationController(const std::optional<VariationModel> &edited = std::nullopt,
                                    QObject *parent = nullptr);

    Rx<bool> isEdit{false};
    Rx<bool> isLoading{false};
    QString editedId;
    TextField nameInput{QStringLiteral("Name"), rule::required, rule::hint(QStringLiteral("Name"))};
    CheckField isFixed{QStringLiteral("Fixed")};
    // Checked only while "Fixed" is on.
    TextField itemLinesInput{QStringLiteral("Variation Data"),
                             rule::hint(QStringLiteral("Seperated with commas (Eg: Blue,Red)"))};
    FormGroup form{nameInput, isFixed, itemLinesInput};

    // The master as Save sends it: uId, business and the dates as null.
    VariationModel variationToSave() const;
    // True when the server took it: the page closes with "Success".
    QCoro::Task<bool> save();
    QCoro::Task<> saveHandler();
};

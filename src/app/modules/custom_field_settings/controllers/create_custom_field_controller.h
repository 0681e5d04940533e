#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/lead_source_model.h"
#include "app/helpers/custom_field_dialogs.h"

#include <QObject>

#include <QCoroTask>

#include <functional>

// The custom field editor: a field's label, type and flags, and a "select" field's own options
// or the lead sources it offers. It edits a copy of the field: the caller's record and list
// change only through the reload after a granted save, so a refused save keeps the dialog and
// everything typed in it.
class CreateCustomFieldController : public QObject
{
    Q_OBJECT
public:
    explicit CreateCustomFieldController(QObject *parent = nullptr);

    Rx<bool> isEditMode{false};
    Rx<bool> isSaving{false};
    // The field as the dialog changes it; the label joins it on save.
    Rx<CustomFieldWidgetModel> record;
    bool isLeadSourceRequired = false;
    RxList<LeadSourceModel> leadSources;
    std::function<void()> callBack;

    TextField fieldLabel{QStringLiteral("Field Label"), rule::required};
    ChoiceField fieldType{QStringLiteral("Field Type"), rule::required,
                          rule::choices({{QStringLiteral("text"), QStringLiteral("Text")},
                                         {QStringLiteral("textarea"), QStringLiteral("Textarea")},
                                         {QStringLiteral("number"), QStringLiteral("Number")},
                                         {QStringLiteral("select"), QStringLiteral("Select")}})};
    FormGroup form{fieldLabel, fieldType};
    CheckField showInListView{QStringLiteral("Show In List View")};
    CheckField enabledInFilterMenu{QStringLiteral("Enable In Filter Menu")};
    FormGroup listFlags{showInListView, enabledInFilterMenu};
    CheckField isRequired{QStringLiteral("Mandatory Field")};
    CheckField isUnique{QStringLiteral("Do not allow duplicate values")};
    CheckField isEncrypted{QStringLiteral("Encrypt field")};
    FormGroup textFlags{isRequired, isUnique, isEncrypted};
    ChoiceField templateChoice{
        QStringLiteral("Template"), rule::hint(QStringLiteral("Select Template")),
        rule::choices({{QStringLiteral("Custom"), QStringLiteral("Custom")},
                       {QStringLiteral("Lead Sources"), QStringLiteral("Lead Sources")}})};
    TextField optionTitle{QStringLiteral("Title")};
    TextField optionValue{QStringLiteral("Value")};
    FormGroup optionInputs{optionTitle, optionValue};
    // Its choices are the options, or the lead sources by id.
    ChoiceField defaultOption{QStringLiteral("Default Option"),
                              rule::hint(QStringLiteral("Select default option"))};
    FormGroup templateForm{templateChoice};
    FormGroup mandatoryForm{isRequired};
    FormGroup defaultForm{defaultOption};

    // Fills the dialog from `editing` (a copy of its record).
    void open(const CustomFieldDialogs::Editing &editing);
    // "Edit Custom Field" or "Create Custom Field".
    QString title() const;
    // "Custom" for a field without a template.
    QString templateName() const;
    // Appends the typed option; false with the reason told when it cannot be.
    bool addOption();
    void removeOption(qsizetype index);
    // The field as the server receives it.
    QByteArray recordBody() const;
    // Checks and sends the field; true when the server granted it (the dialog then closes and
    // the callBack runs after it).
    QCoro::Task<bool> saveHandler();
    // Cancel: the dialog's input goes, nothing is sent.
    void resetHandler();

private:
    void followChoices();
    CustomFieldWidgetModel built() const;
};

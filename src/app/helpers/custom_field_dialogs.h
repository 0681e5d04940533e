#pragma once

// The custom fields' editor and picker, for the screens outside the custom field settings that
// define fields of their own form (the repair and CRM settings) or place one in a document
// template (the designers). The custom field settings provide it (provided::provide); a reader
// asks provided::find<CustomFieldDialogs>().

#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/lead_source_model.h"

#include <QList>

#include <QCoroTask>

#include <functional>
#include <optional>

class QWidget;

class CustomFieldDialogs
{
public:
    struct Editing
    {
        // True: `record` is an existing field; false: a new one, whose `ref` names its form.
        bool isEditMode = false;
        CustomFieldWidgetModel record;
        // Runs once a save was granted and the dialog has gone.
        std::function<void()> callBack = {};
        // The CRM pipeline's own rule: a "Lead Sources" field of such a pipeline is mandatory.
        bool isLeadSourceRequired = false;
        // The lead sources a "Lead Sources" field offers; empty: the CRM's own.
        QList<LeadSourceModel> leadSourceList = {};
    };

    virtual ~CustomFieldDialogs() = default;
    // Opens the editor docked to the right edge; returns at once.
    virtual void createCustomFieldDialog(Editing editing, QWidget *context) = 0;
    // "Select Custom Fields": the field chosen, nothing when the panel was dismissed.
    virtual QCoro::Task<std::optional<CustomFieldWidgetModel>>
    showSelectCustomFieldDialog(QWidget *context) = 0;
};

#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/custom_field_widget_model.h"
#include "app/routes/arguments/settings.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

// The custom fields of one reference (form) at a time, for "/custom-field-settings" and for
// the "Select Custom Fields" picker.
class CustomFieldSettingsController : public QObject
{
    Q_OBJECT
public:
    // The references in their order: key and caption.
    static const QList<std::pair<QString, QString>> &references();

    explicit CustomFieldSettingsController(QObject *parent = nullptr);
    // The route's arguments: a reference key selects that reference, any other the first.
    explicit CustomFieldSettingsController(
        const std::optional<route_args::CustomFieldSettings> &arguments, QObject *parent = nullptr);

    Rx<int> selectedReference{0};
    // The fields of the selected reference as last loaded; a failed load keeps them.
    api::RecordList<CustomFieldWidgetModel> records;

    QString referenceKey() const;
    // Selects the reference at `index` and loads its fields.
    void selectReference(int index);
    void getData();
    static grid::RecordColumns<CustomFieldWidgetModel> columns();
    // "text" shows as "Text"; nothing as nothing.
    static QString typeText(const std::optional<QString> &type);
    // After "Are you sure you want to remove?": deletes the field and loads again; true when the
    // server granted it.
    QCoro::Task<bool> deleteHandler(CustomFieldWidgetModel record);
};

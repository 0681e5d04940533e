#pragma once

#include "app/core/rx.h"
#include "app/data/models/custom_field_widget_model.h"

#include <QObject>

#include <QCoroTask>

// Which custom fields of one reference stand on a form, in which of its two groups and in which
// order. A form line is the custom-field record itself; the fields are made elsewhere (the
// custom-field dialog), this only places them. Two records are the same field when their ids are.
class FieldPlacement : public QObject
{
    Q_OBJECT
public:
    enum class Group { general, additional };

    explicit FieldPlacement(QString ref, QObject *parent = nullptr);

    const QString ref; // "crmPipeline", "crmContact"
    RxList<CustomFieldWidgetModel> generalFormLines;
    RxList<CustomFieldWidgetModel> additionalFormLines;
    // Every field of the reference, in the server's order.
    RxList<CustomFieldWidgetModel> customFields;
    // The fields on neither group, in the order of customFields, followed by those taken off.
    RxList<CustomFieldWidgetModel> unusedFields;

    // The groups to start from (copies: the form they came from is not changed).
    void load(QList<CustomFieldWidgetModel> general, QList<CustomFieldWidgetModel> additional);
    // Reads the reference's fields; a failure keeps the ones read before (the client tells it).
    QCoro::Task<> getCustomField();
    void getUnusedFiled();
    RxList<CustomFieldWidgetModel> &lines(Group group);
    // Puts an unused field at the end of `group`.
    void place(const CustomFieldWidgetModel &field, Group group);
    // Takes line `index` off `group`, to the end of the unused fields.
    void remove(Group group, qsizetype index);
    // Line `from` of `group` dropped at `slot` (counted with its old place).
    void move(Group group, qsizetype from, qsizetype slot);
};

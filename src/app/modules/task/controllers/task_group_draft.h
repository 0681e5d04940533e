#pragma once

#include "app/core/form_field.h"
#include "app/data/models/task_group_model.h"

#include <QObject>

// The "Add Task Group" dialog's fields. No request stores task groups yet: Save checks the
// fields, says so and keeps what was typed.
class TaskGroupDraft : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    TextField name{QStringLiteral("Name"), rule::required};
    TextField percentage{QStringLiteral("Percentage %"), rule::required,
                         rule::filter(QStringLiteral(R"(\d*\.?\d*)"))};
    FormGroup form{name, percentage};

    // An edited group's name, and its percentage with two decimals.
    void load(const TaskGroupModel &group);

    // Always false: the dialog stays open. Told "Task groups cannot be stored yet" once the
    // fields are filled.
    bool save();
};
